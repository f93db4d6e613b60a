// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/skrivebord/Klokketeneste.h"

#include "model/Appid.h"

// Carries calls from the session bus to the watch session: the slots hand each call to m_okt or
// m_sendar, and the state travels back as JSON text. A change in m_okt only starts m_samla, and
// the timer's timeout emits Endra with the state as it is then. Nothing is reachable on the bus
// until start() has registered the object.
Klokketeneste::Klokketeneste(Lager &gruppe, Innstillingar &innstillingar, SkjulteFagMirror &skjulte,
                             QObject *parent)
    : QObject(parent)
    , m_okt(innstillingar)
    , m_sendar(gruppe, innstillingar, skjulte, m_okt) {
    // A pairing changes the code and the devices one after the other; the screen hears both
    // at once.
    m_samla.setSingleShot(true);
    // Zero waits only for the event loop to come round, and a new start() restarts a pending
    // timer, so several changes in one turn give one signal.
    m_samla.setInterval(0);
    connect(&m_okt, &Klokkeokt::tilstandEndra, &m_samla, qOverload<>(&QTimer::start));
    connect(&m_samla, &QTimer::timeout, this, [this] { emit Endra(Tilstand()); });
}

void Klokketeneste::start(QDBusConnection buss) {
    buss.registerObject(Appid::klokkestig(), this,
                        QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals);
    m_okt.aktiver();
}

QString Klokketeneste::Tilstand() {
    return QString::fromUtf8(m_okt.tilstand().koda());
}

QString Klokketeneste::LagKode() {
    m_okt.paring()->lagKode();
    return Tilstand();
}

bool Klokketeneste::GloymEiningar() {
    return m_okt.paring()->gloymEiningar();
}

bool Klokketeneste::Godta(const QString &id) {
    return m_okt.godta(id);
}

bool Klokketeneste::Avvis(const QString &id) {
    return m_okt.avvisEining(id);
}

void Klokketeneste::SendReferat() {
    m_sendar.sendReferat();
}
