// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Tenester.h"

#include "model/Logg.h"

#include <QQmlEngine>
#include <QStandardPaths>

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
    , m_spegel(m_gruppe, m_sky,
               QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                   QStringLiteral("/durmo/spegelminne.json"))
    , m_klokke(QDBusConnection::sessionBus()) {}

Tenester::~Tenester() = default;

void Tenester::følgLagerfilene() {
    // Each watcher is made once, so a repeated call keeps the existing ones.
    if (!m_gruppevaktar)
        m_gruppevaktar = std::make_unique<Lagervaktar>(m_gruppe);
    if (!m_standardvaktar)
        m_standardvaktar = std::make_unique<Lagervaktar>(m_standard);
}

void Tenester::startSpegelen() {
    connect(&m_innstillingar, &Innstillingar::skyMappeEndra, this, &Tenester::følgSkymappa);
    connect(&m_innstillingar, &Innstillingar::skyEiningEndra, this, &Tenester::følgSkymappa);
    // Another machine writes under this device's id (a copied configuration folder): this one
    // takes a new id, and the store follows it there once the current read is done.
    connect(
        &m_sky, &Skylager::einingaErTeken, this,
        [this] {
            if (!m_innstillingar.setSkyEining(Skylager::nyEining()))
                Logg::linje(QStringLiteral("Ein feil oppstod: ") + m_innstillingar.filsti());
        },
        Qt::QueuedConnection);
    // The menu of the window shows what the mirror last did.
    connect(&m_spegel, &KvadiCloudSync::statusEndra, this, [this] {
        const Innstillingar::SkyStatus før = m_innstillingar.skyStatus();
        const auto elles = [](const QDateTime &no, const QDateTime &då) {
            return no.isValid() ? no : då;
        };
        m_innstillingar.setSkyStatus({elles(m_spegel.sistSendt(), før.sendt),
                                      elles(m_spegel.sistMotteke(), før.motteke),
                                      m_sky.einingar()});
    });
    følgSkymappa();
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
