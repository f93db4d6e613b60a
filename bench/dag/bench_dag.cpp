// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times one day screen's load + refresh + store for days of 10, 100 and 200 lessons (the most
// a day holds), so the growth can be read off. Stores live in a temporary folder.
#include "day/TimeplanController.h"
#include "model/Innstillingar.h"
#include "model/Lager.h"
#include "model/SkjulteFagMirror.h"
#include "model/Timeplanlager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

QList<FagCelleData> lagDag(int tal) {
    QList<FagCelleData> dag;
    for (int i = 0; i < tal; ++i) {
        // Shuffled start times, a few of them shared, like a busy day written by hand.
        const int minutt = (i * 37) % (14 * 60);
        const QString start = QStringLiteral("%1:%2")
                                  .arg(7 + minutt / 60, 2, 10, QLatin1Char('0'))
                                  .arg(minutt % 60 / 5 * 5, 2, 10, QLatin1Char('0'));
        dag.append(
            FagCelleData::ny(start, start, "KN", "A101", QStringLiteral("Fag %1").arg(i % 17)));
    }
    return dag;
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QTemporaryDir mappe;
    Lager gruppe(mappe.path() + "/gruppe.ini");
    Lager standard(mappe.path() + "/standard.ini");
    Innstillingar innstillingar(standard);
    SkjulteFagMirror skjulte(gruppe);

    std::printf("%8s %14s %14s %16s\n", "lessons", "median (ms)", "min (ms)", "per lesson (us)");
    for (int tal : {10, 100, int(Timeplanlager::flestPerDag)}) {
        Timeplanlager::skrivDag(gruppe, "man", lagDag(tal));
        TimeplanController dag(gruppe, innstillingar, skjulte);
        dag.setDag("man");
        const int rundar = tal >= 1000 ? 21 : 101;
        QList<double> tider;
        for (int r = 0; r < rundar; ++r) {
            QElapsedTimer klokke;
            klokke.start();
            dag.lastInn();
            dag.lagre();
            tider.append(klokke.nsecsElapsed() / 1e6);
        }
        std::sort(tider.begin(), tider.end());
        const double median = tider[tider.size() / 2];
        std::printf("%8d %14.3f %14.3f %16.2f\n", tal, median, tider.first(), median * 1000 / tal);
    }
    return 0;
}
