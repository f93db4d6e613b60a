// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "Fjor.h"

#include <cmath>

namespace {

qreal innKurve(qreal framdrift) {
    return Fjor::posisjon(framdrift, 0.8, 5, 0.2);
}

qreal tilbakeKurve(qreal framdrift) {
    return Fjor::posisjon(framdrift, 0.4, 12, 0.2);
}

} // namespace

qreal Fjor::posisjon(qreal framdrift, qreal demping, qreal fart, qreal varigheit) {
    if (framdrift <= 0)
        return 0;
    if (framdrift >= 1)
        return 1;
    // The swing dies down to a thousandth of the distance by the end; time runs from 0 to 1
    // and speeds are in distances per whole animation.
    const qreal daemping = std::log(1000.0);
    const qreal eigen = daemping / demping;
    const qreal start = fart * varigheit;
    const qreal t = framdrift;
    if (demping >= 1)
        return 1 - std::exp(-eigen * t) * (1 + (eigen - start) * t);
    const qreal svinging = eigen * std::sqrt(1 - demping * demping);
    const qreal b = (daemping - start) / svinging;
    return 1 - std::exp(-daemping * t) * (std::cos(svinging * t) + b * std::sin(svinging * t));
}

QEasingCurve Fjor::inn() {
    QEasingCurve kurve;
    kurve.setCustomType(innKurve);
    return kurve;
}

QEasingCurve Fjor::tilbake() {
    QEasingCurve kurve;
    kurve.setCustomType(tilbakeKurve);
    return kurve;
}
