#pragma once

#include "edit/Paaminningsplan.h"
#include "edit/Skrivebordsvarsel.h"

#include <QDBusConnection>
#include <QObject>
#include <QTimer>

class Tenester;

// `durmo tenar`: the background service on the session bus. It delivers the reminders on time
// with the window closed, answers the voice questions, and opens the window on a lesson's day
// when a reminder is clicked. One runs per session: the bus gives its name to one process only.
class Bakgrunnsteneste : public QObject {
    Q_OBJECT
public:
    explicit Bakgrunnsteneste(Tenester &tenester, QObject *parent = nullptr);

    // Runs until the bus goes away: 0 then, and at once when another copy runs already; 1
    // without a session bus.
    int køyr();

private:
    // Shows the window on weekday `dag` (any day for an empty one): the open window is asked
    // first, and the program is started when none answers.
    void opneVindauge(const QString &dag);

    Tenester &m_tenester;
    QDBusConnection m_buss;
    Skrivebordsvarsel m_varsel;
    Paaminningsplan m_plan;
    QTimer m_bussvakt;
};
