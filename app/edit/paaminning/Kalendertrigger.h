// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QJsonObject>

#include <optional>

// When a reminder fires: the calendar components the local clock must match. A component that
// is left out and is larger than the smallest one given matches any value; one that is
// smaller counts as 0, so a trigger with only a date fires at 00:00 of that date and one with
// only an hour at the full hour. Seconds are always 0. A repeating trigger fires at every
// match, one that does not repeat at its first match after it was added.
struct Kalendertrigger {
    std::optional<int> year;
    std::optional<int> month;
    std::optional<int> day;
    // 1 Monday ... 7 Sunday.
    std::optional<int> weekday;
    std::optional<int> hour;
    std::optional<int> minute;
    bool repeats = false;

    // The trigger of one date (year, month, day and its weekday), at `tid` when one is given and
    // else at 00:00. It does not repeat.
    static Kalendertrigger påDato(const QDate &dato, const std::optional<QTime> &tid = {});

    // The first matching time strictly after `etter`, or an invalid time when there is none
    // (a date in the past, a weekday that date is not on, 30 February).
    QDateTime nesteEtter(const QDateTime &etter) const;

    // The JSON form keeps the components that are given, each a number, and "repeats".
    QJsonObject tilJson() const;
    // No value when a component is not a whole number in its range, or none is given.
    static std::optional<Kalendertrigger> fraJson(const QJsonObject &objekt);

    friend bool operator==(const Kalendertrigger &, const Kalendertrigger &) = default;
};
