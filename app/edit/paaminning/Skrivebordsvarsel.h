// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "edit/paaminning/Varslingsforespurnad.h"

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QStringList>

#include <functional>

// Shows reminders as desktop notifications through the notification server on the session
// bus (org.freedesktop.Notifications): the title as summary, the body, the program's icon and
// desktop entry, and the sound as a "sound-file" hint when the server says it plays sounds;
// otherwise the program plays the sound itself and asks the server to stay quiet. Clicking a
// notification reports the weekday it was for.
//
// The icon goes as its theme name (app_icon), for servers that look it up, and as a file
// ("image-path"), for servers such as dunst that do not find the program's theme icon.
class Skrivebordsvarsel : public QObject {
    Q_OBJECT
public:
    explicit Skrivebordsvarsel(QDBusConnection buss, QObject *parent = nullptr);

    // Asks the server what it can do; `svar` gets its capabilities, or no value when no server
    // answers.
    void spørEigenskapar(std::function<void(std::optional<QStringList>)> svar);
    // The same on any bus, waiting at most `ventetid` ms; `svar` runs later, in `kontekst`'s
    // thread, and not at all once `kontekst` is gone.
    static void spørEigenskapar(QDBusConnection buss, int ventetid, QObject *kontekst,
                                std::function<void(std::optional<QStringList>)> svar);
    // The absolute path of the program's icon as a PNG file: the user's own theme copy (the
    // icon the pupil chose), else the one beside the program in the build folder or under the
    // install prefix; empty when none is there.
    static QString ikonfil();
    // Sends one notification, for a server with these capabilities; `svar` then hears whether
    // the server accepted it (its answer to Notify), false when it failed or did not answer.
    void vis(const Varslingsforespurnad &forespurnad, const QStringList &eigenskapar,
             std::function<void(bool)> svar = {});

signals:
    // A notification server has come onto the bus.
    void tenarKom();
    // The user clicked the notification of a reminder for weekday `dag` ("man" ... "fre").
    void opna(const QString &dag);

private slots:
    void handlingVald(uint id, const QString &handling);
    void lukka(uint id);
    void eigarSkifte(const QString &namn, const QString &gammal, const QString &ny);

private:
    QDBusConnection m_buss;
    // The weekday of each notification shown and not yet closed, by the server's id.
    QHash<uint, QString> m_dagar;
};
