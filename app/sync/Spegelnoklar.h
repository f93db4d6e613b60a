// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QVariant>

#include <optional>

// The keys the settings mirror copies between the group store and the cloud store, each with
// the type its value must have: the five days' lessons (lists of binary data), the hidden
// lessons (a list of texts) and the import's flag (a boolean). Another device's file may hold
// anything, so nothing else is copied in.
class Spegelnoklar {
public:
    static bool speglast(const QString &nøkkel);
    // Why the mirror leaves this value of the key alone; none when it is one to copy.
    static std::optional<QString> avvik(const QString &nøkkel, const QVariant &verdi);
};
