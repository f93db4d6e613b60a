// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SkjulteFagMirror.h"

#include "Lager.h"
#include "Timeplanlager.h"

SkjulteFagMirror::SkjulteFagMirror(Lager &gruppe, QObject *parent)
    : QObject(parent)
    , m_gruppe(gruppe) {
    // Connected before any page is, so pages that reload on the same change read the new list.
    connect(&m_gruppe, &Lager::endra, this, [this](const QString &nøkkel) {
        if (nøkkel == Timeplanlager::skjulteFag && !m_skriv)
            m_skjulteFag.reset();
    });
}

QStringList SkjulteFagMirror::hentSkjulte() const {
    if (m_skjulteFag)
        return *m_skjulteFag;
    QStringList skjulte;
    for (const QVariant &element :
         m_gruppe.liste(Timeplanlager::skjulteFag).value_or(QVariantList())) {
        if (element.metaType().id() == QMetaType::QString)
            skjulte.append(element.toString());
    }
    return skjulte;
}

bool SkjulteFagMirror::leggTil(const FagCelleData &fag) {
    // A lesson without an id cannot be stored, which counts as success, not as a failed write.
    if (!fag.id)
        return true;
    if (!m_skjulteFag)
        m_skjulteFag = hentSkjulte();
    m_skjulteFag->append(*fag.id);
    return skrivCache();
}

bool SkjulteFagMirror::fjern(const FagCelleData &fag) {
    if (!fag.id)
        return true;
    if (!m_skjulteFag)
        m_skjulteFag = hentSkjulte();
    // leggTil() does not look for duplicates, so every copy has to go.
    m_skjulteFag->removeAll(*fag.id);
    return skrivCache();
}

bool SkjulteFagMirror::erSkjult(const FagCelleData &fag) const {
    return fag.id && hentSkjulte().contains(*fag.id);
}

bool SkjulteFagMirror::skrivCache() {
    // set() emits `endra` before it returns; without the flag the slot above would drop the list
    // just written.
    m_skriv = true;
    const bool skrive = m_gruppe.set(Timeplanlager::skjulteFag, *m_skjulteFag);
    m_skriv = false;
    // A list that did not reach the store is not kept either.
    if (!skrive)
        m_skjulteFag.reset();
    return skrive;
}
