// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Innstillingskommandoar.h"

#include "model/Innstillingar.h"
#include "model/Lager.h"
#include "shell/Kommandolinje.h"
#include "shell/Tenester.h"

// Shows and changes settings through the Innstillingar object that Tenester hands out. Without an
// argument, the folder and port commands only print the current value; with one, they store it
// first and then print the result. A store that cannot be written is reported with the standard
// store's path, apart from errors in what the user typed. The network switch ends by calling the
// port command, so both print the same line.
Innstillingskommandoar::Innstillingskommandoar(Kommandolinje &ut, Tenester &tenester)
    : m_ut(ut)
    , m_tenester(tenester) {}

int Innstillingskommandoar::sky(const QStringList &argument) {
    if (argument.size() > 1)
        return m_ut.feilBruken(tr("For mange argument."));
    if (argument.isEmpty()) {
        const QString mappe = m_tenester.innstillingar().skyMappe();
        m_ut.skrivLinje(stdout,
                        mappe.isEmpty() ? tr("Ingen synkroniseringsmappe er vald.") : mappe);
        return Kommandolinje::ok;
    }
    const Resultat<QString, Innstillingar::SkyMappeFeil> vald =
        m_tenester.innstillingar().velSkyMappe(argument.first());
    // Two kinds of failure part here: a choice that could not be stored is a store error, while
    // the other failures are reported as a folder that was not found.
    if (!vald && vald.feil() == Innstillingar::SkyMappeFeil::Lager)
        return m_ut.lagerFeil(Lager::standardSti());
    if (!vald) {
        m_ut.skrivLinje(stderr,
                        tr("Finn ikkje mappa %1. Vel ei mappe som synkroniseringsprogrammet "
                           "ditt held lik på alle einingane.")
                            .arg(argument.first()));
        return Kommandolinje::feil;
    }
    // Prints the folder velSkyMappe returned, which need not be spelled as the user typed it.
    m_ut.skrivLinje(stdout, vald.verdi());
    return Kommandolinje::ok;
}

int Innstillingskommandoar::klokke(const QStringList &argument) {
    if (argument.size() > 1)
        return m_ut.feilBruken(tr("For mange argument."));
    Innstillingar &innstillingar = m_tenester.innstillingar();
    // There is no return after a successful change: control falls through to the printing below,
    // which reads the port again and so shows the new one.
    if (!argument.isEmpty()) {
        const std::optional<quint16> port = Innstillingar::klokkePortFrå(argument.first());
        if (!port)
            return m_ut.feilBruken(
                tr("«%1» er ingen port. Vel eit tal frå 1024 til 65535.").arg(argument.first()));
        if (!innstillingar.setKlokkePort(*port))
            return m_ut.lagerFeil(Lager::standardSti());
    }
    const quint16 port = innstillingar.klokkePort();
    m_ut.skrivLinje(stdout, innstillingar.klokkeLokaltNett()
                                ? tr("Port %1, opa for lokalnettet.").arg(port)
                                : tr("Port %1, berre for denne maskina.").arg(port));
    return Kommandolinje::ok;
}

int Innstillingskommandoar::klokkeNett(const QStringList &argument) {
    // The Nynorsk words work in every language.
    const QStringList på{QStringLiteral("på"), tr("på")};
    const QStringList av{QStringLiteral("av"), tr("av")};
    // The size is tested first because first() may not be called on an empty list.
    if (argument.size() != 1 || (!på.contains(argument.first()) && !av.contains(argument.first())))
        return m_ut.feilBruken(tr("Skriv «durmo klokke nett %1» eller «durmo klokke nett %2».")
                                   .arg(på.last(), av.last()));
    // The word is known to be in one of the two lists by now, so not being in the first means off:
    // «av» passes false.
    if (!m_tenester.innstillingar().setKlokkeLokaltNett(på.contains(argument.first())))
        return m_ut.lagerFeil(Lager::standardSti());
    return klokke({});
}
