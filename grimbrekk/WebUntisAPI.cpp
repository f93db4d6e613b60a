// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "grimbrekk/WebUntisAPI.h"

#include "grimbrekk/Forespurnader.h"
#include "grimbrekk/Klassekart.h"
#include "grimbrekk/Logg.h"
#include "grimbrekk/Nettverkstrad.h"

namespace {

// The HTTP status and where the answer came from; headers and cookies stay out of the log.
QString svarTekst(const Svar &svar) {
    const QString status = svar.status ? QString::number(*svar.status) : QStringLiteral("-");
    return status + QLatin1Char(' ') + svar.url.toString(QUrl::RemoveUserInfo);
}

} // namespace

// The constructor is protected, which rules out std::make_shared. The shared_ptr is needed because
// send and sendFørespurnad call shared_from_this, which throws std::bad_weak_ptr on an instance
// that no shared_ptr owns.
std::shared_ptr<WebUntisAPI> WebUntisAPI::lag(const Nettverk &nettverk, const QUrl &basisadresse,
                                              Klokke klokke, std::chrono::milliseconds tidsgrense) {
    return std::shared_ptr<WebUntisAPI>(
        new WebUntisAPI(nettverk.tråd(), basisadresse, std::move(klokke), tidsgrense));
}

// An empty klokke is replaced by the system clock in UTC, so stempel can call m_klokke without a
// test; calling an empty std::function would throw.
WebUntisAPI::WebUntisAPI(std::shared_ptr<Nettverkstrad> nett, const QUrl &basisadresse,
                         Klokke klokke, std::chrono::milliseconds tidsgrense)
    : m_nett(std::move(nett))
    , m_basisadresse(basisadresse)
    , m_klokke(klokke ? std::move(klokke) : Klokke(&QDateTime::currentDateTimeUtc))
    , m_tidsgrense(tidsgrense) {}

WebUntisAPI::~WebUntisAPI() = default;

// Gives a copy taken under the lock, because the network thread may be replacing the value through
// setFeilmelding at the same time.
std::optional<WebUntisFeil> WebUntisAPI::feilmelding() const {
    QMutexLocker låst(&m_lås);
    return m_feilmelding;
}

void WebUntisAPI::setFeilmelding(std::optional<WebUntisFeil> feil) {
    QMutexLocker låst(&m_lås);
    m_feilmelding = std::move(feil);
}

qint64 WebUntisAPI::stempel() const {
    return m_klokke().toMSecsSinceEpoch();
}

// The moment becomes a local date first: 23:30 UTC on a Sunday is already Monday where clocks run
// an hour ahead. The request is built even when the address check fails; send then drops it.
void WebUntisAPI::hentTimeplan(const QString &skuleId, qint64 klasseId, const QDateTime &dato,
                               Fullføring<Timetable> fullføring) {
    send<Timetable>(
        Forespurnader::erGyldigBasisadresse(m_basisadresse),
        Forespurnader::vekeTimeplan(m_basisadresse, skuleId, klasseId, dato.toLocalTime().date(),
                                    stempel()),
        std::move(fullføring),
        [](WebUntisAPI &api, const Svar &, const QByteArray &kropp) -> std::optional<Timetable> {
            Dekoda<Timetable> timeplan = Timetable::dekod(kropp);
            if (!timeplan) {
                api.setFeilmelding(dataFeil::DekodingsFeil);
                return std::nullopt;
            }
            return std::move(timeplan).verdi();
        });
}

// Takes the id from the cookies alone, but the answer must pass handterSvar first, so a 2xx login
// answer without a body ends in UgyldigData before the cookies are looked at.
void WebUntisAPI::hentSkuleId(const QString &skule, Fullføring<QString> fullføring) {
    send<QString>(
        Forespurnader::erGyldigBasisadresse(m_basisadresse),
        Forespurnader::innlogging(m_basisadresse, skule), std::move(fullføring),
        [](WebUntisAPI &, const Svar &svar, const QByteArray &) -> std::optional<QString> {
            for (const QNetworkCookie &c : svar.informasjonskapslar) {
                // The name must match exactly, capitals included, and the first match wins if the
                // cookie came twice.
                if (c.name() == "schoolname")
                    return QString::fromUtf8(c.value());
            }
            return std::nullopt;
        });
}

void WebUntisAPI::hentKlassar(const QString &forSkule,
                              Fullføring<QList<Elements::Klasse>> fullføring) {
    send<QList<Elements::Klasse>>(
        Forespurnader::erGyldigBasisadresse(m_basisadresse),
        Forespurnader::klasseliste(m_basisadresse, forSkule, stempel()), std::move(fullføring),
        [](WebUntisAPI &api, const Svar &,
           const QByteArray &kropp) -> std::optional<QList<Elements::Klasse>> {
            Dekoda<Klassekart> kart = Klassekart::dekod(kropp);
            if (!kart) {
                api.setFeilmelding(dataFeil::DekodingsFeil);
                return std::nullopt;
            }
            return std::move(kart).verdi().elements;
        });
}

