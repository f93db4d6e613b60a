// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NyttFagController.h"

#include "TidInput.h"

NyttFagController::NyttFagController(QObject *parent)
    : QObject(parent) {
    // mangel and kanLeggjeTil are worked out on each read and never stored, so a binding only
    // reads them again when a change to a field is passed on as mangelEndra.
    connect(&m_start, &TextFelt::tekstEndra, this, &NyttFagController::mangelEndra);
    connect(&m_slutt, &TextFelt::tekstEndra, this, &NyttFagController::mangelEndra);
    connect(this, &NyttFagController::felteEndra, this, &NyttFagController::mangelEndra);
}

QString NyttFagController::mangel() const {
    if (!TidInput::erHeil(m_start.tekst()))
        return tr("Skriv ei heil starttid, til dømes 08:15.");
    if (!TidInput::erHeil(m_slutt.tekst()))
        return tr("Skriv ei heil sluttid, til dømes 09:00.");
    // The end must be strictly later: 08:15 to 08:15 is turned down here. Both times are known to
    // be whole by now, so only their order can fail.
    if (!TidInput::erTidsrom(m_start.tekst(), m_slutt.tekst()))
        return tr("Sluttida må kome etter starttida.");
    if (m_fagnavn.trimmed().isEmpty())
        return tr("Skriv namnet på faget.");
    return {};
}

void NyttFagController::tidInputEndra(TextFelt *sender) {
    if (sender)
        TidInput::filtrer(*sender);
}

void NyttFagController::trykkteFerdig() {
    if (!kanLeggjeTil())
        return;
    // The lesson goes out before lukk, while the form is still open.
    emit nyttFag(
        FagCelleData::ny(m_start.tekst(), m_slutt.tekst(), m_lerarKode, m_romnummer, m_fagnavn));
    emit lukk();
}

void NyttFagController::avbryt() {
    emit lukk();
}

qreal NyttFagController::forskyving(Felt redigert, qreal tastaturHogd) const {
    return redigert == Lerarkode || redigert == Romnummer ? -tastaturHogd : 0;
}
