// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/FagCelleData.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// One lesson card as the day's list shows it: its index in the day's shown lessons, the size of
// its start-time group, the display copy of the lesson and whether it is hidden.
struct FagKort {
    Q_GADGET
    QML_VALUE_TYPE(fagKort)
    Q_PROPERTY(int indeks MEMBER indeks CONSTANT)
    Q_PROPERTY(int gruppeStorleik MEMBER gruppeStorleik CONSTANT)
    Q_PROPERTY(QString tid READ tid CONSTANT)
    Q_PROPERTY(QString lerarkode READ lerarkode CONSTANT)
    Q_PROPERTY(QString fagnavn READ fagnavn CONSTANT)
    Q_PROPERTY(QString romnummer READ romnummer CONSTANT)
    Q_PROPERTY(QColor farge READ farge CONSTANT)
    Q_PROPERTY(bool skjult MEMBER skjult CONSTANT)
    // The stored status ("avlyst", "fri") or empty, and whether the lesson takes place.
    Q_PROPERTY(QString status READ status CONSTANT)
    Q_PROPERTY(bool haldast READ haldast CONSTANT)
    Q_PROPERTY(FagCelleData fag MEMBER fag CONSTANT)
    // When the lesson's pending reminder comes ("måndag 09:10"), or empty without one.
    Q_PROPERTY(QString paaminning MEMBER paaminning CONSTANT)
public:
    int indeks = 0;
    int gruppeStorleik = 1;
    FagCelleData fag;
    bool skjult = false;
    QString paaminning;

    // "start - end"
    QString tid() const { return fag.timestart + QStringLiteral(" - ") + fag.timeslutt; }
    QString lerarkode() const { return fag.lerarkode; }
    QString fagnavn() const { return fag.fagnavn; }
    QString romnummer() const { return fag.romnummer; }
    QString status() const { return fag.status.value_or(QString()); }
    bool haldast() const { return fag.haldast(); }
    QColor farge() const { return fag.aksentfarge ? fag.aksentfarge->tilFarge() : QColor(); }
};
