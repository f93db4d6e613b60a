// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "edit/paaminning/PaaminningarController.h"

#include "model/Lagringsfeil.h"
#include "model/Logg.h"

// Keeps the list model in step with a replaceable Varslingssenter: setting another one, or its
// endra signal, makes lesPaaNytt read the whole list again.
PaaminningarController::PaaminningarController(QObject *parent)
    : QObject(parent) {}

void PaaminningarController::setVarslingssenter(Varslingssenter *senter) {
    if (senter == m_varslingssenter)
        return;
    // The old source is cut off first, or its later signals would still trigger a reading here.
    if (m_varslingssenter)
        disconnect(m_varslingssenter, nullptr, this, nullptr);
    m_varslingssenter = senter;
    if (senter)
        connect(senter, &Varslingssenter::endra, this, &PaaminningarController::lesPaaNytt);
    lesPaaNytt();
    emit varslingssenterEndra();
}

void PaaminningarController::lesPaaNytt() {
    m_liste.sett(m_varslingssenter ? m_varslingssenter->ventande()
                                   : QList<Paaminningslager::Ventande>());
    emit listeEndra();
}

void PaaminningarController::fjern(int rad) {
    const QString id = m_liste.identifier(rad);
    // A row outside the list has an empty identifier, so it ends here.
    if (id.isEmpty() || !m_varslingssenter)
        return;
    // The row is not taken out here; the list changes only through lesPaaNytt.
    if (const std::optional<QString> feil = m_varslingssenter->fjern(id)) {
        Logg::linje(QStringLiteral("Ein feil oppstod: ") + *feil);
        emit visFeil(Lagringsfeil::tittel(), Lagringsfeil::melding());
    }
}

void PaaminningarController::avbryt() {
    emit lukk();
}
