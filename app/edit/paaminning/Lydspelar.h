// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Plays one of the program's sound files through the first player the system has of
// PipeWire's pw-play, PulseAudio's paplay and ALSA's aplay, for a notification server that
// cannot play sounds itself. Without any of them the reminder is silent.
class Lydspelar {
public:
    // False when no player was found or it could not be started.
    static bool spel(const QString &fil);
    // The first player found on PATH, or empty when there is none.
    static QString spelar();
};
