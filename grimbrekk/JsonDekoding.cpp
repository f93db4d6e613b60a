// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "grimbrekk/JsonDekoding.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

// Turns raw bytes into the top-level JSON value that the record decoders start from, or into a
// failure that gives the parser's message and byte offset.
Dekoda<QJsonValue> lesJsonDokument(const QByteArray &json) {
    QJsonParseError feil;
    const QJsonDocument dokument = QJsonDocument::fromJson(json, &feil);
    if (feil.error != QJsonParseError::NoError)
        return Dekodingsfeil{{},
                             QStringLiteral("er ikkje JSON (%1 ved byte %2)")
                                 .arg(feil.errorString())
                                 .arg(feil.offset)};
    if (dokument.isArray())
        return QJsonValue(dokument.array());
    // Whatever parsed and is not an array is handed on as an object.
    return QJsonValue(dokument.object());
}
