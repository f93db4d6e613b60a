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

// What `WebUntisAPI::feilmelding` holds: one of the client's own failures or a transport error.
class GRIMBREKK_EXPORT WebUntisFeil {
public:
    WebUntisFeil(dataFeil feil);
    WebUntisFeil(dataFeil::Kasus feil);
    WebUntisFeil(TransportFeil feil);

    std::optional<dataFeil> somDataFeil() const;
    std::optional<TransportFeil> somTransportFeil() const;
    // For display: the case name of a dataFeil, the description of a transport error.
    QString tekst() const;

    friend bool operator==(const WebUntisFeil &, const WebUntisFeil &) = default;

private:
    std::variant<dataFeil, TransportFeil> m_feil;
};
