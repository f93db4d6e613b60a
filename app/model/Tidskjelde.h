// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>

#include <optional>

// The one source of "now" in the program, always in local time. Tests set it in-process; a
// separate process under test takes it from DURMO_KLOKKE (an ISO 8601 date and time; with a
// zone or offset it is turned into local time), and says on stderr when that does not parse.
// A set clock stands still, unless it is told to go (DURMO_KLOKKE_GAAR set to any value): then
// it runs on from the set time as the real clock does, so a reminder due a few seconds after
// it fires without waiting for the real day.
class Tidskjelde {
public:
    static QDateTime no();
    // The local date and time `tekst` names, or no value when it is not an ISO 8601 date and
    // time.
    static std::optional<QDateTime> tolk(const QString &tekst);
    static void set(const QDateTime &tid, bool går = false);
    static void nullstill();
};
