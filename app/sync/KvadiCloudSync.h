// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class Lager;
class Skylager;

// Keeps the group store and the cloud store in step, so the timetable and the shared settings
// follow the user to other devices. Once started, every key the group store reports as changed
// is copied to the cloud store, and when another device changes the cloud store, its whole view
// is copied into the group store, with the copy-back switched off meanwhile so it does not echo.
// Keys removed on one side stay on the other. Without a sync folder nothing happens; when the
// cloud store moves to another folder, the mirror goes on there.
class KvadiCloudSync : public QObject {
    Q_OBJECT
public:
    KvadiCloudSync(Lager &lokal, Skylager &sky, QObject *parent = nullptr);

    // Starts mirroring, from now on whenever the cloud store is available; no copy is made at
    // start, nor when the store moves. The prefix does not restrict which keys are mirrored.
    void startWithPrefix(const QString &prefix);
    // Copies one changed local key to the cloud store (a removed key is not copied).
    void updateToiCloud(const QString &nokkel);
    // Copies the cloud store's view into the local store.
    void updateFromiCloud();

signals:
    // After each copy from the cloud store.
    void KvadiCloudSyncDidUpdateToLatest();

private:
    // Observes the local store while the cloud store is available, and stops otherwise.
    void observerLokal();

    Lager &m_lokal;
    Skylager &m_sky;
    QMetaObject::Connection m_lokalObservasjon;
    bool m_starta = false;
};
