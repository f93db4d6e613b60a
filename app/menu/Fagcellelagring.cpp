// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fagcellelagring.h"

#include "model/Lager.h"
#include "model/Timeplanlager.h"

bool Fagcellelagring::lagreFagceller(Lager &gruppe, const Vekeplan &plan) {
    QVariantMap verdiar;
    for (const auto &[dag, fag] : plan)
        verdiar.insert(Timeplanlager::fagcelleNøkkel(dagTekst(dag)), Timeplanlager::kodaDag(fag));
    return gruppe.skrivFleire(verdiar);
}
