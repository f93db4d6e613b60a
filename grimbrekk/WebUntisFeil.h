// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "grimbrekk/GrimbrekkEksport.h"
#include "grimbrekk/dataFeil.h"

#include <QNetworkReply>
#include <QString>

#include <optional>
#include <variant>

// A request that got no answer: no connection, a timeout, a refused TLS certificate.
struct GRIMBREKK_EXPORT TransportFeil {
    QNetworkReply::NetworkError kode = QNetworkReply::UnknownNetworkError;
    // The network layer's description, such as "Connection refused".
    QString melding;

    friend bool operator==(const TransportFeil &, const TransportFeil &) = default;
};

// An error a service answered with instead of a result, such as the school search's
// "too many results" (-6003).
struct GRIMBREKK_EXPORT TenesteFeil {
    qint64 kode = 0;
    QString melding;

    friend bool operator==(const TenesteFeil &, const TenesteFeil &) = default;
};

// What `WebUntisAPI::feilmelding` holds: one of the client's own failures, a transport error or
// the error a service answered with.
class GRIMBREKK_EXPORT WebUntisFeil {
public:
    WebUntisFeil(dataFeil feil);
    WebUntisFeil(dataFeil::Kasus feil);
    WebUntisFeil(TransportFeil feil);
    WebUntisFeil(TenesteFeil feil);

    std::optional<dataFeil> somDataFeil() const;
    std::optional<TransportFeil> somTransportFeil() const;
    std::optional<TenesteFeil> somTenesteFeil() const;
    // For display: the case name of a dataFeil, the description of a transport error, the
    // service's message followed by its code in brackets ("too many results (-6003)").
    QString tekst() const;

    friend bool operator==(const WebUntisFeil &, const WebUntisFeil &) = default;

private:
    std::variant<dataFeil, TransportFeil, TenesteFeil> m_feil;
};
