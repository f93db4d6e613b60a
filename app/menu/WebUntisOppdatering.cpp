#include "WebUntisOppdatering.h"

#include "Fagcelleimport.h"
#include "Oppdateringsflagg.h"
#include "Timeplanfil.h"
#include "Timeplanimport.h"
#include "UntisKlient.h"

#include "model/Klokke.h"
#include "model/Lager.h"
#include "model/Timeplanlager.h"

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

WebUntisOppdatering &WebUntisOppdatering::delt() {
    static WebUntisOppdatering oppdatering(Lager::gruppe(), Lager::standard());
    return oppdatering;
}

WebUntisOppdatering::WebUntisOppdatering(Lager &gruppe, Lager &standard)
    : m_gruppe(gruppe)
    , m_standard(standard) {}

bool WebUntisOppdatering::oppdaterTimeplan(std::optional<Lasting> lasting, Fullføring fullføring) {
    if (!Timeplanlager::untiskonto(m_standard)) {
        Oppdateringsflagg::oppdateringFerdig = true;
        return false;
    }
    if (lasting && lasting->vis)
        lasting->vis();
    Oppdateringsflagg::oppdateringStarta = true;
    hent([lasting = std::move(lasting),
          fullføring = std::move(fullføring)](const Importutfall &utfall) {
        Oppdateringsflagg::oppdateringFerdig = true;
        Oppdateringsflagg::oppdateringStarta = false;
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
                                    Fullføring fullføring) {
    const WebUntisKonto konto{skuleId, klasseId, skulenavn.toLower(), klassenavn};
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
    konto->klasse = klasse.id;
    konto->klassenavn = klasse.name;
    if (!Timeplanlager::settUntiskonto(m_standard, *konto)) {
        fullførSeinare(std::move(fullføring),
                       Importfeil{Importfeil::lagringFeila, m_standard.filsti()});
        return true;
    }
    return oppdaterTimeplan(std::move(lasting), std::move(fullføring));
}

bool WebUntisOppdatering::fjernWebUntis() {
    const bool tømd = Timeplanlager::fjernUntiskonto(m_standard) && Timeplanfil::tømVeka(m_gruppe);
    Fagcelleimport::lastInnSider(m_standard);
    return tømd;
}

void WebUntisOppdatering::hent(Fullføring fullføring) {
    if (Oppdateringsflagg::hentarTimeplan) {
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
    Oppdateringsflagg::hentarTimeplan = true;
    const std::shared_ptr<WebUntisAPI> api = UntisKlient::lag();
    api->hentTimeplan(konto.skule, konto.klasse, Klokke::no(),
                      [this, api, konto](std::optional<Timetable> timeplan) {
                          std::optional<QString> detalj;
                          if (const std::optional<WebUntisFeil> feil = api->feilmelding();
                              !timeplan && feil)
                              detalj = feil->tekst();
                          UntisKlient::påUiTråden([this, konto, timeplan = std::move(timeplan),
                                                   detalj] { henta(konto, timeplan, detalj); });
                      });
}

void WebUntisOppdatering::henta(const WebUntisKonto &konto,
                                const std::optional<Timetable> &timeplan,
                                const std::optional<QString> &detalj) {
    Oppdateringsflagg::hentarTimeplan = false;
    // An answer for a link that has since changed or gone is not stored.
    const std::optional<WebUntisKonto> no = Timeplanlager::untiskonto(m_standard);
    if (no != konto) {
        if (no)
            start(*no);
        else
            fullfør(Importfeil{Importfeil::ingenKopling, {}});
        return;
    }
    if (!timeplan) {
        Fagcelleimport::lastInnSider(m_standard);
        fullfør(Importfeil{Importfeil::hentingFeila, detalj});
        return;
    }
    const Timetable::TimetableResult::TimetableData &data = timeplan->result.data;
    const Vekeplan plan = Timeplanimport::timeplanTilFagceller(data.elementPeriods, data.elements);
    if (!Fagcelleimport::lagreFagceller(m_gruppe, m_standard, plan)) {
        fullfør(Importfeil{Importfeil::lagringFeila, m_gruppe.filsti()});
        return;
    }
    fullfør(plan);
}

void WebUntisOppdatering::fullfør(const Importutfall &utfall) {
    // A completion may start the next fetch; it then waits in a fresh list.
    const QList<Fullføring> ventande = std::exchange(m_ventande, {});
    for (const Fullføring &fullføring : ventande) {
        if (fullføring)
            fullføring(utfall);
    }
}
