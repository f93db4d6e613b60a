// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

class Innstillingar;
class Klokkeokt;
class Lager;
class SkjulteFagMirror;

// What the paired devices are sent, built from the store: a day's message whenever the day's
// lessons, the hidden lessons or "show hidden lessons" change (for each day with stored
// lessons), every such day and then the week summary when a device connects, and the summary
// when asked (a day page has appeared). Each send that reaches no device writes one line.
class Klokkesendar : public QObject {
    Q_OBJECT
public:
    Klokkesendar(Lager &gruppe, Innstillingar &innstillingar, SkjulteFagMirror &skjulte,
                 Klokkeokt &okt, QObject *parent = nullptr);

    // The day's lessons as its page shows them, when it has stored lessons.
    void sendDag(const QString &dag);
    void sendAlleDagar();
    // The week summary, written to standard output first.
    void sendReferat();

private:
    void gruppeEndra(const QString &nøkkel);

    Lager &m_gruppe;
    Innstillingar &m_innstillingar;
    SkjulteFagMirror &m_skjulte;
    Klokkeokt &m_okt;
};
