// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Clears what a process killed in the middle of a store write leaves behind, so that it does
// not pile up.
class Lagerrydding {
public:
    // How old a temporary copy must be before it counts as left behind.
    static constexpr qint64 kopiAlderMs = 60000;

    // Removes old temporary copies `filsti`.XXXXXX of writes that were never renamed into place.
    static void fjernGjenglomteKopiar(const QString &filsti);
};
