// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Kortfargar.h"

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

    // The least contrast of text against its background (WCAG 2.1 AA for ordinary text).
    static constexpr double minsteKontrast = 4.5;
    // Relative luminance (WCAG 2.1): 0 for black, 1 for white.
    static double luminans(const QColor &farge);
    // Contrast ratio (WCAG 2.1) of two opaque colours, from 1 to 21.
    Q_INVOKABLE static double kontrast(const QColor &a, const QColor &b);
    // `tekst` in its own hue, made darker on a light background or lighter on a dark one just
    // until it has `minst` contrast against `bakgrunn`; black or white when its hue cannot.
    // The colour is one that 8-bit drawing keeps as it is.
    Q_INVOKABLE static QColor lesbar(const QColor &tekst, const QColor &bakgrunn,
                                     double minst = minsteKontrast);
    // `farge` made darker in its own hue until its luminance is at most `maks`.
    static QColor skugga(const QColor &farge, double maks);
    // The colours of a card whose lesson has colour `c`, in the dark style or the light one.
    // A dimmed card (a lesson that is over, or not held) is greyer and closer to the page,
    // and its texts are as readable.
    Q_INVOKABLE static Kortfargar kortfargar(const QColor &c, bool mork, bool dempa);
};
