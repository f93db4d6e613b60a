// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "edit/paaminning/Varslingsforespurnad.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The pending reminders, kept in one JSON file under the XDG data folder so they outlive the
// window, the background service and the machine. Both the window (adding) and the service
// (delivering) change it, each under a lock file and each write atomic, so neither loses the
// other's change. A file that is not JSON at all (or not a regular file, or far too large) is
// moved aside (".skadd") rather than overwritten; single entries that do not read are dropped.
class Paaminningslager {
public:
    struct Ventande {
        Varslingsforespurnad forespurnad;
        // The matches of the trigger up to this instant have been dealt with: the moment the
        // request was added, then the moment of each delivery.
        QDateTime handsamaTil;
        // When it comes next: the first match after handsamaTil, invalid when none will.
        QDateTime neste() const;
        friend bool operator==(const Ventande &, const Ventande &) = default;
    };

    explicit Paaminningslager(QString sti = standardSti());
    // $XDG_DATA_HOME/durmo/paaminningar.json
    static QString standardSti();
    QString sti() const { return m_sti; }

    // Everything pending; empty when there is no file.
    QList<Ventande> les() const;
    // Keeps `forespurnad`, dealt with up to `no`, in place of any pending one with its
    // identifier or with the identifier `erstatt`. The error text when it could not be kept.
    std::optional<QString> leggTil(const Varslingsforespurnad &forespurnad, const QDateTime &no,
                                   const QString &erstatt = {});
    // Takes the request with this identifier away; none pending is no error.
    std::optional<QString> fjern(const QString &identifier);
    // Changes the list under the lock and writes it back when `endring` returns true.
    std::optional<QString> endre(const std::function<bool(QList<Ventande> &)> &endring);

private:
    // The file's JSON: an empty object when there is no file, none when it is not JSON.
    std::optional<QJsonDocument> lesDokument() const;
    static QList<Ventande> tolk(const QJsonDocument &dokument);
    QString m_sti;
};
