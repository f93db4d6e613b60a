// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Clears what a process killed in the middle of a store write leaves behind, so that it
// neither blocks nor piles up.
class Lagerrydding {
public:
    // How old an empty lock file must be before it counts as left behind: its owner writes its
    // process id into it within a millisecond of making it.
    static constexpr qint64 tomLåsAlderMs = 100;
    // How old a temporary copy must be before it counts as left behind.
    static constexpr qint64 kopiAlderMs = 60000;

    // Removes `filsti`.lock when it is empty and stays empty until it is no longer new (waiting
    // for that when it is newer): a lock whose owner died before it wrote its process id,
    // which QSettings would otherwise wait for until it is 30 seconds old. A lock with a
    // process id is left to QSettings, which sees itself whether that process lives.
    static void fjernDaudLås(const QString &filsti);
    // Removes old temporary copies `filsti`.XXXXXX of writes that were never renamed into place.
    static void fjernGjenglomteKopiar(const QString &filsti);
};
