// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "day/Nomerke.h"

#include "model/Dag.h"
#include "model/Klokkeslett.h"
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

Nomerke::Merke Nomerke::noEllerNeste(const QList<FagCelleData> &celler, int minutt) {
    Merke no{{}, true};
    Merke neste;
    int nesteStart = 24 * 60;
    for (int i = 0; i < celler.size(); ++i) {
        const std::optional<int> start = minuttFraKlokkeslett(celler[i].timestart);
        const std::optional<int> slutt = minuttFraKlokkeslett(celler[i].timeslutt);
        if (!start || !celler[i].haldast())
            continue;
        if (*start <= minutt && slutt && minutt < *slutt) {
            no.indeksar.append(i);
        } else if (*start > minutt && *start <= nesteStart) {
            if (*start < nesteStart)
                neste.indeksar.clear();
            nesteStart = *start;
            neste.indeksar.append(i);
        }
    }
    return no.indeksar.isEmpty() ? neste : no;
}

void Nomerke::oppdater() {
    const QDateTime no = Tidskjelde::no();
    const bool erIdag = no.date().dayOfWeek() <= 5 && dagNøkkel(no) == m_dag;
    const Merke merke =
        erIdag ? noEllerNeste(m_celler, no.time().hour() * 60 + no.time().minute()) : Merke{};
    if (erIdag != m_erIdag || merke.indeksar != m_markerte || merke.erNo != m_markerteErNo) {
        m_erIdag = erIdag;
        m_markerte = merke.indeksar;
        m_markerteErNo = merke.erNo;
        emit endra();
    }
    vent();
}

// Until just after the next whole minute.
void Nomerke::vent() {
    const QTime no = Tidskjelde::no().time();
    m_tikk.start(60000 - (no.second() * 1000 + no.msec()) + 50);
}
