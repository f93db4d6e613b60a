// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DagvalRader.h"

// Serves titles and images to QML from two lists that share the row number. sett replaces both
// inside one model reset, so views reload everything and never see new titles beside old images.
DagvalRader::DagvalRader(QObject *parent)
    : QAbstractListModel(parent) {}

int DagvalRader::rowCount(const QModelIndex &parent) const {
    // The list is flat, so a row has no children.
    return parent.isValid() ? 0 : int(m_titlar.size());
}

QVariant DagvalRader::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case TittelRolle:
        return m_titlar.at(index.row());
    case BildeRolle:
        // Unlike at, value accepts a row past the end of the shorter list.
        return m_bilder.value(index.row());
    default:
        return {};
    }
}

QHash<int, QByteArray> DagvalRader::roleNames() const {
    return {{TittelRolle, "tittel"}, {BildeRolle, "bilde"}};
}

void DagvalRader::sett(const QStringList &titlar, const QStringList &bilder) {
    beginResetModel();
    m_titlar = titlar;
    m_bilder = bilder;
    endResetModel();
}
