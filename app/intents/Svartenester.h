// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDBusConnection>
#include <QObject>

class DbusSvar;
class KRunnerSvar;
class Sokjetilbydar;

// The answers on the session bus, as the background service offers them: the answer object,
// the KRunner runner and the GNOME Shell search provider, each at its path. The service owns
// the bus name; `opneVindauge` tells it that the user chose a result and wants the window.
class Svartenester : public QObject {
    Q_OBJECT
public:
    explicit Svartenester(QObject *parent = nullptr);

    // False when a path is taken already; the objects registered before it stay.
    bool registrer(QDBusConnection tilkopling);

signals:
    void opneVindauge();

private:
    DbusSvar *m_svar;
    KRunnerSvar *m_krunner;
    Sokjetilbydar *m_søk;
};
