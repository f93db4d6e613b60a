// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menu/untis/Koplingsrader.h"

// Keeps two lists, schools and classes, as one flat list model: schools take the first rows and
// classes follow, so a class's row is its own index plus talSkular(). Both setters go through
// erstatt(), which tells the view which rows leave and arrive and then emits talEndra. The school
// mark is an index into the schools, so new schools clear it, while new classes leave it alone.
void Koplingsrader::settSkular(const QList<Rad> &skular) {
    m_valdSkule = -1;
    erstatt(m_skular, 0, skular);
}

void Koplingsrader::settKlassar(const QList<Rad> &klassar) {
    erstatt(m_klassar, talSkular(), klassar);
}

void Koplingsrader::erstatt(QList<Rad> &del, int fyrste, const QList<Rad> &nye) {
    if (del.isEmpty() && nye.isEmpty())
        return;
    if (!del.isEmpty()) {
        // The last row is inclusive: with 3 schools and 2 classes, clearing the classes removes
        // rows 3 to 4. An empty part must skip this, since its last row would lie before its
        // first.
        beginRemoveRows({}, fyrste, fyrste + int(del.size()) - 1);
        del.clear();
        endRemoveRows();
    }
    if (!nye.isEmpty()) {
        beginInsertRows({}, fyrste, fyrste + int(nye.size()) - 1);
        del = nye;
        endInsertRows();
    }
    emit talEndra();
}

void Koplingsrader::settValdSkule(int indeks) {
    if (indeks < -1 || indeks >= talSkular())
        indeks = -1;
    // Both the old and the new row must be repainted; -1 has no row, and an unchanged mark sends
    // nothing.
    const int førre = std::exchange(m_valdSkule, indeks);
    for (int rad : {førre, indeks}) {
        if (rad >= 0 && førre != indeks)
            emit dataChanged(index(rad), index(rad), {ValdRolle});
    }
}

int Koplingsrader::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : talSkular() + talKlassar();
}

QVariant Koplingsrader::data(const QModelIndex &indeks, int rolle) const {
    if (!checkIndex(indeks, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const bool skule = indeks.row() < talSkular();
    const Rad &rad = skule ? m_skular.at(indeks.row()) : m_klassar.at(indeks.row() - talSkular());
    switch (rolle) {
    case TittelRolle:
        return rad.tittel;
    case UndertittelRolle:
        return rad.undertittel;
    case SeksjonRolle:
        return skule ? QStringLiteral("skule") : QStringLiteral("klasse");
    case ValdRolle:
        return skule && indeks.row() == m_valdSkule;
    default:
        return {};
    }
}

QHash<int, QByteArray> Koplingsrader::roleNames() const {
    return {{TittelRolle, "tittel"},
            {UndertittelRolle, "undertittel"},
            {SeksjonRolle, "seksjon"},
            {ValdRolle, "vald"}};
}
