// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "edit/paaminning/Paaminningsplan.h"

#include "model/Logg.h"
#include "model/Tidskjelde.h"

namespace {
constexpr qint64 lengsteVenting = 60 * 1000;
} // namespace

Paaminningsplan::Paaminningsplan(Paaminningslager lager, Skrivebordsvarsel &varsel, QObject *parent)
    : QObject(parent)
    , m_lager(std::move(lager))
    , m_varsel(varsel) {
    m_tidtakar.setSingleShot(true);
    m_tidtakar.setTimerType(Qt::PreciseTimer);
    connect(&m_tidtakar, &QTimer::timeout, this, &Paaminningsplan::sjekk);
    connect(&m_varsel, &Skrivebordsvarsel::tenarKom, this, &Paaminningsplan::sjekk);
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

void Paaminningsplan::lever(const QStringList &eigenskapar) {
    const QDateTime no = Tidskjelde::no();
    Forfall forfall;
    const std::optional<QString> feil =
        m_lager.endre([&](QList<Paaminningslager::Ventande> &ventande) {
            forfall = forfalne(ventande, no);
            ventande = forfall.att;
            return forfall.endra;
        });
    if (feil) {
        // Delivering what could not be marked as delivered would repeat it at every check.
        Logg::linje(QStringLiteral("Ein feil oppstod: ") + *feil);
        ventEitMinutt();
        return;
    }
    for (const Varslingsforespurnad &f : std::as_const(forfall.forfalne))
        m_varsel.vis(f, eigenskapar);
    planlegg(forfall.neste);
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
