// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

// The linked WebUntis class, stored as JSON under "Untiskonto".
struct WebUntisKonto {
    QString skule;
    qint64 klasse = 0;
    QString skulenavn;
    QString klassenavn;
    // The base address of the school's WebUntis server (scheme, host and port), when the link
    // was made with it; a link without it uses the configured server.
    std::optional<QString> tenar = std::nullopt;

    QJsonObject tilJson() const;
    QByteArray koda() const;
    // The four keys skule, klasse, skulenavn and klassenavn are required, "klasse" as a JSON
    // integer; "tenar" is read when present (a JSON null counts as missing).
    static std::optional<WebUntisKonto> dekod(const QByteArray &json);

    friend bool operator==(const WebUntisKonto &, const WebUntisKonto &) = default;
};
