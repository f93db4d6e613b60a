// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menu/untis/UntisKoplingKontroller.h"

#include "menu/untis/UntisKlient.h"
#include "menu/untis/UntisOppslag.h"
#include "menu/untis/Untisadresse.h"
#include "menu/untis/WebUntisOppdatering.h"

#include "views/LoadingKontroller.h"

#include <QPointer>

#include <algorithm>

// Drives the linking screen through two independent lookups, one for schools and one for classes,
// each with a counter that makes older answers void. Typing restarts a timer that leads to
// søkSkular(); Return and chosen rows lead through slåOpp() to a class list, and a chosen class
// goes to velKlasse(). Closing takes two steps: lukk asks the view to close, and the view's call
// to lukka() then reports kopla or avbroten. The client and the updater are held by reference and
// must outlive the controller.
UntisKoplingKontroller::UntisKoplingKontroller(const UntisKlient &klient,
                                               WebUntisOppdatering &oppdatering, QObject *parent)
    : QObject(parent)
    , m_klient(klient)
    , m_oppdatering(oppdatering)
    , m_rader(this) {
    m_skulesøkTid.setSingleShot(true);
    m_skulesøkTid.setInterval(skulesøkPause);
    connect(&m_skulesøkTid, &QTimer::timeout, this, &UntisKoplingKontroller::søkSkular);
}

void UntisKoplingKontroller::setSokeTekst(const QString &tekst) {
    if (tekst == m_søkeTekst)
        return;
    m_søkeTekst = tekst;
    emit sokeTekstEndra();
    // Whatever was asked for the old text no longer answers this one.
    ++m_skulesøkNr;
    // The dropped answer returns before it clears its waiting flag, so the flag has to be cleared
    // here or the screen would keep showing a search.
    settVentar(m_ventarSkular, false);
    gløymSkulen();
    skjulStatus();
    m_rader.settValdSkule(-1);

    const QString namn = tekst.trimmed();
    // Too short a name, or text that looks like an address, is not sent to the school search. The
    // timer must stop too, or an earlier keystroke would still start a search with this text.
    if (namn.size() < skulesøkMinstLengd || Untisadresse::liknarAdresse(namn)) {
        m_skulesøkTid.stop();
        m_skular.clear();
        m_rader.settSkular({});
        return;
    }
    // Starting a running timer restarts it, so only a pause of skulesøkPause after the last change
    // triggers the search.
    m_skulesøkTid.start();
}

void UntisKoplingKontroller::søkSkular() {
    // The callback keeps its own copy of the number; a later search, a changed text or a closed
    // screen moves the counter on and makes the answer stale.
    const quint64 nr = ++m_skulesøkNr;
    settVentar(m_ventarSkular, true);
    // The answer may come after the controller is destroyed; the QPointer is then null and the
    // callback returns without touching it.
    QPointer<UntisKoplingKontroller> meg = this;
    UntisOppslag::søkSkular(m_klient, m_søkeTekst.trimmed(),
                            [meg, nr](const Resultat<QList<Skuletreff>, UntisOppslag::Feil> &svar) {
                                if (!meg || meg->m_skulesøkNr != nr)
                                    return;
                                meg->settVentar(meg->m_ventarSkular, false);
                                meg->m_skular = svar ? svar.verdi() : QList<Skuletreff>();
                                QList<Koplingsrader::Rad> rader;
                                // The rows are built in the order of m_skular, because valdeRad()
                                // and settValdSkule() use the same index for both.
                                for (const Skuletreff &skule : std::as_const(meg->m_skular))
                                    rader.append({skule.displayName, skule.address});
                                meg->m_rader.settSkular(rader);
                                // Once the text has been looked up as a school of its own, that
                                // lookup speaks.
                                if (!svar && !meg->m_val)
                                    meg->visFeil(svar.feil().feil, svar.feil().detalj);
                            });
}

