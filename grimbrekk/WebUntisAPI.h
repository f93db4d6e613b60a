// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "grimbrekk/Elements.h"
#include "grimbrekk/Forespurnad.h"
#include "grimbrekk/GrimbrekkEksport.h"
#include "grimbrekk/Nettverk.h"
#include "grimbrekk/Resultat.h"
#include "grimbrekk/Skulesok.h"
#include "grimbrekk/Svar.h"
#include "grimbrekk/Timetable.h"
#include "grimbrekk/WebUntisFeil.h"

#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// The client of a WebUntis server: logs in to a school by its name, lists the school's classes
// and fetches one class's weekly timetable; and of the public school search, which finds the
// server a school lives on.
//
// Create a fresh instance with lag() for each use, on the process's Nettverk. Every operation
// returns at once; its completion runs exactly once, later, on the network's thread (never on
// the user interface thread), and gets the result or nothing. After nothing, feilmelding()
// tells why. The pending request keeps the instance alive until its completion has run, so the
// caller need not hold on to it. A completion must not wait for the user interface thread: hand
// work there with a queued call. Once the Nettverk is gone, operations complete at once with an
// "Operation canceled" transport error. Server certificates must chain to a root the
// system trusts (QSslConfiguration::defaultConfiguration()) and match the host.
class GRIMBREKK_EXPORT WebUntisAPI : public std::enable_shared_from_this<WebUntisAPI> {
public:
    using Klokke = std::function<QDateTime()>;
    template <typename T> using Fullføring = std::function<void(std::optional<T>)>;

    static constexpr std::chrono::milliseconds standardTidsgrense{60000};

    // `basisadresse` is the server's scheme and host, such as https://ajax.webuntis.com; an
    // address that cannot carry requests makes every operation fail with UrlFeil. `klokke` is
    // the source of "now" for the cache-busting stamp (the system clock when empty).
    // `tidsgrense` ends a request whose transfer stalls for that long.
    static std::shared_ptr<WebUntisAPI>
    lag(const Nettverk &nettverk, const QUrl &basisadresse, Klokke klokke = {},
        std::chrono::milliseconds tidsgrense = standardTidsgrense);
    virtual ~WebUntisAPI();

    // The failure of the last answer this instance handled; empty after an answer without fault.
    std::optional<WebUntisFeil> feilmelding() const;

    // Fetches the week around `dato` (a local calendar date) of the class `klasseId`.
    virtual void hentTimeplan(const QString &skuleId, qint64 klasseId, const QDateTime &dato,
                              Fullføring<Timetable> fullføring);
    // Logs in to the school named `skule` as the user typed it and gives the school id, the
    // value of the "schoolname" cookie the server sets. A login answer without that cookie
    // gives nothing with an empty feilmelding().
    virtual void hentSkuleId(const QString &skule, Fullføring<QString> fullføring);
    // Lists the classes of the school `forSkule`, in server order; an empty list is a result.
    virtual void hentKlassar(const QString &forSkule,
                             Fullføring<QList<Elements::Klasse>> fullføring);
    // Asks the school search at `søkeadresse` (such as
    // https://schoolsearch.webuntis.com/schoolquery2; the instance's base address plays no
    // part) for the schools whose name matches `tekst`, in the service's order; an empty list
    // is a result. An error the service answers with, such as "too many results", gives nothing
    // with a TenesteFeil in feilmelding(); an address that is not http or https with a host, or
    // that has a fragment, gives nothing with UrlFeil.
    virtual void søkSkule(const QUrl &søkeadresse, const QString &tekst,
                          Fullføring<QList<Skuletreff>> fullføring);

    // The round trip of one request: it runs on the network thread, and `fullføring` gets what
    // came back there, exactly once.
    void sendFørespurnad(Forespurnad førespurnad, std::function<void(const Svar &)> fullføring);
    // Judges what came back: the body of a 2xx answer with a body, or the failure. Every
    // failure writes its line to standard output: the failure, the HTTP status and the URL,
    // never headers or cookies.
    static Resultat<QByteArray, WebUntisFeil> handterSvar(const Svar &svar);

protected:
    WebUntisAPI(std::shared_ptr<Nettverkstrad> nett, const QUrl &basisadresse, Klokke klokke,
                std::chrono::milliseconds tidsgrense);

private:
    // Sends the request when `adresseGyldig`, else completes with UrlFeil at once;
    // `tolk` turns the body of a good answer into the result.
    template <typename T>
    void
    send(bool adresseGyldig, Forespurnad førespurnad, Fullføring<T> fullføring,
         std::function<std::optional<T>(WebUntisAPI &, const Svar &, const QByteArray &)> tolk);
    void setFeilmelding(std::optional<WebUntisFeil> feil);
    qint64 stempel() const;

    const std::shared_ptr<Nettverkstrad> m_nett;
    const QUrl m_basisadresse;
    const Klokke m_klokke;
    const std::chrono::milliseconds m_tidsgrense;
    mutable QMutex m_lås;
    std::optional<WebUntisFeil> m_feilmelding;
};
