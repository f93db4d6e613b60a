// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints how long a lesson written on device A takes to reach device B's store, through the
// settings mirror of each device's `durmo tenar` and two real Syncthing instances whose file
// watchers wait 1 s. Asserts nothing.

#include "Syncthingpar.h"
#include "TestMiljo.h"
#include "Testeining.h"
#include "model/Timeplanlager.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace {
constexpr int rundar = 7;
constexpr qint64 fristMs = 60000;

void vent(int ms) {
    QEventLoop løkke;
    QTimer::singleShot(ms, &løkke, &QEventLoop::quit);
    løkke.exec();
}

// The subject of Monday's one lesson on a device.
QString måndag(const Testeining &e) {
    const auto dag = Timeplanlager::lesDag(Lager(e.gruppefil()), QStringLiteral("man"));
    return dag && dag->size() == 1 ? dag->first().fagnavn : QString();
}
} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    if (!Syncthingpar::finst()) {
        std::puts("syncthing finst ikkje (scripts/setup installerer det).");
        return 77;
    }
    TestMiljo miljø;
    Syncthingpar par(miljø.sti(QStringLiteral("par")), 1);
    if (!par.start()) {
        std::printf("Syncthing starta ikkje: %s\n", qPrintable(par.feil()));
        return 1;
    }
    Testeining a(miljø.sti(QStringLiteral("a")), QStringLiteral("a"));
    Testeining b(miljø.sti(QStringLiteral("b")), QStringLiteral("b"));
    if (!a.køyr({QStringLiteral("sky"), par.mappe(0)}) ||
        !b.køyr({QStringLiteral("sky"), par.mappe(1)}))
        return 1;
    a.startTenar();
    b.startTenar();
    QElapsedTimer oppstart;
    oppstart.start();
    while (!(a.tenarKøyrer() && b.tenarKøyrer()) && oppstart.elapsed() < fristMs)
        vent(50);
    vent(1000);

    QList<qint64> tider;
    for (int i = 0; i < rundar; ++i) {
        const QString namn = QStringLiteral("Fag %1").arg(i);
        Lager gruppe(a.gruppefil());
        QElapsedTimer klokke;
        klokke.start();
        if (!Timeplanlager::skrivDag(gruppe, QStringLiteral("man"), {testfag(namn)}))
            return 1;
        while (måndag(b) != namn && klokke.elapsed() < fristMs)
            vent(10);
        const qint64 ms = klokke.elapsed();
        if (måndag(b) != namn) {
            std::printf("runde %d: kom ikkje fram på %lld ms\n", i + 1, ms);
            return 1;
        }
        tider.append(ms);
        std::printf("runde %d: %lld ms\n", i + 1, ms);
        std::fflush(stdout);
        // Both sides come to rest before the next lesson.
        vent(2000);
    }
    std::sort(tider.begin(), tider.end());
    std::printf("A til B med Syncthing (fsWatcherDelayS 1), %d rundar: median %lld ms, "
                "minst %lld ms, mest %lld ms\n",
                rundar, tider.at(rundar / 2), tider.first(), tider.last());
    return 0;
}
