// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "edit/paaminning/Paaminningsplan.h"

#include "edit/paaminning/Paaminningstekst.h"
#include "edit/paaminning/Varslingssenter.h"
#include "model/Lager.h"
#include "model/Logg.h"
#include "model/Tidskjelde.h"
#include "model/Timeplanlager.h"

namespace {
// Delivers reminders in a repeating round. sjekk asks the notification server for its
// capabilities; with an answer, lever reads the file, shows what is due and lets planlegg start
// the timer for the next round, and without one the round is tried again after a minute. A
// reminder is marked in the file only after the server has accepted it. Until then m_iFlyt holds
// its identifier, and m_umerkte keeps those accepted but not yet marked, so neither kind is shown
// twice. No wait exceeds this limit, so a changed file or clock is noticed at the next round.
constexpr qint64 lengsteVenting = 60 * 1000;
} // namespace

Paaminningsplan::Paaminningsplan(Paaminningslager lager, Skrivebordsvarsel &varsel, Lager *gruppe,
                                 QObject *parent)
    : QObject(parent)
    , m_lager(std::move(lager))
    , m_varsel(varsel)
    , m_gruppe(gruppe) {
    m_tidtakar.setSingleShot(true);
    m_tidtakar.setTimerType(Qt::PreciseTimer);
    connect(&m_tidtakar, &QTimer::timeout, this, &Paaminningsplan::sjekk);
    connect(&m_varsel, &Skrivebordsvarsel::tenarKom, this, &Paaminningsplan::sjekk);
    // Queued, so the first check runs from the event loop, after the constructor has returned.
    QMetaObject::invokeMethod(this, &Paaminningsplan::sjekk, Qt::QueuedConnection);
}

void Paaminningsplan::LastInn() {
    sjekk();
}

void Paaminningsplan::sjekk() {
    // The server's capabilities decide how the sound goes; no answer means no server, and then
    // everything waits for the next check.
    if (m_spør)
        return;
    m_spør = true;
    m_varsel.spørEigenskapar([this](std::optional<QStringList> eigenskapar) {
        m_spør = false;
        if (eigenskapar) {
            // Cleared by an answer, so each outage is logged once and not every minute.
            m_sagtUtanTenar = false;
            lever(*eigenskapar);
            return;
        }
        if (!m_sagtUtanTenar)
            Logg::linje(QStringLiteral("Ingen varslingstenar svarar; påminningane ventar."));
        m_sagtUtanTenar = true;
        ventEitMinutt();
    });
}

// Sorts the requests into due and waiting, and finds the earliest time still to come. A repeating
// one missed several times is due just once: handled up to Monday 1 June 08:00 and checked on
// Wednesday 24 June, a Monday 08:00 trigger finds 8 June, is delivered once, and comes next on 29
// June.
Paaminningsplan::Forfall
Paaminningsplan::forfalne(const QList<Paaminningslager::Ventande> &ventande, const QDateTime &no) {
    Forfall ut;
    for (const Paaminningslager::Ventande &v : ventande) {
        const QDateTime neste = v.forespurnad.trigger.nesteEtter(v.handsamaTil.toLocalTime());
        if (neste.isValid() && neste > no) {
            ut.att.append(v);
            if (!ut.neste.isValid() || neste < ut.neste)
                ut.neste = neste;
            continue;
        }
        ut.endra = true;
        if (!neste.isValid())
            continue;
        ut.forfalne.append(v.forespurnad);
        if (v.forespurnad.trigger.repeats) {
            ut.att.append({v.forespurnad, no});
            const QDateTime etter = v.forespurnad.trigger.nesteEtter(no.toLocalTime());
            if (etter.isValid() && (!ut.neste.isValid() || etter < ut.neste))
                ut.neste = etter;
        }
    }
    return ut;
}

