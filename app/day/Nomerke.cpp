// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "day/Nomerke.h"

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
    if (merke != m_merke) {
        m_merke = merke;
        emit endra();
    }
    // Runs whether or not the mark changed: the timer is single-shot, so a pass that skipped this
    // would stop following the clock.
    vent();
}

// Until just after the next whole minute.
void Nomerke::vent() {
    const QTime no = Tidskjelde::no().time();
    // At 30.2 seconds past, the wait is 60000 - 30200 + 50 = 29850 ms.
    m_tikk.start(60000 - (no.second() * 1000 + no.msec()) + 50);
}
