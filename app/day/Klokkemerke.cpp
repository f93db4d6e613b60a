/*
 * Keeps a day page's marked lessons in step with the clock: every refresh computes the mark again,
 * signals a change if one of its three parts differs, and starts the single-shot timer anew for
 * the next minute.
 */
#include "Klokkemerke.h"

#include "Dagsordning.h"

#include "model/Klokke.h"

Klokkemerke::Klokkemerke(QObject *parent)
    : QObject(parent) {
    m_tikk.setSingleShot(true);
    m_tikk.setTimerType(Qt::CoarseTimer);
    connect(&m_tikk, &QTimer::timeout, this, &Klokkemerke::oppdater);
}

void Klokkemerke::sett(const QString &dag, const QList<FagCelleData> &celler) {
    m_dag = dag;
    m_celler = celler;
    oppdater();
}

void Klokkemerke::oppdater() {
    const Dagsordning::Merke merke = Dagsordning::merke(m_dag, m_celler, Klokke::no());
    if (merke.erIdag != m_erIdag || merke.indeksar != m_markerte || merke.erNo != m_markerteErNo) {
        m_erIdag = merke.erIdag;
        m_markerte = merke.indeksar;
        m_markerteErNo = merke.erNo;
        emit endra();
    }
    vent();
}

// Until just after the next whole minute.
void Klokkemerke::vent() {
    const QTime no = Klokke::no().time();
    // At 20.5 seconds past, the wait is 60000 - 20500 + 50 = 39550 ms.
    m_tikk.start(60000 - (no.second() * 1000 + no.msec()) + 50);
}
