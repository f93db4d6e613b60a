// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Filkommandoar.h"

#include "menu/Timeplanfil.h"
#include "model/Lager.h"
#include "shell/Kommandolinje.h"
#include "shell/Tenester.h"

// Runs three commands on the pupil's timetable store: writing it out, replacing it from a file,
// and emptying it. Each method checks the argument count before it touches the store, and all the
// file work is left to Timeplanfil. What the method returns is the exit status. The object keeps
// only references, so both arguments must outlive it.
Filkommandoar::Filkommandoar(Kommandolinje &ut, Tenester &tenester)
    : m_ut(ut)
    , m_tenester(tenester) {}

int Filkommandoar::eksporter(const QStringList &argument) {
    if (argument.size() > 1)
        return m_ut.feilBruken(tr("For mange argument."));
    const Lager &gruppe = m_tenester.gruppe();
    // Checked before the export, so a store that could not be opened is reported instead of
    // written out as a timetable.
    if (!gruppe.erOpen())
        return m_ut.lagerFeil();
    if (argument.isEmpty()) {
        m_ut.skriv(stdout, Timeplanfil::eksporter(gruppe) + '\n');
        return Kommandolinje::ok;
    }
    // A value here is the error text, so the filled optional means failure and the empty one
    // success.
    if (const std::optional<QString> feilen = Timeplanfil::eksporterTil(gruppe, argument.first())) {
        m_ut.skrivLinje(stderr, tr("Kunne ikkje skrive til %1: %2").arg(argument.first(), *feilen));
        return Kommandolinje::feil;
    }
    return Kommandolinje::ok;
}

int Filkommandoar::importer(const QStringList &argument) {
    if (argument.size() != 1)
        return m_ut.feilBruken(argument.isEmpty() ? tr("Kva fil skal importerast?")
                                                  : tr("For mange argument."));
    // The file is read in full before the store is changed, so one that cannot be read leaves the
    // timetable as it was.
    const Timeplanfil::Lesing lesing = Timeplanfil::lesFil(argument.first());
    if (!lesing) {
        m_ut.skrivLinje(stderr, lesing.feil());
        return Kommandolinje::feil;
    }
    if (!Timeplanfil::importer(m_tenester.gruppe(), lesing.verdi().innhald))
        return m_ut.lagerFeil();
    // Entries left out do not make the import fail: the user gets a note and the status stays ok.
    if (const QString merknad = Timeplanfil::utelatneMelding(lesing.verdi().utelatne);
        !merknad.isEmpty())
        m_ut.skrivLinje(stdout, merknad);
    return Kommandolinje::ok;
}

int Filkommandoar::nullstill(const QStringList &argument) {
    if (!argument.isEmpty())
        return m_ut.feilBruken(tr("For mange argument."));
    return Timeplanfil::tømVeka(m_tenester.gruppe()) ? Kommandolinje::ok : m_ut.lagerFeil();
}
