// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/Dag.h"
#include "model/FagCelleData.h"

#include <QList>
#include <map>
#include <optional>

class Lager;

using Vekeplan = std::map<Dag, QList<FagCelleData>>;

// Writes lessons per weekday: every day in the plan replaces that day's stored list,
// days not in it keep theirs, and nothing else is touched. A day with more lessons than a day
// can hold (Timeplanlager::flestPerDag) is refused: nothing is written.
class Fagcellelagring {
public:
    static bool lagreFagceller(Lager &gruppe, const Vekeplan &plan);
    // The first day of the plan with more lessons than a day can hold, if any.
    static std::optional<Dag> forLangDag(const Vekeplan &plan);
};
