// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "day/Nomerke.h"

#include "Dagsordning.h"

#include "model/Tidskjelde.h"

Nomerke::Nomerke(QObject *parent)
    : QObject(parent) {
    m_tikk.setSingleShot(true);
    m_tikk.setTimerType(Qt::CoarseTimer);
    connect(&m_tikk, &QTimer::timeout, this, &Nomerke::oppdater);
}

void Nomerke::sett(const QString &dag, const QList<FagCelleData> &celler) {
    m_dag = dag;
    m_celler = celler;
    oppdater();
}

void Nomerke::oppdater() {
    const Dagsordning::Merke merke = Dagsordning::merke(m_dag, m_celler, Tidskjelde::no());
    if (merke.erIdag != m_erIdag || merke.indeksar != m_markerte || merke.erNo != m_markerteErNo ||
        merke.ferdige != m_ferdige) {
        m_erIdag = merke.erIdag;
        m_markerte = merke.indeksar;
        m_markerteErNo = merke.erNo;
        m_ferdige = merke.ferdige;
        emit endra();
    }
    vent();
}

// Until just after the next whole minute.
void Nomerke::vent() {
    const QTime no = Tidskjelde::no().time();
    m_tikk.start(60000 - (no.second() * 1000 + no.msec()) + 50);
}
