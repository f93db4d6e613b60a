// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Farge.h"

#include <algorithm>

// Moves a colour between QColor, the four stored doubles and JSON. JSON is read and written with
// the numbers as they are, and only tilFarge clamps them, so a component of 1.7 survives a read
// and a write and is shown as 1.
Farge Farge::fraFarge(const QColor &farge) {
    return {farge.redF(), farge.greenF(), farge.blueF(), farge.alphaF()};
}

QColor Farge::tilFarge() const {
    const auto del = [](double d) { return float(std::clamp(d, 0.0, 1.0)); };
    return QColor::fromRgbF(del(red), del(green), del(blue), del(alpha));
}

QJsonObject Farge::tilJson() const {
    return {{QStringLiteral("red"), red},
            {QStringLiteral("green"), green},
            {QStringLiteral("blue"), blue},
            {QStringLiteral("alpha"), alpha}};
}

std::optional<Farge> Farge::fraJson(const QJsonValue &verdi) {
    if (!verdi.isObject())
        return std::nullopt;
    const QJsonObject objekt = verdi.toObject();
    Farge farge;
    // One loop fills all four members through these pointers, and `farge` is returned only when
    // each key held a number. A number written as text, such as "1", fails.
    const std::pair<const char *, double *> felt[] = {{"red", &farge.red},
                                                      {"green", &farge.green},
                                                      {"blue", &farge.blue},
                                                      {"alpha", &farge.alpha}};
    for (const auto &[namn, mål] : felt) {
        const QJsonValue v = objekt.value(QLatin1String(namn));
        if (!v.isDouble())
            return std::nullopt;
        *mål = v.toDouble();
    }
    return farge;
}
