// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

// Fills a sync folder with the device files of other devices, as the benchmarks need it: each
// device holds the seven keys the settings mirror takes (five days of lessons, the hidden
// lessons and the sound switch) and keys it does not know, up to the number asked for in all.
// Every device has the same lessons, each with a room of its own, so the mirror merges every
// lesson of every day.
class Skyfylling {
public:
    // Writes `einingar` device files into `mappe` with `nøklar` keys in all (at least seven on
    // each) and `fagPerDag` lessons a day. The reason when a file could not be written.
    static std::optional<QString> fyll(const QString &mappe, int einingar, int nøklar,
                                       int fagPerDag);
};
