// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "day/klokke/Klokketilstand.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Writes the state as one compact JSON object and reads it back. The two methods mirror each other
// key by key: a key renamed in one alone would read as a default in the other. Reading reports no
// error, since text that does not parse gives an empty object.
QByteArray Klokketilstand::koda() const {
    QJsonArray ventande;
    for (const Ventande &v : ventar)
        ventande.append(QJsonObject{{QStringLiteral("id"), v.id},
                                    {QStringLiteral("namn"), v.namn},
                                    {QStringLiteral("adresse"), v.adresse}});
    // The time goes out in UTC with milliseconds, so both ends get the same instant and comparison
    // survives the trip: 12:00:00.250 at UTC+2 is written as 10:00:00.250Z.
    const QJsonObject obj{
        {QStringLiteral("lyttar"), lyttar},
        {QStringLiteral("adresse"), adresse},
        {QStringLiteral("kode"), kode},
        {QStringLiteral("kodeGjeldTil"), kodeGjeldTil.toUTC().toString(Qt::ISODateWithMs)},
        {QStringLiteral("talEiningar"), talEiningar},
        {QStringLiteral("talKopla"), talKopla},
        {QStringLiteral("ventar"), ventande},
    };
    return QJsonDocument(obj).toJson(QJsonDocument::Compact);
}

Klokketilstand Klokketilstand::les(const QByteArray &json) {
    const QJsonObject obj = QJsonDocument::fromJson(json).object();
    Klokketilstand t;
    t.lyttar = obj.value(QStringLiteral("lyttar")).toBool();
    t.adresse = obj.value(QStringLiteral("adresse")).toString();
    t.kode = obj.value(QStringLiteral("kode")).toString();
    t.kodeGjeldTil = QDateTime::fromString(obj.value(QStringLiteral("kodeGjeldTil")).toString(),
                                           Qt::ISODateWithMs);
    t.talEiningar = obj.value(QStringLiteral("talEiningar")).toInt();
    t.talKopla = obj.value(QStringLiteral("talKopla")).toInt();
    const QJsonArray ventande = obj.value(QStringLiteral("ventar")).toArray();
    // An element that is not an object still adds an entry, with three empty strings.
    for (const QJsonValue &v : ventande) {
        const QJsonObject o = v.toObject();
        t.ventar.append({o.value(QStringLiteral("id")).toString(),
                         o.value(QStringLiteral("namn")).toString(),
                         o.value(QStringLiteral("adresse")).toString()});
    }
    return t;
}
