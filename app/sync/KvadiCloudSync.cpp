// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KvadiCloudSync.h"

#include "model/Lager.h"
#include "model/Logg.h"
#include "model/Skylager.h"

KvadiCloudSync::KvadiCloudSync(Lager &lokal, Skylager &sky, QObject *parent)
    : QObject(parent)
    , m_lokal(lokal)
    , m_sky(sky) {}

void KvadiCloudSync::startWithPrefix(const QString &) {
    if (m_starta)
        return;
    m_starta = true;
    connect(&m_sky, &Skylager::endraUtanfraa, this, &KvadiCloudSync::updateFromiCloud);
    connect(&m_sky, &Skylager::mappeBytt, this, &KvadiCloudSync::observerLokal);
    observerLokal();
}

void KvadiCloudSync::observerLokal() {
    disconnect(m_lokalObservasjon);
    if (m_sky.erTilgjengeleg())
        m_lokalObservasjon =
            connect(&m_lokal, &Lager::endra, this, &KvadiCloudSync::updateToiCloud);
}

void KvadiCloudSync::updateToiCloud(const QString &nokkel) {
    const QVariant verdi = m_lokal.verdi(nokkel);
    if (!verdi.isValid())
        return;
    m_sky.set(nokkel, verdi);
    if (!m_sky.synkroniser())
        Logg::linje(QStringLiteral("Ein feil oppstod: ") + m_sky.eigaFil());
}

void KvadiCloudSync::updateFromiCloud() {
    const QVariantMap alt = m_sky.alt();
    disconnect(m_lokalObservasjon);
    QVariantMap endra;
    for (auto it = alt.cbegin(); it != alt.cend(); ++it) {
        if (m_lokal.verdi(it.key()) != it.value())
            endra.insert(it.key(), it.value());
    }
    // The write reads the store's file again and reports what another process (the window,
    // the command line) wrote there since; those keys are local changes and still go out.
    QStringList lokaleEndringar;
    const QMetaObject::Connection samle =
        connect(&m_lokal, &Lager::endra, this, [&](const QString &nøkkel) {
            if (!endra.contains(nøkkel))
                lokaleEndringar.append(nøkkel);
        });
    if (!endra.isEmpty() && !m_lokal.skrivFleire(endra))
        Logg::linje(QStringLiteral("Ein feil oppstod: ") + m_lokal.filsti());
    disconnect(samle);
    observerLokal();
    for (const QString &nøkkel : std::as_const(lokaleEndringar))
        updateToiCloud(nøkkel);
    emit KvadiCloudSyncDidUpdateToLatest();
}
