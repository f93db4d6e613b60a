// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menu/untis/WebUntisOppdatering.h"

#include "menu/Timeplanfil.h"
#include "menu/untis/Feilgrunn.h"
#include "menu/untis/Timeplanimport.h"
#include "menu/untis/UntisKlient.h"

#include "model/Innstillingar.h"
#include "model/Lager.h"
#include "model/Tidskjelde.h"
#include "model/Timeplanlager.h"
#include "views/LoadingKontroller.h"

#include <QPointer>

#include <algorithm>
#include <utility>

namespace {

// Runs `fullføring` with `utfall` from the event loop, as if a fetch had ended.
void fullførSeinare(WebUntisOppdatering::Fullføring fullføring, Importutfall utfall) {
    // An empty completion posts nothing. The closure owns its copies, as the caller has returned
    // when it runs.
    if (fullføring)
        UntisKlient::påUiTråden([fullføring = std::move(fullføring), utfall = std::move(utfall)] {
            fullføring(utfall);
        });
}

// Takes `lasting` down, when there is one, and runs `fullføring` with `utfall` once it is gone.
void lukkOgFullfør(const std::optional<WebUntisOppdatering::Lasting> &lasting,
                   const WebUntisOppdatering::Fullføring &fullføring, const Importutfall &utfall) {
    // Copies are captured, not references, because `lukk` may run this long after the caller's
    // arguments are gone.
    auto køyr = [fullføring, utfall] {
        if (fullføring)
            fullføring(utfall);
    };
    // With an overlay, running the completion is left to `lukk`; an overlay whose `lukk` drops its
    // argument would leave the requester waiting.
    if (lasting && lasting->lukk)
        lasting->lukk(køyr);
    else
        køyr();
}

// The client's failure as text, when no timetable came and it reported one.
std::optional<QString> feiltekst(const WebUntisAPI &api, const std::optional<Timetable> &timeplan) {
    // A failure the client reports is ignored when a timetable did come.
    if (const std::optional<WebUntisFeil> feil = api.feilmelding(); !timeplan && feil)
        return Feilgrunn::tekst(*feil);
    return std::nullopt;
}

} // namespace

WebUntisOppdatering::Lasting
WebUntisOppdatering::Lasting::overlegg(QObject *eigar,
                                       std::function<void(LoadingKontroller *)> presenter) {
    auto overlegg = std::make_shared<QPointer<LoadingKontroller>>();
    // Both functions share one QPointer through the shared_ptr: `vis` fills it and `lukk` reads
    // it. Copies of the Lasting, such as those captured in completions, therefore still find the
    // same overlay, and the pointer turns null when the overlay is deleted.
    return Lasting{
        [eigar, overlegg, presenter = std::move(presenter)](std::function<void()> avbroten) {
            // The overlay belongs to `eigar` but deletes itself once it has closed, so that
            // overlays do not pile up under a long-lived owner.
            auto *kontroller = new LoadingKontroller(eigar);
            QObject::connect(kontroller, &LoadingKontroller::harLukka, kontroller,
                             &QObject::deleteLater);
            if (avbroten)
                QObject::connect(kontroller, &LoadingKontroller::avbroten, kontroller,
                                 std::move(avbroten));
            *overlegg = kontroller;
            // The overlay is recorded and its signals connected before it is presented, so a close
            // or cancel during the presentation already reaches it.
            presenter(kontroller);
        },
        [overlegg](std::function<void()> etterpå) {
            // An overlay that has gone with its owner has nothing to wait for.
            if (*overlegg)
                (*overlegg)->ferdig(std::move(etterpå));
            else if (etterpå)
                etterpå();
        },
    };
}

// The stores and the client are kept as references and must outlive this object.
WebUntisOppdatering::WebUntisOppdatering(Lager &gruppe, Innstillingar &innstillingar,
                                         const UntisKlient &klient, QObject *parent)
    : QObject(parent)
    , m_gruppe(gruppe)
    , m_innstillingar(innstillingar)
    , m_klient(klient) {}