void WebUntisAPI::søkSkule(const QUrl &søkeadresse, const QString &tekst,
                           Fullføring<QList<Skuletreff>> fullføring) {
    send<QList<Skuletreff>>(Forespurnader::erGyldigSøkeadresse(søkeadresse),
                            Forespurnader::skulesøk(søkeadresse, tekst), std::move(fullføring),
                            [](WebUntisAPI &api, const Svar &,
                               const QByteArray &kropp) -> std::optional<QList<Skuletreff>> {
                                Dekoda<Skulesok> søk = Skulesok::dekod(kropp);
                                if (!søk) {
                                    api.setFeilmelding(dataFeil::DekodingsFeil);
                                    return std::nullopt;
                                }
                                // A body that decodes may still carry the service's error. Test
                                // for it before the std::get below, which throws
                                // std::bad_variant_access when the variant holds the error.
                                if (const auto *feil =
                                        std::get_if<TenesteFeil>(&søk.verdi().svar)) {
                                    api.setFeilmelding(*feil);
                                    return std::nullopt;
                                }
                                return std::get<QList<Skuletreff>>(std::move(søk).verdi().svar);
                            });
}

// The shared path of the four public operations: handterSvar judges the answer, tolk turns a good
// body into a value or sets a failure of its own, and fullføring comes last, when feilmelding is
// settled.
template <typename T>
void WebUntisAPI::send(
    bool adresseGyldig, Forespurnad førespurnad, Fullføring<T> fullføring,
    std::function<std::optional<T>(WebUntisAPI &, const Svar &, const QByteArray &)> tolk) {
    if (!adresseGyldig) {
        // The completion goes through the network object instead of being called here, since
        // callers are told that it runs on the network thread. The captured api keeps the instance
        // alive until then.
        m_nett->køyr([api = shared_from_this(), fullføring = std::move(fullføring)] {
            api->setFeilmelding(dataFeil::UrlFeil);
            fullføring(std::nullopt);
        });
        return;
    }
    // Replaces the limit the request came with; a direct call to sendFørespurnad keeps its own.
    førespurnad.tidsgrense = m_tidsgrense;
    // Capturing bare this relies on sendFørespurnad, whose own callback holds a shared_ptr to the
    // instance while this one runs.
    sendFørespurnad(std::move(førespurnad), [this, fullføring = std::move(fullføring),
                                             tolk = std::move(tolk)](const Svar &svar) {
        const Resultat<QByteArray, WebUntisFeil> kropp = handterSvar(svar);
        if (!kropp) {
            setFeilmelding(kropp.feil());
            fullføring(std::nullopt);
            return;
        }
        // Cleared before tolk runs, not after: for an undecodable body tolk sets DekodingsFeil,
        // and a later clearing would wipe it out before fullføring could read it.
        setFeilmelding(std::nullopt);
        fullføring(tolk(*this, svar, kropp.verdi()));
    });
}

void WebUntisAPI::sendFørespurnad(Forespurnad førespurnad,
                                  std::function<void(const Svar &)> fullføring) {
    // The request holds the instance until its completion has run.
    m_nett->send(std::move(førespurnad),
                 [api = shared_from_this(), fullføring = std::move(fullføring)](const Svar &svar) {
                     fullføring(svar);
                 });
}

Resultat<QByteArray, WebUntisFeil> WebUntisAPI::handterSvar(const Svar &svar) {
    if (svar.transportfeil) {
        skrivLoggLinje(QStringLiteral("Handter svar, Feil: ") + svar.transportfeil->melding);
        return WebUntisFeil(*svar.transportfeil);
    }
    // Redirects count as failures too: 299 passes, while 300 and 302 give TjenarFeil, with or
    // without a body.
    if (svar.status && (*svar.status < 200 || *svar.status > 299)) {
        skrivLoggLinje(QStringLiteral("Handter svar, TjenarFeil: ") + svarTekst(svar));
        return WebUntisFeil(dataFeil::TjenarFeil);
    }
    if (svar.status && svar.kropp)
        return *svar.kropp;
    // Reached only with a 2xx status and no body.
    if (svar.status) {
        skrivLoggLinje(QStringLiteral("Handter svar, UgyldigData: ") + svarTekst(svar));
        return WebUntisFeil(dataFeil::UgyldigData);
    }
    skrivLoggLinje(QStringLiteral("Handter svar, UgyldigResopns: ") + svarTekst(svar));
    return WebUntisFeil(dataFeil::UgyldigResopns);
}
