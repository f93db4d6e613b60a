// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "day/klokke/Klokketilstand.h"

#include <QJsonDocument>
#include <QJsonObject>

QByteArray Klokketilstand::koda() const {
    const QJsonObject obj{
        {QStringLiteral("lyttar"), lyttar},
        {QStringLiteral("adresse"), adresse},
        {QStringLiteral("kode"), kode},
        {QStringLiteral("kodeGjeldTil"), kodeGjeldTil.toUTC().toString(Qt::ISODateWithMs)},
        {QStringLiteral("talEiningar"), talEiningar},
        {QStringLiteral("talKopla"), talKopla},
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
    return t;
}
