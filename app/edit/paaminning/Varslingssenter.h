// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "edit/paaminning/Paaminningslager.h"
#include "edit/paaminning/Varslingsforespurnad.h"

#include <QDBusConnection>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

// The window's side of the notification service. Adding a request keeps it in the pending
// file (in place of one with its identifier) and wakes the background service `durmo tenar`,
// which delivers it on time as a desktop notification, also when the window is closed.
// Notifications count as allowed when a notification server on the session bus says what it can
// do.
class Varslingssenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the process's services")
public:
    Varslingssenter(QDBusConnection buss, Paaminningslager lager, QObject *parent = nullptr);

    // The error text when the request could not be kept, else none. A service that cannot be
    // woken is no error: the request waits for its next start.
    std::optional<QString> add(const Varslingsforespurnad &forespurnad);

    // Answers once, later, whether a notification server answers on the session bus.
    void spørOmLøyve(std::function<void(bool)> svar);

    // Asks the background service to read the pending file again; the bus starts it through
    // its activation file when it does not run.
    void vekkTenesta();

private:
    QDBusConnection m_buss;
    Paaminningslager m_lager;
};
