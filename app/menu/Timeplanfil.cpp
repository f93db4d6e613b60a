// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Timeplanfil.h"

#include "Fagcellelagring.h"
#include "Filskrivar.h"
#include "model/Dag.h"
#include "model/Lager.h"
#include "model/Timeplanlager.h"
#include "model/Vanlegfil.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

// A message names this many left-out keys at most, each cut to this many characters, so that a
// file with many or long keys still gives a message that fits on a line.
constexpr qsizetype nemndeNøklar = 5;
// The limit counts the ellipsis that marks a cut but not the quotes around the key.
constexpr qsizetype lengsteNøkkel = 24;

QString ikkjeTimeplan() {
    return Timeplanfil::tr("Denne fila kan ikkje importerast.");
}

// A key as a message shows it: in quotes, cut short, with a space for each character that
// cannot be shown (a line break would end the command line's one line).
QString vistNøkkel(const QString &nøkkel) {
    // Counted in UCS-4, a character outside the basic plane is one element, so the cut cannot
    // split a surrogate pair.
    QList<uint> teikn = nøkkel.toUcs4();
    // A key of exactly 24 characters is shown whole. One of 30 keeps its first 23 and gets the
    // ellipsis as the 24th.
    const bool kutta = teikn.size() > lengsteNøkkel;
    if (kutta)
        teikn.resize(lengsteNøkkel - 1);
    QString vist = QStringLiteral("«");
    for (const char32_t t : teikn)
        vist += QChar::isPrint(t) ? QString::fromUcs4(&t, 1) : QStringLiteral(" ");
    if (kutta)
        vist += u'…';
    return vist + QStringLiteral("»");
}

} // namespace

Timeplanfil::Innhald Timeplanfil::hent(const Lager &gruppe) {
    Innhald innhald;
    // A day for which lesDag gives nothing gets no key, rather than an empty list, so the export
    // leaves it out.
    for (Dag dag : alleDagar) {
        if (auto fag = Timeplanlager::lesDag(gruppe, dagTekst(dag)))
            innhald.insert(dagTekst(dag), *fag);
    }
    return innhald;
}

// The map is sorted by key, so the days come in alphabetical order (fre, man, ons, tor, tys) and
// not in week order. Reading the file back does not depend on the order.
QByteArray Timeplanfil::eksporter(const Lager &gruppe) {
    QJsonObject fil;
    const Innhald innhald = hent(gruppe);
    for (auto it = innhald.cbegin(); it != innhald.cend(); ++it) {
        QJsonArray dag;
        for (const FagCelleData &fag : it.value())
            dag.append(fag.tilJson());
        fil.insert(it.key(), dag);
    }
    return QJsonDocument(fil).toJson(QJsonDocument::Compact);
}

// All or nothing: one lesson that does not decode refuses the file, and no partly read week is
// handed out.
Timeplanfil::Lesing Timeplanfil::tolk(const QByteArray &json) {
    QJsonParseError feil;
    const QJsonDocument dokument = QJsonDocument::fromJson(json, &feil);
    if (feil.error != QJsonParseError::NoError || !dokument.isObject())
        return ikkjeTimeplan();
    const QJsonObject fil = dokument.object();
    Lesen lesen;
    for (auto it = fil.constBegin(); it != fil.constEnd(); ++it) {
        // The key is looked at before its value, so an unknown key may hold anything: "notat": 5
        // is only set aside, while "man": 5 refuses the file.
        if (!dagFraTekst(it.key())) {
            lesen.utelatne.append(it.key());
            continue;
        }
        if (!it.value().isArray())
            return ikkjeTimeplan();
        const QJsonArray liste = it.value().toArray();
        // Counted before any lesson of the day is decoded. A day with exactly flestPerDag lessons
        // passes.
        if (liste.size() > Timeplanlager::flestPerDag)
            return tr("Fila har %1 timar på «%2». Ein dag kan ha høgst %3 timar, så fila er "
                      "truleg skadd. Vel ei anna fil.")
                .arg(liste.size())
                .arg(it.key())
                .arg(Timeplanlager::flestPerDag);
        QList<FagCelleData> dag;
        for (const QJsonValue &element : liste) {
            auto fag = FagCelleData::fraJson(element);
            if (!fag)
                return ikkjeTimeplan();
            dag.append(std::move(*fag));
        }
        lesen.innhald.insert(it.key(), dag);
    }
    // Without this stop, a file such as {} would reach importer as an empty map and clear the
    // group store. A file with just "man": [] passes, since it is the key that counts.
    if (lesen.innhald.isEmpty())
        return tr("Fila har ingen vekedagar. Ein timeplan har lister under «man», «tys», «ons», "
                  "«tor» og «fre». Rett namna på dagane i fila, eller vel ei anna fil.");
    return lesen;
}

