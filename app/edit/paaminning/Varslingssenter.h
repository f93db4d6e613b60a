// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "edit/paaminning/Paaminningslager.h"
#include "edit/paaminning/Varslingsforespurnad.h"
#include "model/FagCelleData.h"
#include "model/Paaminningsmerke.h"

#include <QDBusConnection>
#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <tuple>

// The window's side of the notification service. The background service `durmo tenar` owns the
// pending requests and delivers them on time, also when the window is closed; the window reads
// and changes them through the pending file under its lock, and wakes the service after each
// change so it plans again. The file is followed, so what the service delivers leaves the
// window's lists and cards too. Notifications count as allowed when a notification server on
// the session bus says what it can do.
class Varslingssenter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the process's services")
public:
    Varslingssenter(QDBusConnection buss, Paaminningslager lager, QObject *parent = nullptr);

    // The error text when the request could not be kept, else none. It takes the place of a
    // pending one with its identifier, or with `erstatt` (the same lesson's reminder as it was
    // before the lesson changed). A service that cannot be woken is no error: the request
    // waits for its next start.
    std::optional<QString> add(const Varslingsforespurnad &forespurnad,
                               const QString &erstatt = {});
    // Takes a pending request away; the error text when the file could not be changed.
    std::optional<QString> fjern(const QString &identifier);

    // Everything pending, in the order it was added.
    QList<Paaminningslager::Ventande> ventande() const { return m_lager.les(); }
    // The pending reminder of a lesson on weekday `dag`, found by lesson identity.
    std::optional<Paaminningslager::Ventande> ventandeFor(const FagCelleData &fag,
                                                          const QString &dag) const;
    // The lesson and the weekday key a request was made for, when it names them.
    static std::optional<FagCelleData> fagI(const Varslingsforespurnad &forespurnad);
    static QString dagI(const Varslingsforespurnad &forespurnad);

    // The pending reminders as the day cards show them.
    Paaminningsmerke &merke() { return m_merke; }

    // Answers once, later, whether a notification server answers on the session bus.
    void spørOmLøyve(std::function<void(bool)> svar);
    // Answers once, later, with the server's capabilities, or no value when none answers.
    void spørEigenskapar(std::function<void(std::optional<QStringList>)> svar);

    // Asks the background service to read the pending file again; the bus starts it through
    // its activation file when it does not run.
    void vekkTenesta();

    // Reads the pending file again; also when the interface language changed, for the names of
    // the weekdays.
    void lesPaaNytt();

signals:
    // The pending requests changed, here or in another process.
    void endra();

private:
    void følgFila();

    QDBusConnection m_buss;
    Paaminningslager m_lager;
    Paaminningsmerke m_merke;
    QFileSystemWatcher m_vaktar;
    // Gathers the watcher's reports of one write into one reading.
    QTimer m_samlar;
    // The file as last seen: whether it is there, its times and its size.
    std::tuple<bool, QDateTime, qint64, QDateTime> m_sett;
};
