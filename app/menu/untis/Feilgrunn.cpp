// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menu/untis/Feilgrunn.h"

namespace {

// Gives a clause in lower case without a full stop, the form that setning makes a sentence of.
// Codes that call for the same explanation share one text.
QString transport(const TransportFeil &feil) {
    switch (feil.kode) {
    case QNetworkReply::ConnectionRefusedError:
        return Feilgrunn::tr("tenaren tok ikkje imot tilkoplinga");
    case QNetworkReply::RemoteHostClosedError:
        return Feilgrunn::tr("tenaren stengde tilkoplinga");
    case QNetworkReply::HostNotFoundError:
        return Feilgrunn::tr("fann ikkje tenaren");
    case QNetworkReply::TimeoutError:
        return Feilgrunn::tr("tenaren svarte ikkje i tide");
    case QNetworkReply::OperationCanceledError:
        return Feilgrunn::tr("førespurnaden vart avbroten");
    case QNetworkReply::SslHandshakeFailedError:
        return Feilgrunn::tr("den sikre tilkoplinga til tenaren kunne ikkje setjast opp");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return Feilgrunn::tr("maskina er ikkje kopla til noko nettverk");
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError:
        return Feilgrunn::tr("tenaren sende førespurnaden vidare til ein stad han ikkje kan gå");
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::UnknownProxyError:
        return Feilgrunn::tr("mellomtenaren (proxy) for nettet svarar ikkje som han skal");
    // Codes not listed above fall back on the message carried by the error, and on a general text
    // when that is empty, so the result is never empty.
    default:
        // Qt's own description, in the interface language where Qt has a table for it.
        return feil.melding.isEmpty() ? Feilgrunn::tr("ukjend nettverksfeil") : feil.melding;
    }
}

// The switch has no default; a kind without a case here falls through to the error's own text at
// the end.
QString klient(dataFeil feil) {
    switch (feil.kasus()) {
    case dataFeil::UgyldigResopns:
        return Feilgrunn::tr("tenaren sende ikkje noko svar");
    case dataFeil::UgyldigData:
        return Feilgrunn::tr("svaret frå tenaren var tomt");
    case dataFeil::DekodingsFeil:
    case dataFeil::DataformatFeil:
    case dataFeil::HttpDatafeil:
        return Feilgrunn::tr("svaret frå tenaren kunne ikkje lesast");
    case dataFeil::TjenarFeil:
        return Feilgrunn::tr("tenaren svarte med ein feil");
    case dataFeil::UrlFeil:
        return Feilgrunn::tr("adressa til WebUntis-tenaren er ikkje gyldig");
    case dataFeil::ingenTreff:
        return Feilgrunn::tr("fann ingen treff");
    }
    return feil.tekst();
}

} // namespace

// Tries the kinds one after another: the client's own errors, then transport errors, and what
// remains is read as an answer from the service.
QString Feilgrunn::tekst(const WebUntisFeil &feil) {
    if (const std::optional<dataFeil> eigen = feil.somDataFeil())
        return klient(*eigen);
    if (const std::optional<TransportFeil> nett = feil.somTransportFeil())
        return transport(*nett);
    // Read without a test, so this rests on an error that is neither of the two kinds above being
    // a service error. A further kind needs its own branch before this line.
    const TenesteFeil teneste = *feil.somTenesteFeil();
    // One arg call fills both places, so a "%2" inside the service's message stays as it is. The
    // message "no access" with code 7 ends in «no access» (7).
    return tr("tenesta svarte «%1» (%2)").arg(teneste.melding, QString::number(teneste.kode));
}

QString Feilgrunn::setning(const QString &ledd) {
    QString setning = ledd.trimmed();
    // Blank text comes back empty, and the test must stand before the first character is read.
    if (setning.isEmpty())
        return setning;
    setning[0] = setning.at(0).toUpper();
    // A mark already there is kept: "fann ingen treff" becomes "Fann ingen treff.", while a text
    // ending in a question mark gets nothing added.
    if (!setning.endsWith(u'.') && !setning.endsWith(u'!') && !setning.endsWith(u'?'))
        setning += u'.';
    return setning;
}
