/*
 * Fetches the linked class's week, turns it into lessons and stores it, then tells everyone who
 * asked. Requests gather in one waiting list that a single running fetch serves. The answer is
 * moved from the network thread to this object's thread before any state or store is touched, and
 * is then held against the link stored at that moment. From there it is either stored and
 * reported, or dropped in favour of a new fetch with the waiting list left standing.
 */
#include "WebUntisOppdatering.h"

#include "Timeplanfil.h"
#include "Timeplanimport.h"
#include "UntisKlient.h"

#include "model/Klokke.h"
#include "model/Lager.h"
#include "model/Timeplanlager.h"
#include "views/LoadingKontroller.h"

#include <QPointer>

#include <utility>

namespace {

// Runs `fullføring` with `utfall` from the event loop, as if a fetch had ended.
void fullførSeinare(WebUntisOppdatering::Fullføring fullføring, Importutfall utfall) {
    if (fullføring)
        UntisKlient::påUiTråden([fullføring = std::move(fullføring), utfall = std::move(utfall)] {
            fullføring(utfall);
        });
}

} // namespace

WebUntisOppdatering::Lasting
WebUntisOppdatering::Lasting::overlegg(QObject *eigar,
                                       std::function<void(LoadingKontroller *)> presenter) {
    // The overlay does not exist until `vis` runs, so both functions share this holder and `lukk`
    // finds what `vis` put there. The QPointer turns null when the overlay is deleted.
    auto overlegg = std::make_shared<QPointer<LoadingKontroller>>();
    return Lasting{
        [eigar, overlegg, presenter = std::move(presenter)] {
            auto *kontroller = new LoadingKontroller(eigar);
            QObject::connect(kontroller, &LoadingKontroller::harLukka, kontroller,
                             &QObject::deleteLater);
            *overlegg = kontroller;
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

WebUntisOppdatering::WebUntisOppdatering(Lager &gruppe, Lager &standard, const UntisKlient &klient,
                                         QObject *parent)
    : QObject(parent)
    , m_gruppe(gruppe)
    , m_standard(standard)
    , m_klient(klient) {}

bool WebUntisOppdatering::oppdaterTimeplan(std::optional<Lasting> lasting, Fullføring fullføring) {
    if (!Timeplanlager::untiskonto(m_standard)) {
        // Set here too, so that code watching oppdateringFerdig() is not left waiting when no
        // class is linked.
        m_oppdateringFerdig = true;
        return false;
    }
    // Either function of a Lasting may be empty, and calling an empty std::function throws, so
    // `vis` and `lukk` are each tested before use.
    if (lasting && lasting->vis)
        lasting->vis();
    m_oppdateringStarta = true;
    hent([this, lasting = std::move(lasting),
          fullføring = std::move(fullføring)](const Importutfall &utfall) {
        // The flags change before the completion runs, so it already sees the refresh as finished
        // and may start another.
        m_oppdateringFerdig = true;
        m_oppdateringStarta = false;
        // Holds its own copy of the outcome: the overlay may run it after this callback has
        // returned, when the reference `utfall` may no longer be valid.
        auto køyr = [fullføring, utfall] {
            if (fullføring)
                fullføring(utfall);
        };
        if (lasting && lasting->lukk)
            lasting->lukk(køyr);
        else
            køyr();
    });
    return true;
}

void WebUntisOppdatering::velKlasse(qint64 klasseId, const QString &skuleId,
                                    const QString &skulenavn, const QString &klassenavn,
                                    const std::optional<QString> &tenar, Fullføring fullføring) {
    const WebUntisKonto konto{skuleId, klasseId, skulenavn.toLower(), klassenavn, tenar};
    // The link must be stored before the fetch, since hent reads the account back from the store.
    // A failure is reported from the event loop, so the completion never runs inside this call.
    if (!Timeplanlager::settUntiskonto(m_standard, konto)) {
        fullførSeinare(std::move(fullføring),
                       Importfeil{Importfeil::lagringFeila, m_standard.filsti()});
        return;
    }
    hent(std::move(fullføring));
}

bool WebUntisOppdatering::endreKlasseForWebUntis(const Elements::Klasse &klasse,
                                                 std::optional<Lasting> lasting,
                                                 Fullføring fullføring) {
    std::optional<WebUntisKonto> konto = Timeplanlager::untiskonto(m_standard);
    if (!konto)
        return false;
    // Only the class changes; the school, its name and its server stay as they were linked.
    konto->klasse = klasse.id;
    konto->klassenavn = klasse.name;
    if (!Timeplanlager::settUntiskonto(m_standard, *konto)) {
        fullførSeinare(std::move(fullføring),
                       Importfeil{Importfeil::lagringFeila, m_standard.filsti()});
        // True means that the completion will run, not that the change was stored.
        return true;
    }
    return oppdaterTimeplan(std::move(lasting), std::move(fullføring));
}

bool WebUntisOppdatering::fjernWebUntis() {
    // The link goes first. If that fails the week is left alone; if emptying the week fails, the
    // link is already gone.
    return Timeplanlager::fjernUntiskonto(m_standard) && Timeplanfil::tømVeka(m_gruppe);
}

void WebUntisOppdatering::hent(Fullføring fullføring) {
    // The newcomer joins even if the link has changed since the fetch began; henta finds the
    // difference when the answer arrives.
    if (m_hentarTimeplan) {
        m_ventande.append(std::move(fullføring));
        return;
    }
    const std::optional<WebUntisKonto> konto = Timeplanlager::untiskonto(m_standard);
    if (!konto) {
        fullførSeinare(std::move(fullføring), Importfeil{Importfeil::ingenKopling, {}});
        return;
    }
    m_ventande.append(std::move(fullføring));
    start(*konto);
}

void WebUntisOppdatering::start(const WebUntisKonto &konto) {
    m_hentarTimeplan = true;
    const std::shared_ptr<WebUntisAPI> api = m_klient.lag(konto.tenar);
    api->hentTimeplan(konto.skule, konto.klasse, Klokke::no(),
                      [this, api, konto](std::optional<Timetable> timeplan) {
                          std::optional<QString> detalj;
                          // The failure text is read only when no timetable came, and here,
                          // because the queued call below does not carry the client along.
                          if (const std::optional<WebUntisFeil> feil = api->feilmelding();
                              !timeplan && feil)
                              detalj = feil->tekst();
                          // Dropped unseen when this object has gone meanwhile.
                          QMetaObject::invokeMethod(
                              this,
                              [this, konto, timeplan = std::move(timeplan), detalj] {
                                  henta(konto, timeplan, detalj);
                              },
                              Qt::QueuedConnection);
                      });
}

void WebUntisOppdatering::henta(const WebUntisKonto &konto,
                                const std::optional<Timetable> &timeplan,
                                const std::optional<QString> &detalj) {
    // Cleared before anything else, since a completion may ask for a new fetch. Were it still set,
    // hent would put that request in the list with no fetch left to finish it.
    m_hentarTimeplan = false;
    // An answer for a link that has since changed or gone is not stored.
    const std::optional<WebUntisKonto> no = Timeplanlager::untiskonto(m_standard);
    // Tested before the answer itself, so a failed fetch for an old link is not reported either.
    // If class 5 is changed to class 7 while the week of 5 is on its way, that week is dropped, 7
    // is fetched, and both callers get the week of 7.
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
    const Timetable::TimetableResult::TimetableData &data = timeplan->result.data;
    const Vekeplan plan = Timeplanimport::timeplanTilFagceller(data.elementPeriods, data.elements);
    if (!Fagcellelagring::lagreFagceller(m_gruppe, plan)) {
        fullfør(Importfeil{Importfeil::lagringFeila, m_gruppe.filsti()});
        return;
    }
    fullfør(plan);
}

// Empty completions are let into the waiting list by hent and are skipped here.
void WebUntisOppdatering::fullfør(const Importutfall &utfall) {
    // A completion may start the next fetch; it then waits in a fresh list.
    const QList<Fullføring> ventande = std::exchange(m_ventande, {});
    for (const Fullføring &fullføring : ventande) {
        if (fullføring)
            fullføring(utfall);
    }
}
