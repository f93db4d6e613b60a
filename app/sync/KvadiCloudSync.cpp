// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KvadiCloudSync.h"

#include "model/Lager.h"
#include "model/Logg.h"
#include "model/Skylager.h"
#include "model/Tidskjelde.h"
#include "sync/Spegelnoklar.h"

#include <utility>

KvadiCloudSync::KvadiCloudSync(Lager &lokal, Skylager &sky, const QString &minnefil,
                               QObject *parent)
    : QObject(parent)
    , m_lokal(lokal)
    , m_sky(sky)
    , m_minne(minnefil) {
    m_sending.setSingleShot(true);
    m_sending.setInterval(0);
    connect(&m_sending, &QTimer::timeout, this, &KvadiCloudSync::sendEndra);
}

void KvadiCloudSync::startWithPrefix(const QString &) {
    if (m_starta)
        return;
    m_starta = true;
    connect(&m_sky, &Skylager::endraUtanfraa, this, &KvadiCloudSync::updateFromiCloud);
    connect(&m_sky, &Skylager::mappeBytt, this, [this] {
        observerLokal();
        publiserAlt();
    });
    observerLokal();
    publiserAlt();
}

void KvadiCloudSync::observerLokal() {
    // Dropping the old connection first means repeated calls never leave two, which would upload
    // each change twice.
    disconnect(m_lokalObservasjon);
    if (m_sky.erTilgjengeleg())
        m_lokalObservasjon =
            connect(&m_lokal, &Lager::endra, this, &KvadiCloudSync::updateToiCloud);
}

void KvadiCloudSync::publiserAlt() {
    if (!m_sky.erTilgjengeleg())
        return;
    publiser(m_lokal.nøklar());
    taInn(m_sky.alt().keys());
    emit statusEndra();
}

QStringList KvadiCloudSync::publiser(const QStringList &nøklar) {
    return skrivSendt(settISky(nøklar));
}

QVariantMap KvadiCloudSync::settISky(const QStringList &nøklar) {
    QVariantMap sendt;
    if (!m_sky.erTilgjengeleg())
        return sendt;
    for (const QString &nøkkel : nøklar) {
        const QVariant lokal = m_lokal.verdi(nøkkel);
        const QVariant sky = m_sky.verdi(nøkkel);
        if (!lokal.isValid() || lokal == sky || Spegelnoklar::avvik(nøkkel, lokal))
            continue;
        // A value the store agreed on is no edit: the store's newer value is taken instead.
        const bool kjend = m_minne.kjend(nøkkel, lokal);
        if (kjend && sky.isValid())
            continue;
        if (m_sky.set(nøkkel, lokal, kjend ? std::nullopt : m_minne.grunnlag(nøkkel)))
            sendt.insert(nøkkel, lokal);
    }
    return sendt;
}

QStringList KvadiCloudSync::skrivSendt(const QVariantMap &nye) {
    // Values set earlier in this turn are in the view too, and go out with this write.
    m_usendt.insert(nye);
    const QVariantMap sendt = std::exchange(m_usendt, {});
    if (sendt.isEmpty() || !m_sky.erTilgjengeleg())
        return {};
    // The store logs why a write failed, and tries it again.
    if (!m_sky.synkroniser())
        return {};
    if (!m_minne.set(sendt))
        Logg::linje(QStringLiteral("Ein feil oppstod: ") + m_minne.sti());
    m_sistSendt = Tidskjelde::no();
    emit statusEndra();
    return sendt.keys();
}

void KvadiCloudSync::taInn(const QStringList &nøklar) {
    if (!m_sky.erTilgjengeleg())
        return;
    QVariantMap endra;
    QVariantMap semje;
    for (const QString &nøkkel : nøklar) {
        const QVariant sky = m_sky.verdi(nøkkel);
        const QVariant lokal = m_lokal.verdi(nøkkel);
        if (!sky.isValid())
            continue;
        if (const std::optional<QString> avvik = Spegelnoklar::avvik(nøkkel, sky)) {
            Logg::linje(
                QStringLiteral("Skyverdien «%1» vart ikkje teken inn: %2").arg(nøkkel, *avvik));
            continue;
        }
        if (lokal == sky)
            semje.insert(nøkkel, sky);
        // A local edit not yet published stays until it is.
        else if (!lokal.isValid() || m_minne.kjend(nøkkel, lokal))
            endra.insert(nøkkel, sky);
    }
    m_minne.set(semje);
    if (endra.isEmpty())
        return;
    // Both values stay known until the local store has the new one, so a crash in between
    // leaves no value that looks like a local edit.
    if (!m_minne.set(endra, true)) {
        Logg::linje(QStringLiteral("Ein feil oppstod: ") + m_minne.sti());
        return;
    }
    disconnect(m_lokalObservasjon);
    // The write reads the store's file again and reports what another process (the window,
    // the command line) wrote there since; those keys are local changes and still go out.
    QStringList lokaleEndringar;
    const QMetaObject::Connection samle =
        connect(&m_lokal, &Lager::endra, this, [&](const QString &nøkkel) {
            if (!endra.contains(nøkkel))
                lokaleEndringar.append(nøkkel);
        });
    const bool skrive = m_lokal.skrivFleire(endra);
    disconnect(samle);
    observerLokal();
    if (skrive) {
        m_minne.set(endra);
        m_sistMotteke = Tidskjelde::no();
        emit statusEndra();
    } else {
        Logg::linje(QStringLiteral("Ein feil oppstod: ") + m_lokal.filsti());
    }
    for (const QString &nøkkel : std::as_const(lokaleEndringar))
        updateToiCloud(nøkkel);
}

void KvadiCloudSync::updateToiCloud(const QString &nokkel) {
    if (!m_lokal.verdi(nokkel).isValid())
        return;
    m_usendt.insert(settISky({nokkel}));
    if (!m_endra.contains(nokkel))
        m_endra.append(nokkel);
    m_sending.start();
}

void KvadiCloudSync::sendEndra() {
    m_sending.stop();
    const QStringList nøklar = std::exchange(m_endra, {});
    skrivSendt({});
    if (!nøklar.isEmpty())
        taInn(nøklar);
}

void KvadiCloudSync::updateFromiCloud() {
    // What another process wrote to the local store just now goes out before anything comes
    // in over it.
    m_lokal.lesPaaNytt();
    sendEndra();
    const QStringList nøklar = m_sky.alt().keys();
    publiser(nøklar);
    taInn(nøklar);
    emit statusEndra();
    emit KvadiCloudSyncDidUpdateToLatest();
}
