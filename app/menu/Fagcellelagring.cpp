// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fagcellelagring.h"

#include "model/Lager.h"
#include "model/Timeplanlager.h"

bool Fagcellelagring::lagreFagceller(Lager &gruppe, const Vekeplan &plan) {
    QVariantMap verdiar;
    for (const auto &[dag, fag] : plan) {
        // A day longer than can be read back is refused, as a single day's write is.
        if (fag.size() > Timeplanlager::flestPerDag)
            return false;
        verdiar.insert(Timeplanlager::fagcelleNøkkel(dagTekst(dag)), Timeplanlager::kodaDag(fag));
    }
    return gruppe.skrivFleire(verdiar);
}
