// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Spegelnoklar.h"

#include "model/Dag.h"
#include "model/Timeplanlager.h"

#include <algorithm>

namespace {
// Decides which keys may be mirrored and whether a value has the type its key demands. Both public
// methods recognise day keys by building the key of each day and comparing, and avvik turns the
// first failed test into a text for the caller.
bool erDag(const QString &nøkkel) {
    return std::any_of(alleDagar.begin(), alleDagar.end(), [&](Dag dag) {
        return nøkkel == Timeplanlager::fagcelleNøkkel(dagTekst(dag));
    });
}

// Whether the value is a list whose every item has the type `element`.
bool listeAv(const QVariant &verdi, QMetaType::Type element) {
    // A QStringList has its own type id and would fail the QVariantList test below, so it is
    // settled here, even when empty.
    if (verdi.typeId() == QMetaType::QStringList)
        return element == QMetaType::QString;
    if (verdi.typeId() != QMetaType::QVariantList)
        return false;
    const QVariantList liste = verdi.toList();
    // An empty QVariantList passes for either element type, since no item contradicts it.
    return std::all_of(liste.cbegin(), liste.cend(),
                       [&](const QVariant &v) { return v.typeId() == element; });
}
} // namespace

bool Spegelnoklar::speglast(const QString &nøkkel) {
    return erDag(nøkkel) || nøkkel == Timeplanlager::skjulteFag ||
           nøkkel == Timeplanlager::skalSyneTuut;
}

std::optional<QString> Spegelnoklar::avvik(const QString &nøkkel, const QVariant &verdi) {
    if (!speglast(nøkkel))
        return QStringLiteral("nøkkelen vert ikkje spegla");
    // The last branch can only be skalSyneTuut, because speglast has turned away every other key.
    const bool rett = erDag(nøkkel)                         ? listeAv(verdi, QMetaType::QByteArray)
                      : nøkkel == Timeplanlager::skjulteFag ? listeAv(verdi, QMetaType::QString)
                                                            : verdi.typeId() == QMetaType::Bool;
    if (!rett)
        return QStringLiteral("verdien har feil type");
    return std::nullopt;
}
