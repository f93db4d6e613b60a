// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Intents.h"
#include "Sporsmaal.h"

#include <QCoreApplication>
#include <QString>

// What the two answers say, in the interface language: the sentence built from a response and
// the question a user asks for it. The command line, KRunner and GNOME Shell all speak these.
class Svarsetningar {
    Q_DECLARE_TR_FUNCTIONS(Svarsetningar)
public:
    static QString neste(const NextSubjectIntentResponse &svar);
    static QString slutt(const ThisClassFinishedIntentResponse &svar);

    // The phrases suggested for the two shortcuts.
    static QString nesteSpørsmål();
    static QString sluttSpørsmål();

    // The answer to the question as of now, from today's stored lessons, and the question in
    // the interface language.
    static QString svarPå(Sporsmaal spørsmål);
    static QString tekst(Sporsmaal spørsmål);
};
