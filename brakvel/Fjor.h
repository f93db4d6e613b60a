// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "brakvel/BrakvelEksport.h"

#include <QEasingCurve>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The springs the dialogs move with, as easing curves for animations of a fixed length: a
// damped spring that starts with a given speed and has settled when the animation ends.
class BRAKVEL_EXPORT Fjor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The sheet coming in: damping 0.8, starting speed 5, over 0.2 seconds.
    Q_PROPERTY(QEasingCurve inn READ inn CONSTANT)
    // The sheet going back after a short drag: damping 0.4, starting speed 12, over 0.2 s.
    Q_PROPERTY(QEasingCurve tilbake READ tilbake CONSTANT)

public:
    using QObject::QObject;

    // How far (0 to 1) a spring with damping ratio `demping` (above 0) has come after the
    // part `framdrift` (0 to 1) of an animation `varigheit` seconds long, when it started
    // at `fart` whole distances per second. Exactly 0 at the start and 1 at the end.
    static qreal posisjon(qreal framdrift, qreal demping, qreal fart, qreal varigheit);

    static QEasingCurve inn();
    static QEasingCurve tilbake();
};
