#include "Timeplanfil.h"

#include "Fagcellelagring.h"
#include "Filskrivar.h"
#include "model/Dag.h"
#include "model/Lager.h"
#include "model/Timeplanlager.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

Timeplanfil::Innhald Timeplanfil::hent(const Lager &gruppe) {
    Innhald innhald;
    for (Dag dag : alleDagar) {
        if (auto fag = Timeplanlager::lesDag(gruppe, dagTekst(dag)))
            innhald.insert(dagTekst(dag), *fag);
    }
    return innhald;
}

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

std::optional<Timeplanfil::Innhald> Timeplanfil::tolk(const QByteArray &json) {
    QJsonParseError feil;
    const QJsonDocument dokument = QJsonDocument::fromJson(json, &feil);
    if (feil.error != QJsonParseError::NoError || !dokument.isObject())
        return std::nullopt;
    const QJsonObject fil = dokument.object();
    Innhald innhald;
    for (auto it = fil.constBegin(); it != fil.constEnd(); ++it) {
        if (!it.value().isArray())
            return std::nullopt;
        QList<FagCelleData> dag;
        for (const QJsonValue &element : it.value().toArray()) {
            auto fag = FagCelleData::fraJson(element);
            if (!fag)
                return std::nullopt;
            dag.append(std::move(*fag));
        }
        innhald.insert(it.key(), dag);
    }
    return innhald;
}

std::optional<QString> Timeplanfil::eksporterTil(const Lager &gruppe, const QString &sti) {
    Filskrivar fil(sti);
    if (!fil.skriv(eksporter(gruppe)))
        return fil.feil();
    return std::nullopt;
}

std::optional<Timeplanfil::Innhald> Timeplanfil::lesFil(const QString &sti) {
    QFile fil(sti);
    if (!fil.open(QIODevice::ReadOnly) || fil.size() > størsteFil)
        return std::nullopt;
    const QByteArray json = fil.read(størsteFil + 1);
    if (json.size() > størsteFil || fil.error() != QFileDevice::NoError)
        return std::nullopt;
    return tolk(json);
}

bool Timeplanfil::importer(Lager &gruppe, const Innhald &innhald) {
    QVariantMap dagar;
    for (auto it = innhald.cbegin(); it != innhald.cend(); ++it)
        dagar.insert(Timeplanlager::fagcelleNøkkel(it.key()), Timeplanlager::kodaDag(it.value()));
    return tømLagret(gruppe, dagar);
}

bool Timeplanfil::tømLagret(Lager &gruppe, const QVariantMap &nye) {
    QVariantMap verdiar = nye;
    verdiar.insert(Timeplanlager::skalSyneTuut, true);
    return gruppe.skrivFleire(verdiar, true);
}

bool Timeplanfil::tømVeka(Lager &gruppe) {
    Vekeplan tom;
    for (Dag dag : alleDagar)
        tom[dag] = {};
    return Fagcellelagring::lagreFagceller(gruppe, tom);
}
