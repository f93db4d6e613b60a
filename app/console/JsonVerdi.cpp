// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "JsonVerdi.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace JsonVerdi {

// Wraps the value in a one-element array, serialises that, and cuts off the two brackets: 5
// becomes [5] and then 5.
QByteArray skriv(const QJsonValue &verdi) {
    const QByteArray iTabell = QJsonDocument(QJsonArray{verdi}).toJson(QJsonDocument::Compact);
    return iTabell.sliced(1, iTabell.size() - 2);
}

std::optional<QJsonValue> les(const QByteArray &json) {
    QJsonParseError feil;
    const QJsonDocument dokument = QJsonDocument::fromJson('[' + json + ']', &feil);
    // The size test is needed because empty input and "1,2" both parse without error once
    // bracketed, as arrays of zero and two elements.
    if (feil.error != QJsonParseError::NoError || dokument.array().size() != 1)
        return std::nullopt;
    return dokument.array().first();
}

} // namespace JsonVerdi
