// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fagcellelagring.h"

#include "model/Lager.h"
#include "model/Timeplanlager.h"

bool Fagcellelagring::lagreFagceller(Lager &gruppe, const Vekeplan &plan) {
    // A day longer than can be read back is refused, as a single day's write is.
    if (forLangDag(plan))
        return false;
    QVariantMap verdiar;
    for (const auto &[dag, fag] : plan)
        verdiar.insert(Timeplanlager::fagcelleNøkkel(dagTekst(dag)), Timeplanlager::kodaDag(fag));
    return gruppe.skrivFleire(verdiar);
}

std::optional<Dag> Fagcellelagring::forLangDag(const Vekeplan &plan) {
    for (const auto &[dag, fag] : plan) {
        if (fag.size() > Timeplanlager::flestPerDag)
            return dag;
    }
    return std::nullopt;
}
