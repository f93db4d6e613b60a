// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/Paaminningsmerke.h"

QString Paaminningsmerke::nøkkel(const QString &dag, const FagCelleData &fag) {
    // Lesson equality compares texts under canonical equivalence: the key does so too.
    return QStringList{dag, fag.id.value_or(QString()), fag.unik.value_or(QString()), fag.fagnavn}
        .join(QChar(0))
        .normalized(QString::NormalizationForm_C);
}

void Paaminningsmerke::sett(const QList<Merke> &merke) {
    QHash<QString, QString> ny;
    for (const Merke &m : merke)
        ny.insert(nøkkel(m.dag, m.fag), m.tidspunkt);
    if (ny == m_tidspunkt)
        return;
    m_tidspunkt = std::move(ny);
    emit endra();
}

QString Paaminningsmerke::tidspunkt(const QString &dag, const FagCelleData &fag) const {
    return m_tidspunkt.value(nøkkel(dag, fag));
}
