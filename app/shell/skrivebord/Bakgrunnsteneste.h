// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "edit/paaminning/Paaminningsplan.h"
#include "edit/paaminning/Skrivebordsvarsel.h"
#include "intents/Svartenester.h"
#include "shell/skrivebord/Klokketeneste.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <memory>
#include <optional>

class Tenester;

// `durmo tenar`: the background service on the session bus. It delivers the reminders on time
// with the window closed, answers the voice questions, runs the settings mirror through the
// sync folder, and opens the window on a lesson's day when a reminder is clicked. One runs per
// session: the bus gives its name to one process only. It also runs the watch channel with
// its companion page (Klokketeneste), so a paired device is served whenever the pupil is
// logged in.
class Bakgrunnsteneste : public QObject {
    Q_OBJECT
public:
    explicit Bakgrunnsteneste(Tenester &tenester, QObject *parent = nullptr);

    // Runs until the bus goes away: 0 then, and at once when another copy runs already; 1
    // without a session bus.
    int køyr();

    // What the window does when it starts: makes the service's start files current and starts
    // the service when it does not run yet.
    static void startFråVindauget(QDBusConnection buss);

private:
    // Where a request for the window stands: none under way, the open window asked, or the
    // program started and not yet on the bus.
    enum class Vindaugsstode { ledig, ventarSvar, startar };

    // Shows the window on weekday `dag` (any day for an empty one): the open window is asked
    // first, and the program is started when none answers. Requests that come while one is
    // under way (a burst of search activations or clicks) start nothing more: the last of them
    // is sent to the window once it answers.
    void opneVindauge(const QString &dag);
    void kallVindauget(const QString &dag);
    // The request under way is over; the one that waited, if any, goes next.
    void vindaugeFerdig();

    Tenester &m_tenester;
    QDBusConnection m_buss;
    Skrivebordsvarsel m_varsel;
    Paaminningsplan m_plan;
    Svartenester m_svar;
    std::unique_ptr<Klokketeneste> m_klokke;
    Vindaugsstode m_vindaugsstode = Vindaugsstode::ledig;
    std::optional<QString> m_ventandeDag;
    QDBusServiceWatcher m_vindaugsvakt;
    // A started window that never reaches the bus does not hold requests back for ever.
    QTimer m_startfrist;
    QTimer m_bussvakt;
    // SIGTERM and SIGINT end the service between two events, never inside a change of the
    // pending file (a process killed there would leave its lock file behind).
    std::unique_ptr<QSocketNotifier> m_signalvakt;
};