void UntisKoplingKontroller::sok() {
    skjulStatus();
    const QString tekst = m_søkeTekst.trimmed();
    if (tekst.isEmpty()) {
        gløymSkulen();
        return;
    }
    if (Untisadresse::liknarAdresse(tekst)) {
        const std::optional<Untisadresse> adresse = Untisadresse::tolk(tekst);
        if (!adresse) {
            visFeil(std::nullopt, tr("Dette er inga WebUntis-adresse til ein skule. Kopier "
                                     "adressa frå nettlesaren når timeplanen til skulen er open."));
            return;
        }
        // The login name names the link: the address itself is no name to show.
        slåOpp({adresse->skule, adresse->tenar, adresse->skule});
        return;
    }
    // A school the search listed under exactly this name is that school, on its own server.
    const auto likt = std::find_if(m_skular.cbegin(), m_skular.cend(), [&](const auto &s) {
        // Either the display name or the login name may match, ignoring case; the first match in
        // the list wins.
        return s.displayName.compare(tekst, Qt::CaseInsensitive) == 0 ||
               s.loginName.compare(tekst, Qt::CaseInsensitive) == 0;
    });
    if (likt != m_skular.cend()) {
        velSkule(int(likt - m_skular.cbegin()));
        return;
    }
    // No server is given, so UntisKlient::adresse() falls back to the address for this run or the
    // stored one.
    slåOpp({tekst, std::nullopt, tekst});
}

void UntisKoplingKontroller::valdeRad(int rad) {
    if (m_importerer || rad < 0)
        return;
    if (rad < m_skular.size()) {
        velSkule(rad);
        return;
    }
    // Class rows come after the schools: with 3 schools, row 4 is class 1. The bounds check below
    // also covers a row that is no longer there.
    const qsizetype klasse = rad - m_skular.size();
    if (klasse >= m_celler.size() || !m_skuleid || !m_val)
        return;
    velKlasse(m_celler.at(klasse).id, *m_skuleid, m_val->skulenavn, m_celler.at(klasse).name);
}

void UntisKoplingKontroller::velSkule(int indeks) {
    const Skuletreff &skule = m_skular.at(indeks);
    const QUrl tenar = UntisOppslag::tenarFråSøk(m_klient, skule);
    skjulStatus();
    m_rader.settValdSkule(indeks);
    if (!tenar.isValid()) {
        // An earlier school's class lookup may still be running; its answer must not fill the list
        // under the school now marked. Dropping it also means clearing its waiting flag here.
        ++m_klasseNr;
        settVentar(m_ventarKlassar, false);
        settKlassar({});
        visFeil(std::nullopt, tr("Skulesøket gav ikkje ei brukande adresse for denne skulen. "
                                 "Lim inn WebUntis-adressa til skulen i staden."));
        return;
    }
    slåOpp({skule.loginName, tenar.toString(), skule.displayName});
}

void UntisKoplingKontroller::slåOpp(const Skuleval &val) {
    const quint64 nr = ++m_klasseNr;
    // The school id is known only when the answer comes, and until then valdeRad() links no class.
    // The old classes are emptied at once so that none can be chosen under the new school.
    m_skuleid.reset();
    m_val = val;
    settKlassar({});
    settVentar(m_ventarKlassar, true);
    QPointer<UntisKoplingKontroller> meg = this;
    UntisOppslag::søk(m_klient, val.skule, val.tenar,
                      [meg, nr](const Resultat<UntisOppslag::Skule, UntisOppslag::Feil> &svar) {
                          if (!meg || meg->m_klasseNr != nr)
                              return;
                          meg->settVentar(meg->m_ventarKlassar, false);
                          if (!svar) {
                              meg->visFeil(svar.feil().feil, svar.feil().detalj);
                              return;
                          }
                          meg->m_skuleid = svar.verdi().skuleId;
                          meg->settKlassar(svar.verdi().klassar);
                      });
}

