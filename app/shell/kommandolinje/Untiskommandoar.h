// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "menu/untis/WebUntisOppdatering.h"

#include "grimbrekk/Resultat.h"

#include <QCoreApplication>
#include <QStringList>

#include <optional>

class Kommandolinje;
class Tenester;

// The `untis` commands: find a school, log in to it, list its classes, link a class and import
// its week, fetch the week again, and remove the link. Each waits in an event loop of its own
// until the server has answered.
class Untiskommandoar {
    // The command line's texts, translated with the rest of it.
    Q_DECLARE_TR_FUNCTIONS(Kommandolinje)
public:
    // `fråSøkVal` is the option that names the school by a search, as the user types it.
    Untiskommandoar(Kommandolinje &ut, Tenester &tenester, QString fråSøkVal);

    int sok(const QStringList &argument);
    int skule(const QStringList &argument);
    int klassar(const QStringList &argument);
    // `søk` is the school search's text when the school is named by a search.
    int kople(const QStringList &argument, const std::optional<QString> &søk);
    int oppdater(const QStringList &argument);
    int fjern(const QStringList &argument);

private:
    // A school as the user named it: its login name, and its own server when that is known.
    struct Skuleval {
        QString skule;
        std::optional<QString> tenar;
        // What the link stores as the school's name.
        QString namn;
        // How the user names the school to `untis klassar`.
        QString argument;
    };
    using Skuleutfall = Resultat<Skuleval, int>;
    // A login name, or a pasted WebUntis address; a failure is the exit status of a message
    // already written.
    Skuleutfall skuleFrå(const QString &argument);
    // The school the search finds for `tekst` (see UntisOppslag::skuleFråSøk).
    Skuleutfall skuleFråSøk(const QString &tekst);
    // ok when a class is linked, else the status of a message already written.
    int kopling();
    int ingenKopling();
    int importFeil(const Importfeil &feil);
    void skrivLagra(const Vekeplan &plan);

    Kommandolinje &m_ut;
    Tenester &m_tenester;
    const QString m_fråSøkVal;
};
