// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "ModalActionsheetMeny.h"

#include "PickerView.h"

// Shows entries in a picker and serves as its delegate: the picker asks it for icons and chosen
// marks, and a choice comes back as text and leaves as an index.
ModalActionsheetMeny::ModalActionsheetMeny(const QString &tittel, const QList<Celle> &celler,
                                           QObject *parent)
    : QObject(parent)
    , m_tittel(tittel)
    , m_celler(celler)
    , m_pickerView(new PickerView(this)) {
    QStringList namn;
    for (const Celle &celle : celler)
        namn << celle.namn;
    m_pickerView->setCeller(namn);
    m_pickerView->setDelegat(this);
}

ModalActionsheetMeny::~ModalActionsheetMeny() {
    // The picker is deleted later, as a child, and must not reach this object by then.
    m_pickerView->setDelegat(nullptr);
}

void ModalActionsheetMeny::valdeCelle(int, const QString &tekst) {
    for (int j = 0; j < m_celler.size(); ++j) {
        // Compared with the picker's own text, which may be translated, not with the stored name.
        if (m_pickerView->tekst(j) == tekst) {
            emit celleVald(j);
            return;
        }
    }
}

QUrl ModalActionsheetMeny::bildeForCelle(int, int rad) const {
    return rad >= 0 && rad < m_celler.size() ? m_celler[rad].ikon : QUrl();
}

bool ModalActionsheetMeny::erCelleVald(int, int rad) const {
    return rad >= 0 && rad < m_celler.size() && m_celler[rad].vald;
}
