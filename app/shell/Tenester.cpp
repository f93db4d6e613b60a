// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Tenester.h"

#include <QQmlEngine>

Tenester::Tenester(QObject *parent)
    : QObject(parent)
    , m_gruppe(Lager::gruppeSti())
    , m_standard(Lager::standardSti())
    , m_innstillingar(m_standard)
    , m_skjulte(m_gruppe)
    , m_untis(m_nettverk, m_innstillingar)
    , m_oppdatering(m_gruppe, m_innstillingar, m_untis)
    , m_varslingssenter(QDBusConnection::sessionBus(), Paaminningslager())
    , m_sky(QString(), QString())
    , m_spegel(m_gruppe, m_sky)
    , m_klokke(QDBusConnection::sessionBus()) {}

Tenester::~Tenester() = default;

void Tenester::følgLagerfilene() {
    if (!m_gruppevaktar)
        m_gruppevaktar = std::make_unique<Lagervaktar>(m_gruppe);
    if (!m_standardvaktar)
        m_standardvaktar = std::make_unique<Lagervaktar>(m_standard);
}

void Tenester::startSpegelen() {
    følgSkymappa();
    connect(&m_innstillingar, &Innstillingar::skyMappeEndra, this, &Tenester::følgSkymappa);
    connect(&m_innstillingar, &Innstillingar::skyEiningEndra, this, &Tenester::følgSkymappa);
    m_spegel.startWithPrefix(QString());
}

void Tenester::følgSkymappa() {
    // A folder is stored together with this device's id there; without one, nothing is mirrored.
    const QString eining = m_innstillingar.skyEining();
    m_sky.byttMappe(eining.isEmpty() ? QString() : m_innstillingar.skyMappe(), eining);
}

void Tenester::registrerForQml() {
    // Every engine gets this same object, and none of them owns it.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    qmlRegisterSingletonType<Tenester>(
        "Durmo", 1, 0, "Tenester", [this](QQmlEngine *, QJSEngine *) -> QObject * { return this; });
}