bool WebUntisOppdatering::oppdaterTimeplan(std::optional<Lasting> lasting, Fullføring fullføring) {
    if (!m_innstillingar.untiskonto()) {
        m_oppdateringFerdig = true;
        return false;
    }
    // The number is drawn before the overlay goes up, since the cancel handler needs it to pick
    // out this waiter among the others in m_ventande.
    const quint64 nr = ++m_ventarNr;
    if (lasting && lasting->vis) {
        // The overlay belongs to someone else and can outlive this object, so the cancel goes
        // through a QPointer.
        QPointer<WebUntisOppdatering> meg = this;
        lasting->vis([meg, nr] {
            if (meg)
                meg->avbrytVentar(nr);
        });
    }
    m_oppdateringStarta = true;
    hent(
        [this, lasting = std::move(lasting),
         fullføring = std::move(fullføring)](const Importutfall &utfall) {
            // The flags change before the overlay starts closing, so whoever runs after it already
            // sees the refresh as ended.
            m_oppdateringFerdig = true;
            m_oppdateringStarta = false;
            lukkOgFullfør(lasting, fullføring, utfall);
        },
        nr);
    return true;
}

void WebUntisOppdatering::velKlasse(qint64 klasseId, const QString &skuleId,
                                    const QString &skulenavn, const QString &klassenavn,
                                    const std::optional<QString> &tenar, Fullføring fullføring) {
    const WebUntisKonto konto{skuleId, klasseId, skulenavn.toLower(), klassenavn, tenar};
    // The link is stored first because hent reads it back from the settings to know what to fetch.
    if (!m_innstillingar.setUntiskonto(konto)) {
        // The failure is delivered from the event loop, so the completion does not run inside this
        // call, just as with a real fetch.
        fullførSeinare(std::move(fullføring),
                       Importfeil{Importfeil::lagringFeila, m_innstillingar.filsti()});
        return;
    }
    // If a fetch for the earlier link is running, this request joins it. henta then finds the link
    // changed and fetches the new class's week before anyone is answered.
    hent(std::move(fullføring), ++m_ventarNr);
}

void WebUntisOppdatering::kopleKlasse(qint64 klasseId, const QString &skuleId,
                                      const QString &skulenavn, const QString &klassenavn,
                                      const std::optional<QString> &tenar,
                                      std::optional<Lasting> lasting, Fullføring fullføring) {
    kople({skuleId, klasseId, skulenavn.toLower(), klassenavn, tenar}, std::move(lasting),
          std::move(fullføring));
}

bool WebUntisOppdatering::endreKlasseForWebUntis(const Elements::Klasse &klasse,
                                                 std::optional<Lasting> lasting,
                                                 Fullføring fullføring) {
    // Works on a copy of the stored link, so the school and server carry over and the stored one
    // stays untouched until kople has the new week.
    std::optional<WebUntisKonto> konto = m_innstillingar.untiskonto();
    if (!konto)
        return false;
    konto->klasse = klasse.id;
    konto->klassenavn = klasse.name;
    kople(*konto, std::move(lasting), std::move(fullføring));
    return true;
}

bool WebUntisOppdatering::fjernWebUntis() {
    // The link goes first. If it cannot be removed, the week is not emptied; if emptying fails,
    // the link is already gone.
    return m_innstillingar.fjernUntiskonto() && Timeplanfil::tømVeka(m_gruppe);
}

// Queues the request behind a running fetch, or starts one for the stored link. Requests that join
// late have their link checked in henta, not here.
void WebUntisOppdatering::hent(Fullføring fullføring, quint64 nr) {
    if (m_hentarTimeplan) {
        m_ventande.append({nr, std::move(fullføring)});
        return;
    }
    const std::optional<WebUntisKonto> konto = m_innstillingar.untiskonto();
    if (!konto) {
        fullførSeinare(std::move(fullføring), Importfeil{Importfeil::ingenKopling, {}});
        return;
    }
    // The waiter is listed before the fetch starts, so that fullfør finds it whenever the answer
    // comes.
    m_ventande.append({nr, std::move(fullføring)});
    start(*konto);
}

