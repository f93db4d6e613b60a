/*
 * Looks up a school, and for a full search its classes, through a chain of asynchronous client
 * calls. Login comes first because the class list is asked for with the id it gives. Answers and
 * failures alike pass through one last step that queues the caller's completion on the
 * user-interface thread.
 */
#include "UntisOppslag.h"

#include "UntisKlient.h"

namespace {

std::optional<QString> detaljFrå(const WebUntisAPI &api) {
    const std::optional<WebUntisFeil> feil = api.feilmelding();
    return feil ? std::optional<QString>(feil->tekst()) : std::nullopt;
}

// Logs in with `api` and hands the id, or the failure, to `vidare` on the network thread.
void loggInn(const std::shared_ptr<WebUntisAPI> &api, const QString &skule,
             std::function<void(Resultat<QString, UntisOppslag::Feil>)> vidare) {
    // The callback holds `api`, which keeps the client alive until the answer comes and lets
    // detaljFrå read its failure afterwards.
    api->hentSkuleId(skule, [api, vidare = std::move(vidare)](std::optional<QString> id) {
        if (id)
            vidare(*id);
        else
            vidare(UntisOppslag::Feil{UntisFeilmeldingar::ingenSkule, detaljFrå(*api)});
    });
}

} // namespace

void UntisOppslag::finnSkule(const UntisKlient &klient, const QString &skule,
                             Fullføring<QString> fullføring) {
    loggInn(klient.lag(), skule,
            [fullføring = std::move(fullføring)](Resultat<QString, Feil> svar) {
                UntisKlient::påUiTråden([fullføring, svar = std::move(svar)] { fullføring(svar); });
            });
}

void UntisOppslag::søk(const UntisKlient &klient, const QString &skule,
                       Fullføring<Skule> fullføring) {
    const std::shared_ptr<WebUntisAPI> api = klient.lag();
    // Shared by both steps below, so each way out hands over to the user-interface thread in the
    // same manner.
    auto ferdig = [fullføring = std::move(fullføring)](Resultat<Skule, Feil> svar) {
        UntisKlient::påUiTråden([fullføring, svar = std::move(svar)] { fullføring(svar); });
    };
    loggInn(api, skule, [api, ferdig](Resultat<QString, Feil> id) {
        if (!id) {
            ferdig(id.feil());
            return;
        }
        api->hentKlassar(id.verdi(), [api, ferdig, skuleId = id.verdi()](
                                         std::optional<QList<Elements::Klasse>> klassar) {
            // An empty list counts as a failure here, which keeps the promise that Skule::klassar
            // is never empty.
            if (!klassar || klassar->isEmpty())
                ferdig(Feil{UntisFeilmeldingar::ingenKlassar, detaljFrå(*api)});
            else
                ferdig(Skule{skuleId, std::move(*klassar)});
        });
    });
}
