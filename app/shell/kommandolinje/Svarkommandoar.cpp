// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Svarkommandoar.h"

#include "intents/NextClassHandler.h"
#include "intents/Svarsetningar.h"
#include "intents/ThisClassFinishedHandler.h"
#include "shell/Kommandolinje.h"
#include "shell/skrivebord/Bakgrunnsteneste.h"

// Answers two questions about the school day on stdout and can also run the background service.
// The two answering methods get a response from their intent handler, make both a JSON text and a
// sentence of it, and let skrivSvar pick one and set the exit status. Only the service uses the
// Tenester reference.
Svarkommandoar::Svarkommandoar(Kommandolinje &ut, Tenester &tenester)
    : m_ut(ut)
    , m_tenester(tenester) {}

int Svarkommandoar::neste(const QStringList &argument, bool json) {
    if (!argument.isEmpty())
        return m_ut.feilBruken(tr("Ukjend argument: %1").arg(argument.join(QLatin1Char(' '))));
    NextSubjectIntentResponse svar;
    // The response is read straight after this call, so the handler must call back before it
    // returns; the lambda also refers to a local variable.
    NextClassHandler().handleNextSubject({}, [&](const NextSubjectIntentResponse &s) { svar = s; });
    const bool lukka = svar.code.verdi() == IntentResponseCodeVerdi::success;
    return skrivSvar(json, lukka, svar.tilJson(), Svarsetningar::neste(svar));
}

int Svarkommandoar::slutt(const QStringList &argument, bool json) {
    if (!argument.isEmpty())
        return m_ut.feilBruken(tr("Ukjend argument: %1").arg(argument.join(QLatin1Char(' '))));
    ThisClassFinishedIntentResponse svar;
    ThisClassFinishedHandler().handleThisClassFinished(
        {}, [&](const ThisClassFinishedIntentResponse &s) { svar = s; });
    const bool lukka = svar.code.verdi() == IntentResponseCodeVerdi::success;
    return skrivSvar(json, lukka, svar.tilJson(), Svarsetningar::slutt(svar));
}

int Svarkommandoar::tenar(const QStringList &argument) {
    if (!argument.isEmpty())
        return m_ut.feilBruken(tr("For mange argument."));
    // Blocks for as long as the service runs, and its result becomes the command's exit status.
    return Bakgrunnsteneste(m_tenester).køyr();
}

int Svarkommandoar::skrivSvar(bool json, bool lukka, const QByteArray &jsonTekst,
                              const QString &setning) {
    if (json)
        m_ut.skriv(stdout, jsonTekst + '\n');
    else
        m_ut.skrivLinje(stdout, setning);
    // A failed answer is still printed, as JSON or as a sentence, so a script must look at the
    // status to tell the two apart.
    return lukka ? Kommandolinje::ok : Kommandolinje::feil;
}
