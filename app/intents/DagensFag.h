// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/FagCelleData.h"

#include <QList>

#include <functional>

// Today's lessons as the voice answers read them: straight from a fresh handle on the group
// store, in stored order. Items that are not binary data or do not decode are skipped.
class DagensFag {
public:
    // `førDekoding` runs before each stored item is decoded.
    static QList<FagCelleData> les(const std::function<void()> &førDekoding = {});
    // The lessons that take place, by start time (the stored order among equal starts). Those
    // whose start does not read as a time, and cancelled and free ones, are left out.
    static QList<FagCelleData> haldneITidsorden(const QList<FagCelleData> &fag);
    // Whether the lesson started strictly before the current minute; a start that does not
    // read as a time never has.
    static bool harStarta(const FagCelleData &fag);
};
