// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Skyfylling.h"

#include "model/Dag.h"
#include "model/FagCelleData.h"
#include "model/Skylager.h"
#include "model/Timeplanlager.h"

#include <QList>

#include <map>

namespace {
// A day of `tal` lessons from 07:00 on, a few starting together.
QList<FagCelleData> lagDag(int tal) {
    QList<FagCelleData> dag;
    for (int i = 0; i < tal; ++i) {
        // Starts are four minutes apart and wrap after 180 lessons: lesson 179 starts at 18:56 and
        // lesson 180 at 07:00 again, so only days of more than 180 lessons have shared starts.
        const int minutt = (i * 4) % (12 * 60);
        const QTime start = QTime(7, 0).addSecs(60 * minutt);
        dag.append(FagCelleData::ny(start.toString(QStringLiteral("HH:mm")),
                                    start.addSecs(45 * 60).toString(QStringLiteral("HH:mm")),
                                    QStringLiteral("KN"), QStringLiteral("A101"),
                                    QStringLiteral("Fag %1").arg(i % 17)));
    }
    return dag;
}
} // namespace

std::optional<QString> Skyfylling::fyll(const QString &mappe, int einingar, int nøklar,
                                        int fagPerDag) {
    // The week is built once, before the device loop, so every device copies the same lessons, ids
    // included.
    std::map<Dag, QList<FagCelleData>> veke;
    for (Dag dag : alleDagar)
        veke[dag] = lagDag(fagPerDag);
    constexpr int kjende = 7;
    // Three devices take 21 known keys, so asking for 31 leaves 10 unknown ones; asking for 21 or
    // fewer leaves none.
    int ukjende = std::max(0, nøklar - kjende * einingar);
    for (int e = 0; e < einingar; ++e) {
        const QString namn = QStringLiteral("benk%1").arg(e);
        Skylager eining(mappe, namn, namn);
        for (const auto &[dag, fag] : veke) {
            // A copy, so that this device's room number does not change the shared week.
            QList<FagCelleData> eiga = fag;
            for (FagCelleData &f : eiga)
                f.romnummer = QStringLiteral("R%1").arg(e);
            eining.set(Timeplanlager::fagcelleNøkkel(dagTekst(dag)), Timeplanlager::kodaDag(eiga));
        }
        // Takes the first lesson of the first day in the map, so `fagPerDag` must be at least 1.
        eining.set(Timeplanlager::skjulteFag,
                   QStringList{veke.begin()->second.first().id.value_or(QString())});
        eining.set(Timeplanlager::skalSyneTuut, e % 2 == 0);
        // The keys this program does not know are shared out evenly.
        const int her = ukjende / (einingar - e);
        // Dividing what is left by the devices left loses no remainder: 10 keys over three devices
        // become 3, 3 and 4.
        ukjende -= her;
        for (int k = 0; k < her; ++k)
            eining.set(QStringLiteral("ukjend/%1-%2").arg(namn).arg(k),
                       QStringLiteral("verdi %1 frå ei anna utgåve").arg(k));
        // The first failure ends the filling, and later devices get no file.
        if (!eining.synkroniser())
            return eining.skrivefeil();
    }
    return std::nullopt;
}
