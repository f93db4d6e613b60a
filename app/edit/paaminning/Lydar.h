// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The reminder sounds: the program's own short sound files, one per name, in lydar/ beside
// the program.
class Lydar {
public:
    // In the order the sound chooser shows them.
    static QStringList namn();
    // The absolute path of the sound called `namn`, or empty when there is no such sound.
    static QString fil(const QString &namn);
};
