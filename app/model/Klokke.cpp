/*
 * Gives the system time unless a fixed time is set, in-process or once from DURMO_KLOKKE.
 */
#include "Klokke.h"

#include <QMutex>

namespace {
QMutex lås;
QDateTime fastTid;
bool lestMiljø = false;
} // namespace

QDateTime Klokke::no() {
    QMutexLocker låst(&lås);
    if (!lestMiljø) {
        lestMiljø = true;
        const QByteArray frå = qgetenv("DURMO_KLOKKE");
        if (!frå.isEmpty())
            fastTid = QDateTime::fromString(QString::fromUtf8(frå), Qt::ISODate);
    }
    return fastTid.isValid() ? fastTid : QDateTime::currentDateTime();
}

void Klokke::set(const QDateTime &tid) {
    QMutexLocker låst(&lås);
    // Keeps no() from later replacing this time, even an invalid one, with the environment's.
    lestMiljø = true;
    fastTid = tid;
}

void Klokke::nullstill() {
    set(QDateTime());
}
