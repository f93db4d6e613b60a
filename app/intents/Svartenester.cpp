// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Svartenester.h"

#include "DbusSvar.h"
#include "KRunnerSvar.h"
#include "Sokjetilbydar.h"
#include "model/Appid.h"

// Creates the three answer objects with this one as their parent and merges the window requests of
// the runner and the search provider into one signal. Putting them on the bus is left to
// registrer, a separate call.
Svartenester::Svartenester(QObject *parent)
    : QObject(parent)
    , m_svar(new DbusSvar(this))
    , m_krunner(new KRunnerSvar(this))
    , m_søk(new Sokjetilbydar(this)) {
    connect(m_krunner, &KRunnerSvar::opneVindauge, this, &Svartenester::opneVindauge);
    connect(m_søk, &Sokjetilbydar::opneVindauge, this, &Svartenester::opneVindauge);
}

bool Svartenester::registrer(QDBusConnection tilkopling) {
    constexpr auto val = QDBusConnection::ExportAllSlots;
    // The chain stops at the first refused path, so later ones are not tried.
    return tilkopling.registerObject(Appid::svarstig(), m_svar, val) &&
           tilkopling.registerObject(Appid::krunnerstig(), m_krunner, val) &&
           tilkopling.registerObject(Appid::søkjestig(), m_søk, val);
}