Varslingsforespurnad
Paaminningsplan::slikDenVisast(const Varslingsforespurnad &forespurnad,
                               const std::optional<QList<FagCelleData>> &dagensFag) {
    Varslingsforespurnad vist = forespurnad;
    const std::optional<FagCelleData> fag = Varslingssenter::fagI(forespurnad);
    const QString namn = fag ? fag->fagnavn : forespurnad.title;
    // The lesson counts as held unless an equal one in the day's timetable says otherwise, so a
    // missing timetable or a lesson since changed gives the ordinary text.
    bool haldast = true;
    if (fag && dagensFag) {
        for (const FagCelleData &lagra : *dagensFag) {
            if (lagra == *fag) {
                haldast = lagra.haldast();
                break;
            }
        }
    }
    vist.body = haldast ? Paaminningstekst::snart(namn) : Paaminningstekst::avlyst(namn);
    return vist;
}

void Paaminningsplan::lever(const QStringList &eigenskapar) {
    // One instant both selects what is due and marks it handled. A match that falls while the
    // server is answering lies after it and is still delivered.
    const QDateTime no = Tidskjelde::no();
    // What was delivered before and could not be marked is marked first, and never sent again.
    for (auto it = m_umerkte.begin(); it != m_umerkte.end();)
        it = merkLevert(it->first, it->second) ? m_umerkte.erase(it) : std::next(it);

    const QList<Paaminningslager::Ventande> ventande = m_lager.les();
    const Forfall forfall = forfalne(ventande, no);
    // Requests that can never fire again leave at once; they need no server's answer.
    if (forfall.endra && forfall.forfalne.isEmpty()) {
        // Tested again on the list read under the lock, since the window may have changed it after
        // les.
        const std::optional<QString> feil = m_lager.endre([](QList<Paaminningslager::Ventande> &v) {
            return v.removeIf([](const Paaminningslager::Ventande &e) {
                return !e.neste().isValid();
            }) > 0;
        });
        if (feil)
            Logg::linje(QStringLiteral("Ein feil oppstod: ") + *feil);
    }
    if (!forfall.forfalne.isEmpty() && m_gruppe)
        m_gruppe->lesPaaNytt();
    for (const Varslingsforespurnad &f : forfall.forfalne) {
        // The file still lists these as due, so a new round would otherwise show them again.
        if (m_iFlyt.contains(f.identifier) || m_umerkte.contains(f.identifier))
            continue;
        m_iFlyt.insert(f.identifier);
        const QString dag = Varslingssenter::dagI(f);
        const std::optional<QList<FagCelleData>> dagensFag =
            m_gruppe && !dag.isEmpty() ? Timeplanlager::lesDag(*m_gruppe, dag) : std::nullopt;
        // The callback keeps f as it was read, not the copy with the new body, because merkLevert
        // looks for an equal request.
        m_varsel.vis(slikDenVisast(f, dagensFag), eigenskapar, [this, f, no](bool godteke) {
            m_iFlyt.remove(f.identifier);
            // One the server did not take stays due; the next check, within a minute, tries
            // again.
            if (!godteke)
                return;
            if (!merkLevert(f, no))
                m_umerkte.insert(f.identifier, {f, no});
        });
    }
    planlegg(forfall.neste);
}

// Moves a repeating request's handled time forward and removes any other. False only when the file
// could not be changed; a request no longer there needs no marking and gives true.
bool Paaminningsplan::merkLevert(const Varslingsforespurnad &forespurnad, const QDateTime &no) {
    const std::optional<QString> feil =
        m_lager.endre([&](QList<Paaminningslager::Ventande> &ventande) {
            for (qsizetype i = 0; i < ventande.size(); ++i) {
                // One the window replaced meanwhile is a new request and stays as it is.
                if (ventande[i].forespurnad != forespurnad)
                    continue;
                if (forespurnad.trigger.repeats)
                    ventande[i].handsamaTil = no;
                else
                    ventande.removeAt(i);
                return true;
            }
            return false;
        });
    if (feil)
        Logg::linje(QStringLiteral("Ein feil oppstod: ") + *feil);
    return !feil;
}

void Paaminningsplan::ventEitMinutt() {
    m_tidtakar.start(int(lengsteVenting));
}

void Paaminningsplan::planlegg(const QDateTime &neste) {
    qint64 venting = lengsteVenting;
    if (neste.isValid())
        venting = std::min(venting, std::max<qint64>(0, Tidskjelde::no().msecsTo(neste)));
    m_tidtakar.start(int(venting));
}
