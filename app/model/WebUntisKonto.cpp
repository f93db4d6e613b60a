// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WebUntisKonto.h"

#include <QJsonDocument>

#include <cmath>

// Carries the linked class to and from compact JSON. koda() serialises the object that tilJson()
// builds, and dekod() goes the other way, checking the type of each key before converting it, so a
// caller gets a complete account or nullopt, never a half-filled one. `tenar` is written only when
// set, so its absence survives a round trip.
QJsonObject WebUntisKonto::tilJson() const {
    QJsonObject objekt{{QStringLiteral("skule"), skule},
                       {QStringLiteral("klasse"), klasse},
                       {QStringLiteral("skulenavn"), skulenavn},
                       {QStringLiteral("klassenavn"), klassenavn}};
    if (tenar)
        objekt.insert(QStringLiteral("tenar"), *tenar);
    return objekt;
}

QByteArray WebUntisKonto::koda() const {
    return QJsonDocument(tilJson()).toJson(QJsonDocument::Compact);
}

std::optional<WebUntisKonto> WebUntisKonto::dekod(const QByteArray &json) {
    QJsonParseError feil;
    const QJsonDocument dokument = QJsonDocument::fromJson(json, &feil);
    if (feil.error != QJsonParseError::NoError || !dokument.isObject())
        return std::nullopt;
    const QJsonObject o = dokument.object();
    const QJsonValue skule = o.value(QLatin1String("skule"));
    const QJsonValue klasse = o.value(QLatin1String("klasse"));
    const QJsonValue skulenavn = o.value(QLatin1String("skulenavn"));
    const QJsonValue klassenavn = o.value(QLatin1String("klassenavn"));
    if (!skule.isString() || !klasse.isDouble() || !skulenavn.isString() || !klassenavn.isString())
        return std::nullopt;
    const double tal = klasse.toDouble();
    // JSON numbers arrive as doubles: 12.5 fails the truncation test, and magnitudes above 2^53
    // are refused because doubles no longer hold every integer there.
    if (std::trunc(tal) != tal || std::abs(tal) > 9007199254740992.0)
        return std::nullopt;
    const QJsonValue tenar = o.value(QLatin1String("tenar"));
    // A `tenar` of another type, such as a number, rejects the whole account.
    if (!tenar.isUndefined() && !tenar.isNull() && !tenar.isString())
        return std::nullopt;
    return WebUntisKonto{skule.toString(), klasse.toInteger(), skulenavn.toString(),
                         klassenavn.toString(),
                         tenar.isString() ? std::optional(tenar.toString()) : std::nullopt};
}
