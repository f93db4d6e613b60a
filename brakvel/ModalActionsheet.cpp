// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "ModalActionsheet.h"

#include "Markering.h"
#include "ModalActionsheetMeny.h"

// Keeps an action sheet's rows as a list model and turns a chosen row into a signal or an open
// sub-menu. A choice in the sub-menu comes back as an index, is written into the row and then
// reported, after which the sub-menu is closed. The rows are the model's own copy, so choices
// recorded here don't change the list it was made from.
ModalActionsheet::ModalActionsheet(const QList<ActionsheetAction> &celler, int cellehøgd,
                                   QObject *parent)
    : QAbstractListModel(parent)
    , m_celler(celler)
    , m_cellehøgd(cellehøgd) {}

qreal ModalActionsheet::hogd() const {
    return m_celler.size() * m_cellehøgd + luft;
}

int ModalActionsheet::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_celler.size());
}

QVariant ModalActionsheet::data(const QModelIndex &index, int role) const {
    // Past this check the row is known to be inside m_celler, so it can be indexed directly.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ActionsheetAction &celle = m_celler[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case TekstRolle:
        return celle.tekst;
    case BildeRolle:
        return celle.bilde;
    case MenytekstRolle:
        return celle.menytekstEllerTom();
    case ErMenyRolle:
        return celle.erMeny;
    case OydeleggjandeRolle:
        return celle.erOydeleggjande;
    default:
        return {};
    }
}

QHash<int, QByteArray> ModalActionsheet::roleNames() const {
    return {{TekstRolle, "tekst"},
            {BildeRolle, "bilde"},
            {MenytekstRolle, "menytekst"},
            {ErMenyRolle, "erMeny"},
            {OydeleggjandeRolle, "oydeleggjande"}};
}

void ModalActionsheet::velRad(int rad) {
    if (!erRad(rad))
        return;
    const ActionsheetAction &celle = m_celler[rad];
    // A row that has an action is reported even if it is also marked as a menu; a row with neither
    // does nothing.
    if (celle.action)
        emit celleVartVald(rad);
    else if (celle.erMeny)
        opneMeny(rad);
}

// The sub-menus stay children of the list until it goes, so that a view still sliding one
// out never finds it gone.
void ModalActionsheet::opneMeny(int rad) {
    if (m_meny)
        return;
    if (m_valdMeny != rad) {
        m_valdMeny = rad;
        emit valdMenyChanged();
    }
    QList<ModalActionsheetMeny::Celle> celler;
    for (const Menycelle &celle : m_celler[rad].menyceller)
        celler.append({celle.namn, celle.vald, celle.ikon});
    m_meny = new ModalActionsheetMeny(m_celler[rad].tekst, celler, this);
    // The choice is recorded and reported while the sub-menu is still open; m_valdMeny tells which
    // row it belongs to.
    connect(m_meny, &ModalActionsheetMeny::celleVald, this, [this](int idx) {
        menycelleVald(idx);
        lukkMeny();
    });
    emit menyChanged();
}

void ModalActionsheet::endreVal(int i, int til) {
    if (!erRad(i) || til < 0 || til >= m_celler[i].menyceller.size())
        return;
    ActionsheetAction &celle = m_celler[i];
    celle.menytekst = celle.menyceller[til].namn;
    for (int j = 0; j < celle.menyceller.size(); ++j)
        celle.menyceller[j].vald = j == til;
    // Only the row's text is announced, as no role exposes which entry is chosen; a sub-menu
    // opened later reads that from the row.
    const QModelIndex rad = index(i);
    emit dataChanged(rad, rad, {MenytekstRolle});
}

void ModalActionsheet::menycelleVald(int idx) {
    if (!erRad(m_valdMeny) || idx < 0 || idx >= m_celler[m_valdMeny].menyceller.size())
        return;
    endreVal(m_valdMeny, idx);
    emit menyVartVald(m_valdMeny, idx);
}

void ModalActionsheet::lukkMeny() {
    if (!m_meny)
        return;
    m_meny = nullptr;
    emit menyChanged();
}

void ModalActionsheet::flyttMarkering(int steg) {
    // The cancel button counts as one place more: with 3 rows the places are 0 to 3, and 5 steps
    // down from 2 stop at 3.
    settMarkert(flyttaMarkering(m_markert, steg, int(m_celler.size()) + 1));
}

void ModalActionsheet::settMarkert(int plass) {
    if (plass < 0 || plass > m_celler.size() || plass == m_markert)
        return;
    m_markert = plass;
    emit markertChanged();
}