std::optional<QString> Timeplanfil::eksporterTil(const Lager &gruppe, const QString &sti) {
    Filskrivar fil(sti);
    if (!fil.skriv(eksporter(gruppe)))
        return fil.feil();
    return std::nullopt;
}

Timeplanfil::Lesing Timeplanfil::lesFil(const QString &sti) {
    const Resultat<QByteArray, Vanlegfil::Feil> json = Vanlegfil::les(sti, størsteFil);
    if (json)
        return tolk(json.verdi());
    switch (json.feil()) {
    case Vanlegfil::Feil::ingenFil:
        return tr("Fann inga fil der. Vel fila på nytt.");
    case Vanlegfil::Feil::ikkjeVanleg:
        return tr("Dette er ikkje ei vanleg fil, og ho kan ikkje importerast. Vel ei fil du har "
                  "eksportert frå ein timeplan.");
    case Vanlegfil::Feil::forStor:
        return tr("Fila er større enn %1 MB og kan ikkje vere ein timeplan; ei veke er nokre få "
                  "kilobyte. Vel ei anna fil.")
            .arg(størsteFil / (1024 * 1024));
    // Leaves the switch for the general message at the end.
    case Vanlegfil::Feil::kanIkkjeLesast:
        break;
    }
    return tr("Fila kan ikkje lesast. Sjå at du har lov til å lese ho, eller vel ei anna fil.");
}

QString Timeplanfil::utelatneMelding(const QStringList &utelatne) {
    if (utelatne.isEmpty())
        return {};
    QStringList namn;
    // The smaller of the two numbers keeps first() within the list when fewer than five keys were
    // left out. With seven, five are named and the rest become "og 2 til".
    for (const QString &nøkkel : utelatne.first(std::min(utelatne.size(), nemndeNøklar)))
        namn.append(vistNøkkel(nøkkel));
    QString liste = namn.join(QStringLiteral(", "));
    // Both texts go into one arg call, so a key that itself contains "%2" is not taken for a place
    // to fill in.
    if (utelatne.size() > nemndeNøklar)
        liste = tr("%1 og %2 til").arg(liste, QString::number(utelatne.size() - nemndeNøklar));
    return tr("Hoppa over det som ikkje er vekedagar: %1. Ein timeplan har lister under «man», "
              "«tys», «ons», «tor» og «fre».")
        .arg(liste);
}

// Days missing from the file have no stored list afterwards, since tømLagret replaces the whole
// store and not day by day.
bool Timeplanfil::importer(Lager &gruppe, const Innhald &innhald) {
    QVariantMap dagar;
    for (auto it = innhald.cbegin(); it != innhald.cend(); ++it)
        dagar.insert(Timeplanlager::fagcelleNøkkel(it.key()), Timeplanlager::kodaDag(it.value()));
    return tømLagret(gruppe, dagar);
}

bool Timeplanfil::tømLagret(Lager &gruppe, const QVariantMap &nye) {
    QVariantMap verdiar = nye;
    // Inserted after the copy, so this value wins over one that `nye` may carry under the same
    // key.
    verdiar.insert(Timeplanlager::skalSyneTuut, true);
    return gruppe.skrivFleire(verdiar, true);
}

bool Timeplanfil::tømVeka(Lager &gruppe) {
    // Each day has to be named with an empty list: lagreFagceller leaves days that are not in the
    // plan as they were, so an empty plan would clear nothing.
    Vekeplan tom;
    for (Dag dag : alleDagar)
        tom[dag] = {};
    return Fagcellelagring::lagreFagceller(gruppe, tom);
}