// Fetches for whoever is in m_ventande and leaves that list alone, which lets henta call it again
// for a changed link without losing anyone.
void WebUntisOppdatering::start(const WebUntisKonto &konto) {
    m_hentarTimeplan = true;
    // The number and the link travel with the request, so that henta can tell whether the answer
    // is still wanted and still fits. The client is captured to stay alive until feiltekst has
    // read its failure.
    const quint64 nr = ++m_hentingNr;
    const std::shared_ptr<WebUntisAPI> api = m_klient.lag(konto.tenar);
    api->hentTimeplan(konto.skule, konto.klasse, Tidskjelde::no(),
                      [this, api, konto, nr](std::optional<Timetable> timeplan) {
                          const std::optional<QString> detalj = feiltekst(*api, timeplan);
                          // Dropped unseen when this object has gone meanwhile.
                          QMetaObject::invokeMethod(
                              this,
                              [this, nr, konto, timeplan = std::move(timeplan), detalj] {
                                  henta(nr, konto, timeplan, detalj);
                              },
                              Qt::QueuedConnection);
                      });
}

// Both tests at the top are needed. If fetch 1 loses its last waiter, the flag is false and its
// answer is dropped. If a new request has meanwhile started fetch 2, the flag is true again, and
// only the number 1 against 2 reveals the late answer.
void WebUntisOppdatering::henta(quint64 nr, const WebUntisKonto &konto,
                                const std::optional<Timetable> &timeplan,
                                const std::optional<QString> &detalj) {
    // Everyone who waited for this fetch has stopped waiting.
    if (!m_hentarTimeplan || nr != m_hentingNr)
        return;
    // Cleared before any completion runs, so that a completion asking for a new refresh starts a
    // fetch and does not queue behind one that is over.
    m_hentarTimeplan = false;
    // An answer for a link that has since changed or gone is not stored.
    const std::optional<WebUntisKonto> no = m_innstillingar.untiskonto();
    // The whole link is compared, so a changed server or name counts as a change as well as
    // another class. The waiters stay listed and get the outcome of the new fetch.
    if (no != konto) {
        if (no)
            start(*no);
        else
            fullfør(Importfeil{Importfeil::ingenKopling, {}});
        return;
    }
    if (!timeplan) {
        fullfør(Importfeil{Importfeil::hentingFeila, detalj});
        return;
    }
    // The week is checked before anything is written, so an overlong day leaves the stored week as
    // it was.
    const Importutfall plan = somFag(*timeplan);
    if (!plan) {
        fullfør(plan);
        return;
    }
    if (!Fagcellelagring::lagreFagceller(m_gruppe, plan.verdi())) {
        fullfør(Importfeil{Importfeil::lagringFeila, m_gruppe.filsti()});
        return;
    }
    // The signal comes before the completions, and only once the week is written.
    emit vekaLagra();
    fullfør(plan);
}

void WebUntisOppdatering::fullfør(const Importutfall &utfall) {
    // A completion may start the next fetch; it then waits in a fresh list.
    const QList<Ventar> ventande = std::exchange(m_ventande, {});
    // Waiters are answered in the order they asked, all with the same outcome.
    for (const Ventar &ventar : ventande) {
        if (ventar.fullføring)
            ventar.fullføring(utfall);
    }
}

// Cancels one waiter without disturbing the rest: with waiters 3 and 4, cancelling 3 leaves the
// fetch running for 4. A number no longer in the list has been answered already, and nothing
// happens.
void WebUntisOppdatering::avbrytVentar(quint64 nr) {
    const auto ventar = std::find_if(m_ventande.cbegin(), m_ventande.cend(),
                                     [nr](const Ventar &v) { return v.nr == nr; });
    if (ventar == m_ventande.cend())
        return;
    // Copied out because erasing the entry destroys it. It is run last, when the list and the flag
    // are settled, as it may ask for a new fetch.
    const Fullføring fullføring = ventar->fullføring;
    m_ventande.erase(ventar);
    // The next request starts a fetch of its own rather than wait for this one.
    if (m_ventande.isEmpty())
        m_hentarTimeplan = false;
    if (fullføring)
        fullføring(Importfeil{Importfeil::avbroten, {}});
}

