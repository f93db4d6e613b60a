// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

// A session bus of the test's own: a dbus-daemon that starts services from the activation
// folder under the test's XDG data folder and gives them the environment it was started with,
// as a desktop session's bus does.
class Testbuss {
public:
    // Starts the bus; `adresse()` is empty when it could not.
    Testbuss(const QString &aktiveringsmappe, const QProcessEnvironment &miljø);
    ~Testbuss();
    Testbuss(const Testbuss &) = delete;
    Testbuss &operator=(const Testbuss &) = delete;

    QString adresse() const { return m_adresse; }
    // A connection of the test's own to the bus, named `namn`.
    QDBusConnection kopling(const QString &namn) const;

private:
    QTemporaryDir m_mappe;
    QProcess m_demon;
    QString m_adresse;
};
