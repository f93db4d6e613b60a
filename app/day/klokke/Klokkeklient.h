// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "day/klokke/Klokketilstand.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <functional>

class QDBusMessage;
class QDBusPendingCall;

// The window's way to the watch channel, which the background service runs: it follows the
// channel's state and asks the service to make a code, forget the devices or send the week.
// Every call is asynchronous, so a service that is slow to answer never holds the window; a
// call that finds no service has the bus start it.
class Klokkeklient : public QObject {
    Q_OBJECT
public:
    explicit Klokkeklient(QDBusConnection buss, QObject *parent = nullptr);

    // Starts following the service's state: its signal, and its coming and going on the bus.
    void følg();
    // Whether the service has answered, and what it said last.
    bool svarar() const { return m_svarar; }
    const Klokketilstand &tilstand() const { return m_tilstand; }

    void lagKode();
    // `ferdig` hears whether the devices are forgotten.
    void gloymEiningar(const std::function<void(bool)> &ferdig);
    // The pupil's answer to a device waiting to pair; the state shows the outcome.
    void godta(const QString &id);
    void avvis(const QString &id);
    // A day page has appeared; without a service nothing is sent.
    void sendReferat();

signals:
    void endra();

private slots:
    void tilstandKom(const QString &json);
    void eigarEndra(const QString &namn, const QString &før, const QString &no);

private:
    QDBusMessage kall(const QString &metode) const;
    // Sends `kall` and hands the answer to `svar`; an error there means no service.
    void send(const QDBusMessage &kall, const std::function<void(const QDBusMessage &)> &svar);
    void hent();

    QDBusConnection m_buss;
    bool m_følgjer = false;
    bool m_svarar = false;
    Klokketilstand m_tilstand;
};
