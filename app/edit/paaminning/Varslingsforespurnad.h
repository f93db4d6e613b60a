// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "edit/paaminning/Kalendertrigger.h"

#include <QJsonObject>
#include <QMap>
#include <QString>

#include <optional>

// A reminder handed to the notification service: what the desktop notification says, the
// sound to play, what the program needs to know when it is clicked, and when it fires. A
// request with the identifier of one already pending replaces it.
struct Varslingsforespurnad {
    QString identifier;
    QString title;
    QString body;
    // The bare name of one of the program's sounds ("Casino"), or empty for none.
    QString sound;
    QMap<QString, QString> userInfo;
    Kalendertrigger trigger;

    QJsonObject tilJson() const;
    // No value when a key is missing or has the wrong type, or the identifier is empty.
    static std::optional<Varslingsforespurnad> fraJson(const QJsonObject &objekt);

    friend bool operator==(const Varslingsforespurnad &, const Varslingsforespurnad &) = default;
};
