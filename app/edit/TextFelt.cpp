// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextFelt.h"

void TextFelt::setTekst(const QString &tekst) {
    if (m_tekst == tekst)
        return;
    m_tekst = tekst;
    emit tekstEndra();
}

void TextFelt::setVerdi(const QString &verdi) {
    // Runs for an equal value too, so after setting 12: twice both verdi and forrigeVerdi are 12:.
    m_forrigeVerdi = m_verdi;
    m_verdi = verdi;
    emit verdiEndra();
    setTekst(verdi);
}
