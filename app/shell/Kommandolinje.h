#pragma once

#include <QCoreApplication>
#include <QStringList>

// The command line: export, import and reset the week and ask the two voice questions
// without a window. Exit status 0 on success, 1 on failure, 2 on wrong usage; messages to a
// person go to standard error in the interface language.
class Kommandolinje {
    Q_DECLARE_TR_FUNCTIONS(Kommandolinje)
public:
    enum Status { ok = 0, feil = 1, feilBruk = 2 };

    // `argument` without the program name.
    int køyr(const QStringList &argument);

private:
    int eksporter(const QStringList &argument);
    int importer(const QStringList &argument);
    int nullstill(const QStringList &argument);
    int neste(const QStringList &argument);
    int slutt(const QStringList &argument);
    int hjelp();
    int feilBruken(const QString &melding);
    int lagerFeil();
    static int skrivSvar(bool json, bool lukka, const QByteArray &jsonTekst,
                         const QString &setning);
    static std::optional<bool> lesJsonVal(const QStringList &argument);
};
