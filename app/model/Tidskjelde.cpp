// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/Tidskjelde.h"

#include <QElapsedTimer>
#include <QMutex>

#include <cstdio>

namespace {
QMutex klokkelås;
QDateTime fastTid;
// Runs from the moment a going clock was set.
QElapsedTimer gang;
bool lestMiljø = false;
} // namespace

QDateTime Tidskjelde::no() {
    QMutexLocker låst(&klokkelås);
    if (!lestMiljø) {
        lestMiljø = true;
        const QString frå = qEnvironmentVariable("DURMO_KLOKKE");
        if (!frå.isEmpty()) {
            if (const std::optional<QDateTime> tid = tolk(frå)) {
                fastTid = *tid;
                if (qEnvironmentVariableIsSet("DURMO_KLOKKE_GAAR"))
                    gang.start();
            } else
                std::fprintf(stderr,
                             "DURMO_KLOKKE «%s» er inga tid, så klokka går som vanleg. Skriv ho "
                             "som 2026-12-14T08:30:00.\n",
                             frå.toUtf8().constData());
        }
    }
    if (!fastTid.isValid())
        return QDateTime::currentDateTime();
    return gang.isValid() ? fastTid.addMSecs(gang.elapsed()) : fastTid;
}

std::optional<QDateTime> Tidskjelde::tolk(const QString &tekst) {
    const QDateTime tid = QDateTime::fromString(tekst.trimmed(), Qt::ISODate);
    if (!tid.isValid())
        return std::nullopt;
    // The weekday and the time of day must come from the same zone: the local one.
    return tid.toLocalTime();
}

void Tidskjelde::set(const QDateTime &tid, bool går) {
    QMutexLocker låst(&klokkelås);
    lestMiljø = true;
    fastTid = tid;
    if (går)
        gang.start();
    else
        gang.invalidate();
}

void Tidskjelde::nullstill() {
    set(QDateTime());
}
