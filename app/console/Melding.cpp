// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Melding.h"

#include "JsonVerdi.h"

#include <QJsonObject>

Melding::Melding(QString melding, double timestamp, qint64 id)
    : melding(std::move(melding))
    , timestamp(timestamp)
    , id(id) {}

// Assembled by hand because QJsonObject sorts its keys and would put "id" first. The text "Hei" at
// 1.5 with id 0 gives {"melding":"Hei","timestamp":1.5,"id":0}.
QByteArray Melding::jsonData() const {
    return "{\"melding\":" + JsonVerdi::skriv(melding) +
           ",\"timestamp\":" + JsonVerdi::skriv(timestamp) + ",\"id\":" + JsonVerdi::skriv(id) +
           '}';
}

std::optional<Melding> Melding::fraJson(const QByteArray &json) {
    const std::optional<QJsonValue> verdi = JsonVerdi::les(json);
    if (!verdi || !verdi->isObject())
        return std::nullopt;
    const QJsonObject objekt = verdi->toObject();
    const QJsonValue melding = objekt.value(QLatin1String("melding"));
    const QJsonValue timestamp = objekt.value(QLatin1String("timestamp"));
    const QJsonValue id = objekt.value(QLatin1String("id"));
    // A missing member comes back as an undefined value and fails these type tests, so absence
    // needs no check of its own.
    if (!melding.isString() || !timestamp.isDouble() || !id.isDouble())
        return std::nullopt;
    const qint64 heiltal = id.toInteger();
    // toInteger() gives 0 for a number that is not whole, so 2.5 is refused because 0 differs from
    // 2.5, while a real 0 passes.
    if (static_cast<double>(heiltal) != id.toDouble())
        return std::nullopt;
    return Melding(melding.toString(), timestamp.toDouble(), heiltal);
}
