// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MenyCelleData.h"

#include "views/Handling.h"

// Holds one row's content and computes its texts on each read, so endra() only has to make
// bindings ask again.
MenyCelleData::MenyCelleData(Innhald innhald, QObject *parent)
    : QObject(parent)
    , m_innhald(std::move(innhald)) {}

QString MenyCelleData::undertittel() const {
    // A handler that is set decides alone: when it returns no value the subtitle is empty, and
    // lagraUndertitt is not consulted.
    if (m_innhald.undertittelHandler)
        return m_innhald.undertittelHandler().value_or(QString());
    return m_innhald.lagraUndertitt.value_or(QString());
}

QString MenyCelleData::knappTittel() const {
    return m_innhald.knappTittelHandler ? m_innhald.knappTittelHandler()
                                        : m_innhald.statiskKnappTittel;
}

QString MenyCelleData::knappHandling() const {
    return QString::fromLatin1(m_innhald.knappHandling);
}

void MenyCelleData::trykk() {
    Handling::utfor(m_innhald.knappMaal, knappHandling());
}

void MenyCelleData::oppdaterCelle() {
    emit endra();
}
