// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "edit/paaminning/Lydspelar.h"

#include <QProcess>
#include <QStandardPaths>

bool Lydspelar::spel(const QString &fil) {
    if (fil.isEmpty())
        return false;
    for (const char *namn : {"pw-play", "paplay", "aplay"}) {
        const QString program = QStandardPaths::findExecutable(QLatin1String(namn));
        if (!program.isEmpty())
            return QProcess::startDetached(program, {fil});
    }
    return false;
}
