// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/FagCelleData.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>

// How a day page lays out its lessons and which of them it marks: which lessons show, in what
// order, which share a row, and which are going on now or start next. Lists and the time come
// in, lists go out; nothing here reads the clock or a store.
class Dagsordning {
public:
    struct Sortert {
        // The shown lessons, earliest start first.
        QList<FagCelleData> viste;
        // The hidden lessons left out, in the order given.
        QList<FagCelleData> haldneAttende;
    };
    // The lessons of `liste` (in stored order) a page shows, in display order. Lessons whose id
    // is in `skjulte` are left out unless `visSkjulte`; a lesson without an id is never hidden.
    // Lessons with equal starts come in the reverse of their order in `liste`; a start that does
    // not read as a time counts as `noMinutt` (minutes after midnight).
    static Sortert sorter(const QList<FagCelleData> &liste, const QSet<QString> &skjulte,
                          bool visSkjulte, int noMinutt);
    // Whether `a` starts strictly earlier than `b`, as `sorter` orders them.
    static bool erFør(const FagCelleData &a, const FagCelleData &b, int noMinutt);

    // For each shown lesson: the size of its start-time group and whether it is the last one.
    using MultiCeller = QList<QPair<int, bool>>;
    struct Gruppering {
        MultiCeller multiCeller;
        int talRadar = 0;
    };
    // Lessons with the very same start text share a row; two equal lessons never do.
    static Gruppering grupper(const QList<FagCelleData> &celler);

    struct Merke {
        // Whether `dag` is today's weekday key (never on a Saturday or a Sunday).
        bool erIdag = false;
        // Positions in the shown lessons.
        QList<int> indeksar;
        // Whether the marked lessons are going on now (else they are the next ones).
        bool erNo = false;
        // Positions of the lessons that have ended.
        QList<int> ferdige;

        bool operator==(const Merke &) const = default;
    };
    // On the page of weekday `dag` at `no`: the lessons going on (started, not yet ended),
    // else those with the earliest start after it. Lessons whose times do not read, and
    // cancelled and free ones, are never marked; another day's page marks nothing. Every
    // lesson of today's page whose end has come counts as ended.
    static Merke merke(const QString &dag, const QList<FagCelleData> &celler, const QDateTime &no);
    // The same for today's page at `minutt` (minutes after midnight).
    static Merke noEllerNeste(const QList<FagCelleData> &celler, int minutt);

    // Minutes after midnight of the time of day.
    static int minutt(const QDateTime &tid);
};
