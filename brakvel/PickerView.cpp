// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "PickerView.h"

#include "Markering.h"
#include "PickerViewDelegat.h"

#include <QCoreApplication>

// Holds the rows of a picker as a list model, with a mark for each chosen row and a separate
// keyboard highlight. Setting the rows or the delegate lays everything out afresh inside a model
// reset, so that views read rows and marks anew together. Choosing a row updates the marks first,
// then tells the delegate, and last emits tikk; without a delegate the rows start unmarked and
// have no images.
PickerView::PickerView(QObject *parent)
    : QAbstractListModel(parent) {}

void PickerView::setCeller(const QStringList &celler) {
    beginResetModel();
    m_celler = celler;
    leggUt();
    endResetModel();
    emit cellerChanged();
}

void PickerView::setDelegat(PickerViewDelegat *delegat) {
    beginResetModel();
    m_delegat = delegat;
    leggUt();
    endResetModel();
}

void PickerView::setTag(int tag) {
    if (tag == m_tag)
        return;
    m_tag = tag;
    emit tagChanged();
}

// Lays the rows out afresh: the delegate says which are chosen (as picker 0), and the user's
// earlier choice and the highlight are forgotten.
void PickerView::leggUt() {
    m_valgt = QList<bool>(m_celler.size(), false);
    if (m_delegat) {
        for (int rad = 0; rad < m_celler.size(); ++rad)
            m_valgt[rad] = m_delegat->erCelleVald(0, rad);
    }
    if (m_valdCelle != -1) {
        m_valdCelle = -1;
        emit valdCelleChanged();
    }
    if (m_markert != -1) {
        m_markert = -1;
        emit markertChanged();
    }
}

qreal PickerView::hogd() const {
    return m_celler.size() * radhøgdPunkt + luft;
}

QString PickerView::tekst(int rad) const {
    if (rad < 0 || rad >= m_celler.size())
        return {};
    // The name itself is the key for the translation, and is shown as it stands when there is
    // none.
    return QCoreApplication::translate("PickerView", m_celler[rad].toUtf8().constData());
}

bool PickerView::erValgt(int rad) const {
    return rad >= 0 && rad < m_valgt.size() && m_valgt[rad];
}

int PickerView::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_celler.size());
}

QVariant PickerView::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case TekstRolle:
        return tekst(index.row());
    case BildeRolle:
        return m_delegat ? m_delegat->bildeForCelle(0, index.row()) : QUrl();
    case ValgtRolle:
        return m_valgt[index.row()];
    default:
        return {};
    }
}

QHash<int, QByteArray> PickerView::roleNames() const {
    return {{TekstRolle, "tekst"}, {BildeRolle, "bilde"}, {ValgtRolle, "valgt"}};
}

// The row must be in range: velg checks the new one, and leggUt clears m_valdCelle whenever the
// rows change, so the earlier one is in range too.
void PickerView::setValgt(int rad, bool valgt) {
    m_valgt[rad] = valgt;
    const QModelIndex i = index(rad);
    emit dataChanged(i, i, {ValgtRolle});
}

void PickerView::velg(int rad) {
    if (rad < 0 || rad >= m_celler.size() || rad == m_valdCelle)
        return;
    const int forrige = m_valdCelle;
    setValgt(rad, true);
    // After velg(2), velg(0) marks row 0 and then unmarks row 2.
    if (forrige != -1)
        setValgt(forrige, false);
    m_valdCelle = rad;
    emit valdCelleChanged();
    // The picker's number in a report is its tag less one.
    if (m_delegat)
        m_delegat->valdeCelle(m_tag - 1, tekst(rad));
    // For an action sheet's sub-menu, the choice has been reported and the list has let go of the
    // sub-menu by now.
    emit tikk();
}

void PickerView::flyttMarkering(int steg) {
    // With 4 rows and no highlight, a step of 1 goes to row 0 and -1 to row 3; an empty list gives
    // -1, which settMarkert ignores.
    settMarkert(flyttaMarkering(m_markert, steg, int(m_celler.size())));
}

void PickerView::settMarkert(int rad) {
    if (rad < 0 || rad >= m_celler.size() || rad == m_markert)
        return;
    m_markert = rad;
    emit markertChanged();
}
