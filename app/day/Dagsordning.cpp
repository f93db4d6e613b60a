// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dagsordning.h"

#include "model/Dag.h"
#include "model/Klokkeslett.h"

#include <QHash>

#include <algorithm>
#include <numeric>

namespace {

// Used by both sorter and erFør, so an unreadable start gets the same place in either.
int startEllerNo(const FagCelleData &fag, int noMinutt) {
    return minuttFraKlokkeslett(fag.timestart).value_or(noMinutt);
}

} // namespace

Dagsordning::Sortert Dagsordning::sorter(const QList<FagCelleData> &liste,
                                         const QSet<QString> &skjulte, bool visSkjulte,
                                         int noMinutt) {
    Sortert ut;
    QList<FagCelleData> att;
    att.reserve(liste.size());
    for (const FagCelleData &fag : liste) {
        if (!visSkjulte && fag.id && skjulte.contains(*fag.id))
            ut.haldneAttende.append(fag);
        else
            att.append(fag);
    }

    // Each start is read once. Earlier starts first; among equal starts the later lesson in
    // the input comes first, which is the order repeated selection of the earliest gives.
    QList<int> start(att.size());
    for (qsizetype i = 0; i < att.size(); ++i)
        start[i] = startEllerNo(att[i], noMinutt);
    // Positions are sorted instead of the lessons, because the tie-break needs the input order. As
    // no two positions are equal, the result is fixed although std::sort is not stable: starts
    // 600, 540, 600 give the order 1, 2, 0.
    QList<qsizetype> rekkjefølgje(att.size());
    std::iota(rekkjefølgje.begin(), rekkjefølgje.end(), 0);
    std::sort(rekkjefølgje.begin(), rekkjefølgje.end(), [&](qsizetype a, qsizetype b) {
        return start[a] != start[b] ? start[a] < start[b] : a > b;
    });

    ut.viste.reserve(att.size());
    for (qsizetype i : std::as_const(rekkjefølgje))
        ut.viste.append(std::move(att[i]));
    return ut;
}

bool Dagsordning::erFør(const FagCelleData &a, const FagCelleData &b, int noMinutt) {
    return startEllerNo(a, noMinutt) < startEllerNo(b, noMinutt);
}

Dagsordning::Gruppering Dagsordning::grupper(const QList<FagCelleData> &celler) {
    Gruppering resultat;
    resultat.multiCeller = MultiCeller(celler.size(), qMakePair(1, false));

    // Positions by start text, in list order, so a group is found without a full scan.
    QHash<QString, QList<qsizetype>> medStart;
    // The key is the text and not the time it stands for, so "9:00" and "09:00" end up in
    // different groups.
    for (qsizetype j = 0; j < celler.size(); ++j)
        medStart[celler[j].timestart].append(j);

    QSet<qsizetype> oppslukte;
    for (qsizetype i = 0; i < celler.size(); ++i) {
        if (oppslukte.contains(i))
            continue;
        QList<qsizetype> gruppe{i};
        for (qsizetype j : std::as_const(medStart[celler[i].timestart])) {
            // This skips the lesson at i itself, which is already in the group, along with any
            // lesson equal to it.
            if (!(celler[j] == celler[i])) {
                gruppe.append(j);
                oppslukte.insert(j);
            }
        }
        const int n = int(gruppe.size());
        // Three different lessons starting 09:00, 09:00 and 10:00 get (2, false), (2, true) and
        // (1, true). One of them was absorbed, so talRadar becomes 3 - 1 = 2.
        for (int k = 0; k < n; ++k)
            resultat.multiCeller[gruppe[k]] = qMakePair(n, k == n - 1);
    }
    resultat.talRadar = int(celler.size() - oppslukte.size());
    return resultat;
}

Dagsordning::Merke Dagsordning::merke(const QString &dag, const QList<FagCelleData> &celler,
                                      const QDateTime &no) {
    // Qt numbers the days from Monday as 1 to Sunday as 7, so anything above 5 is the weekend.
    if (no.date().dayOfWeek() > 5 || dagNøkkel(no) != dag)
        return {};
    return noEllerNeste(celler, minutt(no));
}

Dagsordning::Merke Dagsordning::noEllerNeste(const QList<FagCelleData> &celler, int minutt) {
    Merke no{true, {}, true, {}};
    Merke neste{true, {}, false, {}};
    // One past the last minute of the day, 1439, so the first later start found always passes the
    // test against it.
    int nesteStart = 24 * 60;
    for (int i = 0; i < celler.size(); ++i) {
        const std::optional<int> start = minuttFraKlokkeslett(celler[i].timestart);
        const std::optional<int> slutt = minuttFraKlokkeslett(celler[i].timeslutt);
        // Done before the skip below, so cancelled lessons and those without a readable start
        // still count as ended. A lesson ending at 600 has ended at minute 600, which matches the
        // strict test for lessons going on.
        if (slutt && *slutt <= minutt)
            no.ferdige.append(i);
        if (!start || !celler[i].haldast())
            continue;
        // A lesson that has started but has no readable end matches neither branch and is not
        // marked.
        if (*start <= minutt && slutt && minutt < *slutt) {
            no.indeksar.append(i);
        } else if (*start > minutt && *start <= nesteStart) {
            // An earlier start discards those gathered so far, while an equal one joins them, so
            // the input need not be sorted. At minute 600, starts 630, 615, 615 leave positions 1
            // and 2.
            if (*start < nesteStart)
                neste.indeksar.clear();
            nesteStart = *start;
            neste.indeksar.append(i);
        }
    }
    neste.ferdige = no.ferdige;
    // With nothing going on and nothing to come, this returns neste with no positions, but still
    // with erIdag true and the ended lessons.
    return no.indeksar.isEmpty() ? neste : no;
}

int Dagsordning::minutt(const QDateTime &tid) {
    const QTime klokka = tid.time();
    return klokka.hour() * 60 + klokka.minute();
}
