#pragma once

#include "menu/WebUntisOppdatering.h"

#include <QCoreApplication>
#include <QStringList>

class Tenester;

// The command line: export, import and reset the week, ask the two voice questions, and link a
// WebUntis class and import its week, without a window. Exit status 0 on success, 1 on
// failure, 2 on wrong usage; messages to a person go to standard error in the interface
// language. The WebUntis commands run an event loop of their own until their answer has come.
class Kommandolinje {
    Q_DECLARE_TR_FUNCTIONS(Kommandolinje)
public:
    enum Status { ok = 0, feil = 1, feilBruk = 2 };

    explicit Kommandolinje(Tenester &tenester);

    // `argument` without the program name.
    int køyr(const QStringList &argument);

private:
    int eksporter(const QStringList &argument);
    int importer(const QStringList &argument);
    int nullstill(const QStringList &argument);
    int neste(const QStringList &argument);
    int slutt(const QStringList &argument);
    int untis(const QStringList &argument);
    int untisSkule(const QStringList &argument);
    int untisKlassar(const QStringList &argument);
    int untisKople(const QStringList &argument);
    int untisOppdater(const QStringList &argument);
    int untisFjern(const QStringList &argument);
    int hjelp();
    int feilBruken(const QString &melding);
    int lagerFeil(const QString &sti);
    int lagerFeil();
    int ingenKopling();
    int importFeil(const Importfeil &feil);
    static void skrivLagra(const Vekeplan &plan);
    // Takes the global options out of `argument` and applies them; anything but ok is the
    // status of a usage error already reported.
    int lesGlobaleVal(QStringList &argument);
    static int skrivSvar(bool json, bool lukka, const QByteArray &jsonTekst,
                         const QString &setning);
    static std::optional<bool> lesJsonVal(const QStringList &argument);

    Tenester &m_tenester;
};
