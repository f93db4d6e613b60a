// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fargar.h"

#include <algorithm>

namespace {
QColor juster(const QColor &farge, double metting, double lysstyrke) {
    const QColor hsv = farge.toHsv();
    return QColor::fromHsvF(hsv.hsvHueF() < 0 ? 0 : hsv.hsvHueF(),
                            float(std::clamp(hsv.hsvSaturationF() + metting, 0.0, 1.0)),
                            float(std::clamp(hsv.valueF() + lysstyrke, 0.0, 1.0)), 1.0f);
}
} // namespace

QColor Fargar::djupare(const QColor &farge) {
    return juster(farge, 0.1, -0.2);
}

QColor Fargar::mettare(const QColor &farge) {
    return juster(farge, 0.15, -0.1);
}

QColor Fargar::lysare(const QColor &farge, int steg) {
    return juster(farge, -0.05 * steg, 0.1 * steg);
}

quint32 Fargar::stabilHash(const QString &tekst) {
    quint32 hash = 2166136261u;
    for (const char c : tekst.toUtf8()) {
        hash ^= quint8(c);
        hash *= 16777619u;
    }
    return hash;
}

QColor Fargar::fagfarge(const QString &fagnavn) {
    const int kulør = int(stabilHash(fagnavn) % 360);
    return QColor::fromHsvF(float(kulør / 360.0), 0.3f, 0.7f, 1.0f);
}
