// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// Colour helpers shared by the cards and buttons. Each keeps the hue and returns an opaque
// colour; a subject's colour depends on its name only, the same in every run and version.
class Fargar : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // Saturation + 0.1, brightness - 0.2.
    Q_INVOKABLE static QColor djupare(const QColor &farge);
    // Saturation + 0.15, brightness - 0.1.
    Q_INVOKABLE static QColor mettare(const QColor &farge);
    // Saturation - 0.05 x steg, brightness + 0.1 x steg.
    Q_INVOKABLE static QColor lysare(const QColor &farge, int steg);
    // Hue from a stable hash of the name, saturation 0.3, brightness 0.7.
    Q_INVOKABLE static QColor fagfarge(const QString &fagnavn);
    // A stable 32-bit hash (FNV-1a over UTF-8).
    static quint32 stabilHash(const QString &tekst);
};
