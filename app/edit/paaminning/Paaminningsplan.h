// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "edit/paaminning/Paaminningslager.h"
#include "edit/paaminning/Skrivebordsvarsel.h"
#include "model/FagCelleData.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QTimer>

class Lager;

// The background service's scheduler: delivers each pending reminder when the clock matches
// its trigger. One that fell due while nothing ran (the machine off or asleep, the service
// stopped) is delivered once at the next check, however many matches it missed. A delivered
// reminder that does not repeat leaves the pending file; a repeating one stays, dealt with up
// to now. While no notification server answers, nothing is delivered and nothing is dropped.
//
// A reminder counts as delivered only once the notification server has accepted it: the file
// is changed after the server's answer, so a service stopped or killed in between sends it
// again at its next start (once more at most) and never loses it.
//
// A reminder for a lesson the stored day marks as cancelled or free says so instead, in place
// of that match's reminder. Its texts are made at delivery, in the interface language then.
//
// It checks when the next reminder is due and at least once a minute, so a clock that jumped
// (after sleep, or a changed time zone) and requests added by another process are seen soon.
// On the bus it offers LastInn, which the window calls after adding a request.
class Paaminningsplan : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "no.durmo.Durmo.Paaminningar")
public:
    // With `gruppe`, a lesson's status that day is read from the group store at delivery.
    Paaminningsplan(Paaminningslager lager, Skrivebordsvarsel &varsel, Lager *gruppe = nullptr,
                    QObject *parent = nullptr);

    struct Forfall {
        // The requests to deliver now, in pending order.
        QList<Varslingsforespurnad> forfalne;
        // The pending list after delivery: a one-off request that fell due, or that can never
        // fire, has left; a repeating one that fell due is dealt with up to now.
        QList<Paaminningslager::Ventande> att;
        // Whether `att` differs from the list given.
        bool endra = false;
        // When the first of `att` falls due next (a repeating one that was just delivered at
        // its next match after now); invalid when none will.
        QDateTime neste;
    };
    // What is due among `ventande` at `no`: every request whose next match after the moment it
    // was dealt with up to has come, once however many matches it missed, a match exactly at
    // `no` included.
    static Forfall forfalne(const QList<Paaminningslager::Ventande> &ventande, const QDateTime &no);

    // The request as the notification shows it: the texts in the interface language, and for
    // a lesson that `dagensFag` (the day's stored lessons) marks as not held, the notice that
    // it is cancelled.
    static Varslingsforespurnad slikDenVisast(const Varslingsforespurnad &forespurnad,
                                              const std::optional<QList<FagCelleData>> &dagensFag);

public slots:
    // Reads the pending file again and delivers what is due.
    void LastInn();

private:
    void sjekk();
    void lever(const QStringList &eigenskapar);
    // Marks `forespurnad` as delivered at `no`: a one-off leaves the file, a repeating one is
    // dealt with up to `no`. False when the file could not be changed.
    bool merkLevert(const Varslingsforespurnad &forespurnad, const QDateTime &no);
    void planlegg(const QDateTime &neste);
    // After a failure the next check comes in a minute (or when a server comes).
    void ventEitMinutt();

    Paaminningslager m_lager;
    Skrivebordsvarsel &m_varsel;
    Lager *m_gruppe;
    // The identifiers sent to the server and not yet answered.
    QSet<QString> m_iFlyt;
    // Delivered, but the file could not yet be told: not sent again, marked at the next check.
    QHash<QString, QPair<Varslingsforespurnad, QDateTime>> m_umerkte;
    QTimer m_tidtakar;
    bool m_spør = false;
    bool m_sagtUtanTenar = false;
};
