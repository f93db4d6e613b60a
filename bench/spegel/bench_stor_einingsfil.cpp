// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints what a 100 MB device file from another device costs the cloud store: how long it
// takes to read the sync folder, and the peak memory of the process before and after. Asserts
// nothing. Run build/bench/spegel/bench_stor_einingsfil [MEGABYTES].

#include "model/Skylager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {
// The process's peak resident memory in kB.
qint64 toppMinne() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &linje : status.readAll().split('\n')) {
        if (linje.startsWith("VmHWM:"))
            return linje.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}
} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const qint64 mb = argc > 1 ? QByteArray(argv[1]).toLongLong() : 100;
    QTemporaryDir mappe;
    {
        QFile fil(mappe.filePath(QStringLiteral("durmo-stor.json")));
        if (!fil.open(QIODevice::WriteOnly))
            return 1;
        fil.write(
            R"({"verdiar": {"SkjulteFag": {"tid": 1, "v": {"t": "liste", "v": [{"t": "tekst", "v": ")");
        const QByteArray blokk(1024 * 1024, 'x');
        for (qint64 i = 0; i < mb; ++i)
            fil.write(blokk);
        fil.write(R"("}]}}}})");
    }
    const qint64 før = toppMinne();
    QElapsedTimer tid;
    tid.start();
    Skylager lager(mappe.path(), QStringLiteral("a"), QStringLiteral("bench"));
    const qint64 lesMs = tid.elapsed();
    tid.restart();
    lager.lesPaaNytt();
    std::printf("einingsfil %lld MB: første lesing %lld ms, ny lesing %lld ms, "
                "toppminne %lld kB før og %lld kB etter, %lld nøklar i synet\n",
                mb, lesMs, qint64(tid.elapsed()), før, toppMinne(), qint64(lager.alt().size()));
    return 0;
}
