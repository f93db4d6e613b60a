// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Spegelminne.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

class Lager;
class Skylager;

// Keeps the group store and the cloud store in step, so the timetable and the shared settings
// follow the user to other devices. Once started, every key the group store reports as changed
// is published to the cloud store, and when another device changes the cloud store, what is
// newer there is copied into the group store, with the copy-back switched off meanwhile so it
// does not echo. At start and whenever the cloud store moves to another folder, what changed
// locally while the mirror was away, and what the cloud store lacks, is published first; a
// joining device so gets the week, and an edit made while the service was stopped is not
// replaced by older values. Keys removed on one side stay on the other. Without a sync folder
// nothing happens.
class KvadiCloudSync : public QObject {
    Q_OBJECT
public:
    // `minnefil` keeps what the mirror last agreed on per key, across restarts.
    KvadiCloudSync(Lager &lokal, Skylager &sky, const QString &minnefil, QObject *parent = nullptr);

    // Starts mirroring, from now on whenever the cloud store is available. The prefix does not
    // restrict which keys are mirrored.
    void startWithPrefix(const QString &prefix);
    // Publishes a changed local key to the cloud store (a removed key is not published), and
    // takes what the cloud store merged it with. The value goes into the cloud store's view at
    // once, stamped now; the files are written, and the merged values taken, when the turn of
    // the event loop ends, once for all keys changed in it (a week refresh changes five).
    void updateToiCloud(const QString &nokkel);
    // Takes what is newer in the cloud store's view into the local store.
    void updateFromiCloud();

    // When a change last went out to the cloud store, and when one last came in.
    QDateTime sistSendt() const { return m_sistSendt; }
    QDateTime sistMotteke() const { return m_sistMotteke; }

signals:
    // After each copy from the cloud store.
    void KvadiCloudSyncDidUpdateToLatest();
    // sistSendt, sistMotteke or the devices seen changed.
    void statusEndra();

private:
    // Observes the local store while the cloud store is available, and stops otherwise.
    void observerLokal();
    // Publishes every local key that changed since it last agreed with the cloud store or
    // that the cloud store lacks, then takes what is newer.
    void publiserAlt();
    // Sets the keys' local values in the cloud store and writes it; the keys that went out.
    QStringList publiser(const QStringList &nøklar);
    // Sets the keys' local values in the cloud store's view; the values that went in.
    QVariantMap settISky(const QStringList &nøklar);
    // Writes the cloud store's file, and then what was agreed for `nye` and the values set
    // but not yet written; the keys written.
    QStringList skrivSendt(const QVariantMap &nye);
    // Writes what updateToiCloud set in this turn, and takes what the cloud store merged.
    void sendEndra();
    // Writes the view's values of these keys into the local store where they differ.
    void taInn(const QStringList &nøklar);

    Lager &m_lokal;
    Skylager &m_sky;
    Spegelminne m_minne;
    QMetaObject::Connection m_lokalObservasjon;
    // Set by updateToiCloud, not yet written, and the keys to take in after the write.
    QVariantMap m_usendt;
    QStringList m_endra;
    QTimer m_sending;
    bool m_starta = false;
    QDateTime m_sistSendt;
    QDateTime m_sistMotteke;
};