// m_celler and the class rows are replaced together, since valdeRad() finds the class by its row.
void UntisKoplingKontroller::settKlassar(const QList<Elements::Klasse> &klassar) {
    m_celler = klassar;
    QList<Koplingsrader::Rad> rader;
    for (const Elements::Klasse &klasse : klassar)
        rader.append({klasse.name, {}});
    m_rader.settKlassar(rader);
}

void UntisKoplingKontroller::gløymSkulen() {
    ++m_klasseNr;
    settVentar(m_ventarKlassar, false);
    m_skuleid.reset();
    m_val.reset();
    settKlassar({});
}

void UntisKoplingKontroller::visFeil(std::optional<UntisFeilmeldingar> feil,
                                     const std::optional<QString> &detalj) {
    // The text is set before the signal, which serves both status and statusSynleg.
    m_status = UntisFeilmeldingar::melding(feil, detalj);
    m_statusSynleg = true;
    emit statusEndra();
}

void UntisKoplingKontroller::skjulStatus() {
    if (!m_statusSynleg)
        return;
    // Only the visibility changes; the old text stays in m_status until the next failure replaces
    // it.
    m_statusSynleg = false;
    emit statusEndra();
}

void UntisKoplingKontroller::settVentar(bool &flagg, bool verdi) {
    // sokjer() is true while either lookup waits, so the signal is sent only when the combined
    // value changes. If the school search ends while classes are still awaited, nothing is
    // emitted.
    const bool før = sokjer();
    flagg = verdi;
    if (sokjer() != før)
        emit sokjerEndra();
}

void UntisKoplingKontroller::velKlasse(qint64 klasseId, const QString &skuleId,
                                       const QString &skulenavn, const QString &klassenavn) {
    if (m_importerer || m_lukka)
        return;
    // Set until the outcome arrives; meanwhile valdeRad(), avbryt() and another velKlasse() do
    // nothing.
    m_importerer = true;
    skjulStatus();
    const std::optional<QString> tenar = m_val ? m_val->tenar : std::nullopt;
    QPointer<UntisKoplingKontroller> meg = this;
    m_oppdatering.kopleKlasse(
        klasseId, skuleId, skulenavn, klassenavn, tenar,
        WebUntisOppdatering::Lasting::overlegg(
            this, [this](LoadingKontroller *overlegg) { emit visLasting(overlegg); }),
        [meg](const Importutfall &utfall) {
            if (!meg)
                return;
            meg->m_importerer = false;
            if (utfall) {
                // Only remembered here; the kopla signal waits until the view has closed the
                // screen and called lukka().
                meg->m_kopla = true;
                emit meg->lukk();
                return;
            }
            // Nothing was linked: the screen stays as it was, for another try or "avbryt".
            const Importfeil &feil = utfall.feil();
            // A cancelled overlay and a missing link end without a message; the other two cases
            // explain themselves in the status line.
            switch (feil.kasus) {
            case Importfeil::avbroten:
            case Importfeil::ingenKopling:
                return;
            case Importfeil::hentingFeila:
                meg->visFeil(std::nullopt,
                             tr("Kunne ikkje hente veka til klassen: %1. Klassen er ikkje kopla "
                                "til. Vel han att for å prøve på nytt.")
                                 .arg(feil.detalj.value_or(tr("ukjend feil"))));
                return;
            case Importfeil::lagringFeila:
                meg->visFeil(std::nullopt, tr("Koplinga kunne ikkje lagrast. Sjå at det er "
                                              "plass på disken, og prøv att."));
                return;
            }
        });
}

void UntisKoplingKontroller::avbryt() {
    if (m_importerer || m_lukka)
        return;
    emit lukk();
}

void UntisKoplingKontroller::lukka() {
    if (m_lukka)
        return;
    // Makes a second call harmless, so the opener gets exactly one of kopla and avbroten. Stopping
    // the timer prevents a new search, and moving both counters on drops the answers still under
    // way.
    m_lukka = true;
    m_skulesøkTid.stop();
    ++m_skulesøkNr;
    ++m_klasseNr;
    if (m_kopla)
        emit kopla();
    else
        emit avbroten();
}
