// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menu/untis/UntisOppslag.h"

#include "menu/untis/Feilgrunn.h"
#include "menu/untis/UntisKlient.h"

namespace {

// Turns the callback calls of a WebUntisAPI client into lookups that answer with a value or a
// Feil, and brings each answer to the user-interface thread. loggInn and lesKlassar work on the
// network thread and only pass their result on, so søk can chain them on one client and cross
// threads once, in påUiTråden, at the end. The callbacks hold the shared client because detaljFrå
// reads the failure from it after the call has ended. skuleFråSøk and tenarFråSøk run at once on
// the hits that søkSkular delivered.
std::optional<QString> detaljFrå(const WebUntisAPI &api) {
    const std::optional<WebUntisFeil> feil = api.feilmelding();
    return feil ? std::optional<QString>(Feilgrunn::tekst(*feil)) : std::nullopt;
}

// Logs in with `api` and hands the id, or the failure, to `vidare` on the network thread.
void loggInn(const std::shared_ptr<WebUntisAPI> &api, const QString &skule,
             std::function<void(Resultat<QString, UntisOppslag::Feil>)> vidare) {
    // The callback shares ownership of the client, since finnSkule passes in one it does not keep
    // and detaljFrå still has to read the failure from it.
    api->hentSkuleId(skule, [api, vidare = std::move(vidare)](std::optional<QString> id) {
        if (id)
            vidare(*id);
        else
            vidare(UntisOppslag::Feil{UntisFeilmeldingar::ingenSkule, detaljFrå(*api)});
    });
}

// Lists the classes of school `skuleId` with `api` and hands them, or ingenKlassar when the list
// failed or came back empty, to `vidare` on the network thread.
void lesKlassar(const std::shared_ptr<WebUntisAPI> &api, const QString &skuleId,
                std::function<void(Resultat<QList<Elements::Klasse>, UntisOppslag::Feil>)> vidare) {
    // The null test must come before isEmpty, which looks inside the optional. An empty list is a
    // failure too, which is what lets Skule promise that its class list is never empty.
    api->hentKlassar(
        skuleId, [api, vidare = std::move(vidare)](std::optional<QList<Elements::Klasse>> klassar) {
            if (!klassar || klassar->isEmpty())
                vidare(UntisOppslag::Feil{UntisFeilmeldingar::ingenKlassar, detaljFrå(*api)});
            else
                vidare(std::move(*klassar));
        });
}

// The search service's answer when a text matches more schools than it lists.
constexpr qint64 forMangeTreff = -6003;

// The posted closure owns copies of both the completion and the answer, because the network
// callback that calls this has returned by the time the closure runs.
template <typename T>
void påUiTråden(const UntisOppslag::Fullføring<T> &fullføring,
                Resultat<T, UntisOppslag::Feil> svar) {
    UntisKlient::påUiTråden([fullføring, svar = std::move(svar)] { fullføring(svar); });
}

} // namespace

void UntisOppslag::søkSkular(const UntisKlient &klient, const QString &tekst,
                             Fullføring<QList<Skuletreff>> fullføring) {
    const std::shared_ptr<WebUntisAPI> api = klient.lag();
    // StrictMode makes a malformed search address an invalid QUrl instead of letting Qt repair it
    // into some other address.
    api->søkSkule(
        QUrl(klient.søkeadresse(), QUrl::StrictMode), tekst,
        [api, fullføring = std::move(fullføring)](std::optional<QList<Skuletreff>> skular) {
            if (skular && !skular->isEmpty()) {
                påUiTråden(fullføring, Resultat<QList<Skuletreff>, Feil>(*skular));
                return;
            }
            const std::optional<WebUntisFeil> feil = api->feilmelding();
            // The service error is looked up only when a failure was reported, so that its code
            // can be compared below.
            const std::optional<TenesteFeil> teneste = feil ? feil->somTenesteFeil() : std::nullopt;
            Feil grunn{UntisFeilmeldingar::skulesokFeila, detaljFrå(*api)};
            // Non-empty lists have returned above, so a value here means an empty list: the search
            // answered and found nothing, and no detail is given. Without a value, code -6003
            // becomes forMangeSkular, and any other failure keeps skulesokFeila with the client's
            // text.
            if (skular)
                grunn = Feil{UntisFeilmeldingar::ingenSkule, std::nullopt};
            else if (teneste && teneste->kode == forMangeTreff)
                grunn = Feil{UntisFeilmeldingar::forMangeSkular, std::nullopt};
            påUiTråden(fullføring, Resultat<QList<Skuletreff>, Feil>(grunn));
        });
}

QUrl UntisOppslag::tenarFråSøk(const UntisKlient &klient, const Skuletreff &skule) {
    return skule.basisadresse(QUrl(klient.søkeadresse(), QUrl::StrictMode));
}

// A single hit is taken even when its name differs from the text. With the hits "Nessa" and "Nessa
// vidaregåande", the text " nessa " picks the first.
Resultat<Skuletreff, QList<Skuletreff>> UntisOppslag::skuleFråSøk(const QList<Skuletreff> &skular,
                                                                  const QString &tekst) {
    if (skular.size() == 1)
        return skular.first();
    QList<Skuletreff> likt;
    for (const Skuletreff &s : skular) {
        if (s.displayName.compare(tekst.trimmed(), Qt::CaseInsensitive) == 0)
            likt.append(s);
    }
    if (likt.size() == 1)
        return likt.first();
    // Two schools with the same name cannot be told apart here, so the whole list goes back, not
    // only the ones in `likt`.
    return skular;
}

void UntisOppslag::finnSkule(const UntisKlient &klient, const QString &skule,
                             const std::optional<QString> &tenar, Fullføring<QString> fullføring) {
    loggInn(klient.lag(tenar), skule,
            [fullføring = std::move(fullføring)](Resultat<QString, Feil> svar) {
                påUiTråden(fullføring, std::move(svar));
            });
}

void UntisOppslag::klassar(const UntisKlient &klient, const QString &skuleId,
                           const std::optional<QString> &tenar,
                           Fullføring<QList<Elements::Klasse>> fullføring) {
    lesKlassar(klient.lag(tenar), skuleId,
               [fullføring = std::move(fullføring)](Resultat<QList<Elements::Klasse>, Feil> svar) {
                   påUiTråden(fullføring, std::move(svar));
               });
}

void UntisOppslag::søk(const UntisKlient &klient, const QString &skule,
                       const std::optional<QString> &tenar, Fullføring<Skule> fullføring) {
    const std::shared_ptr<WebUntisAPI> api = klient.lag(tenar);
    // `ferdig` is copied into both callbacks below, and each path through them calls it once,
    // which keeps the promise of one completion per search.
    auto ferdig = [fullføring = std::move(fullføring)](Resultat<Skule, Feil> svar) {
        påUiTråden(fullføring, std::move(svar));
    };
    loggInn(api, skule, [api, ferdig](Resultat<QString, Feil> id) {
        if (!id) {
            ferdig(id.feil());
            return;
        }
        // The id is copied into the callback because `id` is gone once the login callback returns.
        // A failed login has returned above, so verdi() has a value to give.
        lesKlassar(api, id.verdi(),
                   [ferdig, skuleId = id.verdi()](Resultat<QList<Elements::Klasse>, Feil> klassar) {
                       if (klassar)
                           ferdig(Skule{skuleId, std::move(klassar).verdi()});
                       else
                           ferdig(klassar.feil());
                   });
    });
}
