// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Logg.h"

#include <QMutex>

#include <cstdio>
#include <syslog.h>

namespace {
// Writes diagnostic lines to standard output or the system log; one mutex covers both and the
// change of receiver, so lines from several threads do not mix.
QMutex logglås;
Logg::Mottakar systemMottakar;
} // namespace

void Logg::linje(const QString &tekst) {
    const QByteArray utf8 = tekst.toUtf8();
    QMutexLocker låst(&logglås);
    std::fwrite(utf8.constData(), 1, std::size_t(utf8.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void Logg::system(const QString &tekst) {
    QMutexLocker låst(&logglås);
    if (systemMottakar) {
        // Runs with the lock held, so a receiver must not call Logg itself: the mutex is not
        // recursive.
        systemMottakar(tekst);
        return;
    }
    static const bool opna = [] {
        openlog("durmo", LOG_PID, LOG_USER);
        return true;
    }();
    Q_UNUSED(opna);
    syslog(LOG_NOTICE, "%s", tekst.toUtf8().constData());
}

void Logg::settSystemMottakar(Mottakar mottakar) {
    QMutexLocker låst(&logglås);
    systemMottakar = std::move(mottakar);
}
