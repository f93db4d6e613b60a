// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Tenester.h"

#include "model/Innstillingar.h"

#include <QQmlEngine>

Tenester::Tenester(QObject *parent)
    : QObject(parent)
    , m_gruppe(Lager::gruppeSti())
    , m_standard(Lager::standardSti())
    , m_skjulte(m_gruppe)
    , m_untis(m_nettverk, m_standard)
    , m_oppdatering(m_gruppe, m_standard, m_untis)
    , m_varslingssenter(QDBusConnection::sessionBus(), Paaminningslager())
    , m_sky(QString(), QString())
    , m_spegel(m_gruppe, m_sky)
    , m_klokke(m_standard) {}

Tenester::~Tenester() = default;

void Tenester::følgLagerfilene() {
    if (!m_gruppevaktar)
        m_gruppevaktar = std::make_unique<Lagervaktar>(m_gruppe);
    if (!m_standardvaktar)
        m_standardvaktar = std::make_unique<Lagervaktar>(m_standard);
}

void Tenester::startSpegelen() {
    følgSkymappa();
    connect(&m_standard, &Lager::endra, this, [this](const QString &nøkkel) {
        if (nøkkel == Innstillingar::skyMappeNøkkel || nøkkel == Innstillingar::skyEiningNøkkel)
            følgSkymappa();
    });
    m_spegel.startWithPrefix(QString());
}

void Tenester::følgSkymappa() {
    const QString mappe = Innstillingar::skyMappe(m_standard);
    // A device gets its id for the sync folder only once a folder is chosen.
    m_sky.byttMappe(mappe, mappe.isEmpty() ? QString() : Innstillingar::skyEining(m_standard));
}

void Tenester::registrerForQml() {
    // Every engine gets this same object, and none of them owns it.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    qmlRegisterSingletonType<Tenester>(
        "Durmo", 1, 0, "Tenester", [this](QQmlEngine *, QJSEngine *) -> QObject * { return this; });
}
