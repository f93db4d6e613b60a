// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDir>
#include <QFile>
#include <QList>

#include <algorithm>

#include <unistd.h>

// What the benchmarks read of a running process from /proc, and how they sum up rounds.
namespace Prosessmaal {

// A field of /proc/PID/status in MB ("VmRSS:", "VmHWM:"); -1 when it cannot be read.
inline double statusMb(qint64 pid, const QByteArray &felt) {
    QFile fil(QStringLiteral("/proc/%1/status").arg(pid));
    if (!fil.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &linje : fil.readAll().split('\n')) {
        if (linje.startsWith(felt))
            return linje.mid(felt.size()).trimmed().split(' ').first().toDouble() / 1024;
    }
    return -1;
}

// Resident memory now, and its peak so far.
inline double rss(qint64 pid) {
    return statusMb(pid, "VmRSS:");
}
inline double toppRss(qint64 pid) {
    return statusMb(pid, "VmHWM:");
}

// CPU seconds (user and system) the process has used: the scheduler's nanoseconds summed over
// its threads, or the clock ticks of /proc/PID/stat where the kernel keeps no such figure.
inline double cpu(qint64 pid) {
    const QString oppgaver = QStringLiteral("/proc/%1/task").arg(pid);
    qint64 ns = 0;
    for (const QString &tråd : QDir(oppgaver).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile fil(oppgaver + QLatin1Char('/') + tråd + QStringLiteral("/schedstat"));
        if (fil.open(QIODevice::ReadOnly))
            ns += fil.readAll().split(' ').first().toLongLong();
    }
    if (ns > 0)
        return ns / 1e9;
    QFile fil(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!fil.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray tekst = fil.readAll();
    // The fields after the command's closing parenthesis: utime and stime are the 12th and 13th.
    const QList<QByteArray> felt = tekst.mid(tekst.lastIndexOf(')') + 2).split(' ');
    return (felt.value(11).toDouble() + felt.value(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
}

// The median, smallest and largest of a round's figures.
struct Spreiing {
    double median = 0;
    double minst = 0;
    double størst = 0;
};
inline Spreiing spreiing(QList<double> tal) {
    if (tal.isEmpty())
        return {};
    std::sort(tal.begin(), tal.end());
    return {tal[tal.size() / 2], tal.first(), tal.last()};
}

} // namespace Prosessmaal
