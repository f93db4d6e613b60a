// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Hjulsendar.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWheelEvent>

// Builds wheel events and delivers them to the item's window rather than to the item, so the
// window does its usual routing; sendEvent returns once the event has been handled.
void Hjulsendar::registrer() {
    static Hjulsendar sendar;
    qmlRegisterSingletonInstance("ArkvendTest", 1, 0, "Hjulsendar", &sendar);
}

void Hjulsendar::pikselhjul(QQuickItem *item, qreal x, qreal y, int dx, int fase) {
    // The item must already be in a window, because window() is dereferenced below.
    const QPointF staden = item->mapToScene(QPointF(x, y));
    QWheelEvent hending(staden, item->window()->mapToGlobal(staden), QPoint(dx, 0), QPoint(dx, 0),
                        Qt::NoButton, Qt::NoModifier, Qt::ScrollPhase(fase), false);
    QCoreApplication::sendEvent(item->window(), &hending);
}
