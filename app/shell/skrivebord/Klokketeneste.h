// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "day/klokke/Klokkeokt.h"
#include "day/klokke/Klokkesendar.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QTimer>

class Innstillingar;
class Lager;
class SkjulteFagMirror;

// The watch channel in the background service, so the companion page loads whenever the pupil
// is logged in: the channel and its page, the messages built from the store, and on the
// session bus the calls of the window's watch screen. The state goes out whole, as the JSON of
// Klokketilstand, in each answer and in the signal Endra.
class Klokketeneste : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "no.durmo.Durmo.Klokke")
public:
    Klokketeneste(Lager &gruppe, Innstillingar &innstillingar, SkjulteFagMirror &skjulte,
                  QObject *parent = nullptr);

    // Puts the object on the bus and starts listening.
    void start(QDBusConnection buss);
    Klokkeokt &okt() { return m_okt; }

public slots:
    QString Tilstand();
    // A fresh code, replacing the one before; the state that shows it.
    QString LagKode();
    // Forgets every paired device; false when the store could not keep that.
    bool GloymEiningar();
    // Lets the waiting device in, or turns it away; false when it no longer waits.
    bool Godta(const QString &id);
    bool Avvis(const QString &id);
    // A day page has appeared: the week summary goes out.
    void SendReferat();

signals:
    void Endra(const QString &tilstand);

private:
    Klokkeokt m_okt;
    Klokkesendar m_sendar;
    QTimer m_samla;
};
