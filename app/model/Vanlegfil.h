// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "grimbrekk/Resultat.h"

#include <QByteArray>
#include <QString>

// Reads a file that comes from outside (a sync folder, a file the user picked, a folder other
// programs write) only when it is a regular file, bounded in size. It is opened without
// blocking and checked after links are followed, so a FIFO, a socket or a device there, or a
// link to one, never hangs the reader or feeds it without end.
class Vanlegfil {
public:
    enum class Feil {
        ingenFil,
        ikkjeVanleg,
        forStor,
        kanIkkjeLesast,
    };

    // The whole content of the file at `sti`, at most `maks` bytes.
    static Resultat<QByteArray, Feil> les(const QString &sti, qint64 maks);
};
