// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/kommandolinje/Filkommandoar.h"
#include "shell/kommandolinje/Innstillingskommandoar.h"
#include "shell/kommandolinje/Svarkommandoar.h"
#include "shell/kommandolinje/Untiskommandoar.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QList>
#include <QStringList>

#include <cstdio>
#include <functional>

class Tenester;
class UntisKlient;

// The command line: export, import and reset the week, ask the two voice questions, and link a
// WebUntis class and import its week, without a window. Exit status 0 on success, 1 on
// failure, 2 on wrong usage; messages to a person go to standard error in the interface
// language. The WebUntis commands run an event loop of their own until their answer has come.
//
// The commands are one table (kommandoar()); the help text is made from it. Options are read by
// QCommandLineParser anywhere on the line: --untis-adresse and --untis-sok-adresse for every
// command, --help and --version on their own, and a command's own options (--json,
// --skule-fra-sok) where its row names them. The handlers live in groups under
// kommandolinje/ and write through this class, which keeps what reached stdout.
class Kommandolinje {
    Q_DECLARE_TR_FUNCTIONS(Kommandolinje)
public:
    enum Status { ok = 0, feil = 1, feilBruk = 2 };

    explicit Kommandolinje(Tenester &tenester);

    // `argument` without the program name. A command whose answer could not be written to stdout
    // fails (1), with a message on stderr.
    int køyr(const QStringList &argument);
    // How `durmo vis` is used, for main(), which opens the window itself.
    static QString visBruk();

    // Writes and flushes; a failure on stdout is kept and fails the run.
    void skriv(FILE *straum, const QByteArray &tekst);
    // A line of text, without control characters but tabs and line breaks.
    void skrivLinje(FILE *straum, QString tekst);
    // Wrong usage: `melding` and the pointer to the help on stderr. Gives feilBruk.
    int feilBruken(const QString &melding);
    // The store at `sti`, or the group store, cannot be read or written. Gives feil.
    int lagerFeil(const QString &sti);
    int lagerFeil();

private:
    // One row of the table: a new command is a new row.
    struct Kommando {
        // One word, or two for a command in a group (`untis skule`).
        QString namn;
        // Its arguments as the help shows them, in the interface language.
        QString argument;
        // Called with the words after the name, options taken out.
        std::function<int(const QStringList &argument)> handsamar;
        // Its line in the help.
        QString hjelp;
        // The options it takes besides the two addresses.
        QList<const QCommandLineOption *> val = {};
    };

    int tolkOgKøyr(const QStringList &argument);

    // Every command, in the order of the help.
    QList<Kommando> kommandoar();

    int hjelp();
    int versjon();
    // Applies --untis-adresse and --untis-sok-adresse; anything but ok is the status of a usage
    // error already reported.
    int brukAdresse();
    int brukAdresse(const QCommandLineOption &val, bool (*gyldig)(const QUrl &),
                    void (UntisKlient::*bruk)(const QString &), const QString &døme);
    // The row named by the first words of `ord`, or null.
    const Kommando *finn(const QList<Kommando> &tabell, const QStringList &ord) const;
    // The words of `argument` that name an option not in `tillatne`, or give a value to an
    // option that takes none.
    QStringList framande(const QStringList &argument,
                         const QList<const QCommandLineOption *> &tillatne) const;

    Tenester &m_tenester;
    const QCommandLineOption m_hjelpVal;
    const QCommandLineOption m_versjonVal;
    const QCommandLineOption m_adresseVal;
    const QCommandLineOption m_søkeadresseVal;
    const QCommandLineOption m_fråSøkVal;
    const QCommandLineOption m_jsonVal;
    QCommandLineParser m_tolkar;
    Filkommandoar m_filer;
    Svarkommandoar m_svar;
    Innstillingskommandoar m_innstillingar;
    Untiskommandoar m_untis;
    // The errno of the first failed write to stdout, 0 while every write went through.
    int m_utFeil = 0;
};
