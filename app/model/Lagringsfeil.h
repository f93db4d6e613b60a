// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The alert every screen shows when the store could not take a change the pupil made.
class Lagringsfeil {
public:
    static QString tittel();
    static QString melding();
};
