// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QJsonObject>

#include <optional>

// An RGBA colour with components from 0 to 1, in the JSON form
// {"red":..,"green":..,"blue":..,"alpha":..}; all four keys are required when reading.
struct Farge {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    static Farge fraFarge(const QColor &farge);
    // Components outside 0 to 1 (a file may hold any number) are taken as the nearest end, so
    // the colour is always valid.
    QColor tilFarge() const;

    QJsonObject tilJson() const;
    static std::optional<Farge> fraJson(const QJsonValue &verdi);

    friend bool operator==(const Farge &, const Farge &) = default;
};
