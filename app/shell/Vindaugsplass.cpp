// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Vindaugsplass.h"

#include "Tenester.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

// Serves both as the first-time window size and as the assumed free area when there is no screen.
const QSize vanlegStorleik(1280, 800);

} // namespace

Vindaugsplass::Plass Vindaugsplass::startPlass(const std::optional<Plass> &lagra,
                                               const QRect &flate) {
    if (!lagra) {
        // Width and height are capped separately: a free area of 1366 x 768 gives 1280 x 768.
        QRect geometri(QPoint(), vanlegStorleik.boundedTo(flate.size()));
        geometri.moveCenter(flate.center());
        return {geometri, false};
    }
    // Shrinking comes before moving: with the size inside `flate`, neither upper bound below can
    // fall under its lower one, which std::clamp requires.
    QRect geometri(lagra->geometri.topLeft(), lagra->geometri.size().boundedTo(flate.size()));
    // QRect::right() is left + width - 1, hence the + 1. With `flate` 0 to 1919 and a width of
    // 1280, the largest left is 640, so a stored 900 becomes 640.
    geometri.moveLeft(
        std::clamp(geometri.left(), flate.left(), flate.right() - geometri.width() + 1));
    geometri.moveTop(
        std::clamp(geometri.top(), flate.top(), flate.bottom() - geometri.height() + 1));
    return {geometri, lagra->maksimert};
}

Vindaugsplass::Plass Vindaugsplass::start() const {
    const QScreen *skjerm = QGuiApplication::primaryScreen();
    const QRect flate = skjerm ? skjerm->availableGeometry() : QRect(QPoint(), vanlegStorleik);
    return startPlass(m_tenester ? m_tenester->innstillingar().vindauge() : std::nullopt, flate);
}

// Works the place out anew on each call, as startMaksimert() does; nothing is cached between them.
QRect Vindaugsplass::startGeometri() const {
    return start().geometri;
}

bool Vindaugsplass::startMaksimert() const {
    return start().maksimert;
}

void Vindaugsplass::lagre(const QRect &geometri, bool maksimert) {
    // The window is closing: a place that could not be kept only means it opens at the default
    // place next time.
    if (m_tenester)
        m_tenester->innstillingar().setVindauge(geometri, maksimert);
}
