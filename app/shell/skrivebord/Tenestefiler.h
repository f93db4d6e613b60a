// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The files that start the background service `durmo tenar`: the session bus's activation
// file (it starts the service when the window or a desktop search asks for it) and the XDG
// autostart entry (it starts the service at login, so reminders fire with the window closed).
// Both name this very program, so a program that moved rewrites them.
class Tenestefiler {
public:
    // $XDG_DATA_HOME/dbus-1/services/no.durmo.Durmo.Tenar.service
    static QString aktiveringsfil();
    // $XDG_CONFIG_HOME/autostart/no.durmo.Durmo.Tenar.desktop
    static QString autostartfil();
    static QByteArray aktivering(const QString &program);
    static QByteArray autostart(const QString &program);
    // Writes both for `program` where they are missing or stale; the error texts of those that
    // could not be written.
    static QStringList skriv(const QString &program);
};
