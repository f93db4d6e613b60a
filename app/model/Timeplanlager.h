// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FagCelleData.h"

#include <QList>
#include <QString>

#include <optional>

class Lager;

// The group store keys of the timetable and the rules for reading and writing them.
class Timeplanlager {
public:
    static inline const QString skjulteFag = QStringLiteral("SkjulteFag");
    static inline const QString skalSyneTuut = QStringLiteral("skalSyneTuut");

    // The most lessons a day may hold, so a week holds at most five times as many. A real week
    // has a few dozen; a list far longer comes from a damaged or hostile file and would stall
    // the window that lays it out.
    static constexpr qsizetype flestPerDag = 200;

    // "<dag>-Fagceller", with "%", "/" and "\\" in `dag` written as %25, %2F and %5C.
    static QString fagcelleNøkkel(const QString &dag);

    // A day's stored lessons in stored order, or no value when the day has no stored list
    // (absent, not a list, longer than `flestPerDag`, or holding an item that is not binary
    // data). Items that do not decode as a lesson are skipped.
    static std::optional<QList<FagCelleData>> lesDag(const Lager &gruppe, const QString &dag);
    // The same list as stored, each item's bytes as they are.
    static std::optional<QList<QByteArray>> lesDagRå(const Lager &gruppe, const QString &dag);
    static QVariantList kodaDag(const QList<FagCelleData> &fag);
    // Refuses a list longer than `flestPerDag`, which could not be read back, and keeps the
    // stored one.
    static bool skrivDag(Lager &gruppe, const QString &dag, const QList<FagCelleData> &fag);
};
