// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Svarsetningar.h"

#include "NextClassHandler.h"
#include "ThisClassFinishedHandler.h"

// Puts the answers and the questions into translated sentences. svarPå() runs the handler for a
// question, whose completion passes the response to neste() or slutt(); tekst() gives the wording
// of the same question.
QString Svarsetningar::neste(const NextSubjectIntentResponse &svar) {
    if (svar.code.verdi() == IntentResponseCodeVerdi::success && svar.nextSubject && svar.startTime)
        return tr("Neste fag er %1 klokka %2.").arg(*svar.nextSubject, *svar.startTime);
    return tr("Det er ikkje noko neste fag i dag.");
}

QString Svarsetningar::slutt(const ThisClassFinishedIntentResponse &svar) {
    // The fields are checked besides the code because reading an unset optional is undefined. One
    // arg() call with both values leaves a "%2" in a subject name as it is.
    if (svar.code.verdi() == IntentResponseCodeVerdi::success && svar.subject && svar.endTime)
        return tr("%1 er ferdig klokka %2.").arg(*svar.subject, *svar.endTime);
    return tr("Ingen time har byrja i dag.");
}

// Untranslated, this simplifies to "kva er neste fag", which tolkSpørsmål() recognises.
QString Svarsetningar::nesteSpørsmål() {
    return tr("Kva er neste fag?");
}

QString Svarsetningar::sluttSpørsmål() {
    return tr("Når er timen ferdig?");
}

QString Svarsetningar::svarPå(Sporsmaal spørsmål) {
    // Filled by the completion through a reference; it would stay empty if the handler returned
    // first.
    QString setning;
    if (spørsmål == Sporsmaal::nesteFag)
        NextClassHandler().handleNextSubject(
            {}, [&](const NextSubjectIntentResponse &svar) { setning = neste(svar); });
    else
        ThisClassFinishedHandler().handleThisClassFinished(
            {}, [&](const ThisClassFinishedIntentResponse &svar) { setning = slutt(svar); });
    return setning;
}

QString Svarsetningar::tekst(Sporsmaal spørsmål) {
    return spørsmål == Sporsmaal::nesteFag ? nesteSpørsmål() : sluttSpørsmål();
}