void WebUntisOppdatering::kople(const WebUntisKonto &konto, std::optional<Lasting> lasting,
                                Fullføring fullføring) {
    // The cancel handler and the answer share this attempt, and whichever comes first decides it.
    // It is shared because either closure may outlive the other.
    auto forsøk = std::make_shared<Koplingsforsøk>();
    forsøk->fullføring = [lasting, fullføring = std::move(fullføring)](const Importutfall &utfall) {
        lukkOgFullfør(lasting, fullføring, utfall);
    };
    // Counted up before the overlay can be cancelled, and counted down once in avgjer.
    // hentarTimeplan() stays true while the count is above zero.
    ++m_koplingar;
    if (lasting && lasting->vis) {
        QPointer<WebUntisOppdatering> meg = this;
        lasting->vis([meg, forsøk] {
            if (meg)
                meg->avgjer(*forsøk, Importfeil{Importfeil::avbroten, {}});
        });
    }
    const std::shared_ptr<WebUntisAPI> api = m_klient.lag(konto.tenar);
    // The link is carried in the closure and not stored yet; lagreKopling writes it only after the
    // week has arrived and passed the check.
    api->hentTimeplan(konto.skule, konto.klasse, Tidskjelde::no(),
                      [this, api, konto, forsøk](std::optional<Timetable> timeplan) {
                          const std::optional<QString> detalj = feiltekst(*api, timeplan);
                          QMetaObject::invokeMethod(
                              this,
                              [this, konto, forsøk, timeplan = std::move(timeplan), detalj] {
                                  // The answer to a cancelled link is not stored.
                                  if (!forsøk->avgjort)
                                      avgjer(*forsøk, lagreKopling(konto, timeplan, detalj));
                              },
                              Qt::QueuedConnection);
                      });
}

// Marks the attempt as decided before running its completion, so a second cancel or a late answer
// neither counts down again nor completes twice.
void WebUntisOppdatering::avgjer(Koplingsforsøk &forsøk, const Importutfall &utfall) {
    if (forsøk.avgjort)
        return;
    forsøk.avgjort = true;
    --m_koplingar;
    forsøk.fullføring(utfall);
}

// Shared by henta and lagreKopling, which both call it before writing anything. The failure text
// names the day, its number of lessons and the limit.
Importutfall WebUntisOppdatering::somFag(const Timetable &timeplan) {
    const Timetable::TimetableResult::TimetableData &data = timeplan.result.data;
    Vekeplan plan = Timeplanimport::timeplanTilFagceller(data.elementPeriods, data.elements);
    // A day longer than a day can hold is not a class's week; the stored week stays.
    if (const std::optional<Dag> dag = Fagcellelagring::forLangDag(plan))
        return Importfeil{Importfeil::hentingFeila,
                          tr("veka har %1 timar på «%2», og ein dag kan ha høgst %3")
                              .arg(plan.at(*dag).size())
                              .arg(dagTekst(*dag))
                              .arg(Timeplanlager::flestPerDag)};
    return plan;
}

// Works in a fixed order: check the week, remember the old link, write the new link, write the
// week. The two stores are separate, so a failure at the last step has to undo the link by hand.
Importutfall WebUntisOppdatering::lagreKopling(const WebUntisKonto &konto,
                                               const std::optional<Timetable> &timeplan,
                                               const std::optional<QString> &detalj) {
    if (!timeplan)
        return Importfeil{Importfeil::hentingFeila, detalj};
    const Importutfall plan = somFag(*timeplan);
    if (!plan)
        return plan;
    // Must be read before setUntiskonto replaces it. No value means there was no link, and undoing
    // then removes the new one.
    const std::optional<WebUntisKonto> før = m_innstillingar.untiskonto();
    if (!m_innstillingar.setUntiskonto(konto))
        return Importfeil{Importfeil::lagringFeila, m_innstillingar.filsti()};
    if (!Fagcellelagring::lagreFagceller(m_gruppe, plan.verdi())) {
        // The old link goes back, so that it still names the week that is stored.
        if (før)
            m_innstillingar.setUntiskonto(*før);
        else
            m_innstillingar.fjernUntiskonto();
        // The path names the store that failed: this one the week's, the one above the settings'.
        return Importfeil{Importfeil::lagringFeila, m_gruppe.filsti()};
    }
    // A refresh that was running for another link finds this one in henta and fetches again, so
    // its old answer does not overwrite this week.
    emit vekaLagra();
    return plan;
}
