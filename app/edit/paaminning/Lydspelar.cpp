// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "edit/paaminning/Lydspelar.h"

#include <QProcess>
#include <QStandardPaths>

// Finds the first of three command-line players on PATH and starts it with the file as its
// argument.
QString Lydspelar::spelar() {
    for (const char *namn : {"pw-play", "paplay", "aplay"}) {
        const QString program = QStandardPaths::findExecutable(QLatin1String(namn));
        if (!program.isEmpty())
            return program;
    }
    return {};
}

bool Lydspelar::spel(const QString &fil) {
    const QString program = spelar();
    if (fil.isEmpty() || program.isEmpty())
        return false;
    // The player runs on by itself; true means only that it started.
    return QProcess::startDetached(program, {fil});
}
