// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "console/Sendable.h"

#include <QString>
#include <optional>

// One log line for the console. Its JSON form is an object with the members "melding",
// "timestamp" and "id", written in that order.
struct Melding : Sendable {
    Melding(QString melding, double timestamp, qint64 id);

    QString melding;
    double timestamp; // seconds since 1970-01-01 00:00 UTC, with fraction
    qint64 id;

    QByteArray jsonData() const override;
    static std::optional<Melding> fraJson(const QByteArray &json);

    friend bool operator==(const Melding &a, const Melding &b) {
        return a.melding == b.melding && a.timestamp == b.timestamp && a.id == b.id;
    }
};
