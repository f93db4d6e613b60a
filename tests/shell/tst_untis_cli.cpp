// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DurmoKoyring.h"
#include "TestMiljo.h"
#include "UntisTestTenar.h"
#include "Vekesvar.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTest>

#include <memory>

using Endepunkt = UntisTestTenar::Endepunkt;
using Svarmaate = UntisTestTenar::Svarmåte;

namespace {

// The double quotes belong to the value. The tests expect them both in what `untis skule` prints
// and in the stored link, so a command that strips them fails here.
const QByteArray skuleId = QByteArrayLiteral("\"w4VsIHZpZGFyZWfDpWFuZGU=\"");
// The capital letters matter: the server knows the school by this spelling, while the stored link
// is expected to hold the name in lower case.
const QString skule = QStringLiteral("Ål Vidaregåande");

// A week typed by hand: Monday and Friday.
const QByteArray handlaga = R"({
 "man":[{"unik":"H1","id":"H1","timestart":"07:00","timeslutt":"07:45","lerarkode":"XX","romnummer":"R1","fagnavn":"Handlaga"}],
 "fre":[{"unik":"H2","id":"H2","timestart":"12:00","timeslutt":"12:45","lerarkode":"YY","romnummer":"R2","fagnavn":"Fredagsfag"}]})";

// Subject names of one day, in stored order. A day that is missing gives an empty list, so a
// comparison with expected names fails instead of crashing.
QStringList fagnamn(const QJsonObject &veke, const QString &dag) {
    QStringList namn;
    for (const QJsonValue &fag : veke.value(dag).toArray())
        namn.append(fag.toObject().value("fagnavn").toString());
    return namn;
}

} // namespace

// Lets the data-driven tests carry these two types in table columns, through addColumn and QFETCH.
Q_DECLARE_METATYPE(Endepunkt)
Q_DECLARE_METATYPE(Svarmaate)

// `durmo untis ...` in processes of their own against a WebUntis test server on 127.0.0.1.
class TstUntisCli : public QObject {
    Q_OBJECT
    std::unique_ptr<TestMiljo> m_miljø;
    std::unique_ptr<UntisTestTenar> m_tenar;

    // Runs the program with the clock held at Wednesday 29 January 2020, 10:00. The week that gets
    // fetched is therefore 27 to 31 January, and the dates in the test timetables must lie within
    // it.
    Koyringsresultat køyr(const QStringList &argument) {
        return koyrDurmo(QStringLiteral(DURMO), *m_miljø, argument, "2020-01-29T10:00:00");
    }
    // The command with the test server's address before it.
    Koyringsresultat untis(const QStringList &argument) {
        // The address goes before the subcommand here. adressaKanStaaSist and adressaKanStaaMidtI
        // cover the other positions and therefore call køyr directly.
        return køyr(QStringList{"--untis-adresse", m_tenar->basisadresse().toString(), "untis"} +
                    argument);
    }
    // Holds the stored lessons. Tests compare its bytes before and after a command to show that
    // nothing was written.
    QString gruppeFil() const { return m_miljø->konfigMappe() + "/durmo/group.durmo.ini"; }
    // Holds the link, under the key Untiskonto, and the configured server address.
    QString standardFil() const { return m_miljø->konfigMappe() + "/durmo/durmo.ini"; }
    // Reads the week back through the program itself. A failed export gives an empty object, so
    // callers must check for names or keys they expect and not merely loop over the days.
    QJsonObject eksporter() {
        const Koyringsresultat r = køyr({"eksporter"});
        return r.status == 0 ? QJsonDocument::fromJson(r.ut).object() : QJsonObject();
    }
    // Checks only that the key exists; lagraKopling reads what is in it.
    bool harKopling() const {
        return QSettings(standardFil(), QSettings::IniFormat).contains("Untiskonto");
    }
    // Puts known lessons in the store through the program's own import. A failed check in here
    // marks the test as failed but returns only from this helper, so the calling test goes on.
    void importerHandlaga() {
        const QString fil = m_miljø->sti("handlaga.json");
        QFile ut(fil);
        QVERIFY(ut.open(QIODevice::WriteOnly));
        ut.write(handlaga);
        // Closing writes out the buffered data before another process opens the file.
        ut.close();
        QCOMPARE(køyr({"importer", fil}).status, 0);
    }
    // Run without --untis-adresse: the configured server is one that never answers, so only a
    // school's own server can.
    Koyringsresultat utanAdresse(const QStringList &argument,
                                 const QByteArray &klokke = "2020-01-29T10:00:00") {
        QDir().mkpath(m_miljø->konfigMappe() + "/durmo");
        // The QSettings object is a temporary that is destroyed at the end of the statement, which
        // writes the value to disk before the program starts and reads it.
        QSettings(standardFil(), QSettings::IniFormat)
            .setValue("untisAdresse", QStringLiteral("http://127.0.0.1:1"));
        return koyrDurmo(QStringLiteral(DURMO), *m_miljø, argument, klokke);
    }
    // Sends only the school search to the test server. Together with utanAdresse this leaves the
    // timetable server unreachable unless the search result supplies one. The list ends with
    // "untis", so callers append just the subcommand.
    QStringList søk() const {
        return {"--untis-sok-adresse", m_tenar->søkeadresse().toString(), "untis"};
    }
    // The link is JSON text inside a single ini value. With no link the result is an empty object,
    // and comparisons of its fields with expected values fail.
    QJsonObject lagraKopling() const {
        return QJsonDocument::fromJson(
                   QSettings(standardFil(), QSettings::IniFormat).value("Untiskonto").toByteArray())
            .object();
    }
    // The names are picked for how they match: "vidaregåande" is in two of them, the letter "e" in
    // all three, and "Oslo" in none.
    void leggTilSøkeskular() {
        m_tenar->leggTilSøkeskule("Ål vidaregåande skule", "3570 Ål, Torget 1", "aal-vgs");
        m_tenar->leggTilSøkeskule("Ålesund vidaregåande skule", "6002 Ålesund", "alesund-vgs");
        m_tenar->leggTilSøkeskule("Bergen katedralskole", "5003 Bergen", "bks", false);
    }

private slots:
    // Qt Test runs this before each test function and each data row, so no link, lesson or request
    // carries over from one to the next. The server starts with one school and the classes 31 and
    // 32, each with its own week.
    void init() {
        m_miljø = std::make_unique<TestMiljo>();
        m_tenar = std::make_unique<UntisTestTenar>();
        // If the server could not start, a failure here keeps the test function from running
        // against nothing.
        QVERIFY2(m_tenar->erKlar(), qPrintable(m_tenar->feil()));
        m_tenar->leggTilSkule(skule, skuleId);
        m_tenar->setKlasseliste(Vekesvar::klassar());
        m_tenar->setTimeplan(31, Vekesvar::veke31());
        m_tenar->setTimeplan(32, Vekesvar::veke32());
    }
    void cleanup() {
        // The deviations the server has noted fail the test even when its own checks passed. They
        // must be read before the server is destroyed. On failure the function returns here, and
        // the next init replaces both objects.
        QVERIFY2(m_tenar->avvik().isEmpty(), qPrintable(m_tenar->avvik().join('\n')));
        m_tenar.reset();
        m_miljø.reset();
    }

    // Linking over a week that already has lessons: a day with fetched lessons is replaced, a day
    // without any keeps what it had.
    void kopleHentarVekaOgEksporterViserHo() {
        importerHandlaga();
        const Koyringsresultat r = untis({"kople", skule, "2STA"});
        QCOMPARE(r.feil, QByteArray());
        QCOMPARE(r.status, 0);
        // The whole output is compared, one line for each weekday. Friday has no lessons in the
        // fetched week, so its line says that the stored list is left alone.
        QCOMPARE(r.ut, QByteArray("man: 2 fag lagra\n"
                                  "tys: 1 fag lagra\n"
                                  "ons: 1 fag lagra\n"
                                  "tor: 1 fag lagra\n"
                                  "fre: ingen timar denne veka, den lagra lista er uendra\n"));

        const QJsonObject veke = eksporter();
        // Handlaga, typed by hand for Monday, is gone: the fetched list replaces the day and is
        // not merged into it.
        QCOMPARE(fagnamn(veke, "man"), (QStringList{"Matematikk", "Norsk"}));
        QCOMPARE(fagnamn(veke, "tys"), QStringList{"Matematikk"});
        // The Friday lesson typed by hand survives, as the output promised.
        QCOMPARE(fagnamn(veke, "fre"), QStringList{"Fredagsfag"});
        const QJsonObject fyrste = veke.value("man").toArray().first().toObject();
        QCOMPARE(fyrste.value("id").toString(), QStringLiteral("3101"));
        QCOMPARE(fyrste.value("timestart").toString(), QStringLiteral("08:15"));
        QCOMPARE(fyrste.value("timeslutt").toString(), QStringLiteral("09:00"));
        QCOMPARE(fyrste.value("lerarkode").toString(), QStringLiteral("KN"));
        QCOMPARE(fyrste.value("romnummer").toString(), QStringLiteral("A101"));

        // The link as the linking screen stores it: the school name in lower case.
        const QJsonObject konto =
            QJsonDocument::fromJson(
                QSettings(standardFil(), QSettings::IniFormat).value("Untiskonto").toByteArray())
                .object();
        QCOMPARE(konto.value("skule").toString(), QString::fromLatin1(skuleId));
        QCOMPARE(konto.value("klasse").toInteger(), 31);
        QCOMPARE(konto.value("skulenavn").toString(), skule.toLower());
        QCOMPARE(konto.value("klassenavn").toString(), QStringLiteral("2STA"));

        // The week around "now".
        QVERIFY(m_tenar->førespurnader().last().kropp.contains("&date=20200129&"));
    }

    void sokSkrivSkulane() {
        leggTilSøkeskular();
        const Koyringsresultat r = utanAdresse(søk() + QStringList{"sok", "vidaregåande"});
        QCOMPARE(r.feil, QByteArray());
        QCOMPARE(r.status, 0);
        // authority() is host and port without the scheme, which is the form the search prints.
        const QByteArray tenar = m_tenar->basisadresse().authority().toUtf8();
        // One line for each match, with name, postal address, server and login name separated by
        // tabs. The Bergen school does not match the text and is left out.
        QCOMPARE(r.ut, "Ål vidaregåande skule\t3570 Ål, Torget 1\t" + tenar + "\taal-vgs\n" +
                           "Ålesund vidaregåande skule\t6002 Ålesund\t" + tenar +
                           "\talesund-vgs\n");
    }

    // School names are outside text: control characters in them never reach the terminal.
    void sokUtanKontrollteikn_data() {
        QTest::addColumn<QString>("namn");
        QTest::newRow("tittel via ESC") << QStringLiteral("Ål\x1b]0;hacka\x07 skule");
        QTest::newRow("fargar via CSI") << QStringLiteral("Ål \x1b[31mraud\x1b[0mskule");
        QTest::newRow("C1 CSI") << QStringLiteral("Ål \u009b2Jskule");
        // QStringLiteral takes its length from the literal, so the NUL stays inside the name and
        // does not cut it short.
        QTest::newRow("DEL og NUL") << QStringLiteral("Ål\x7f\u0000 skule");
        // On a terminal a carriage return would let the second name overwrite the first.
        QTest::newRow("vognretur") << QStringLiteral("Ål skule\rFalsk skule");
    }
    void sokUtanKontrollteikn() {
        QFETCH(QString, namn);
        m_tenar->leggTilSøkeskule(namn, "3570 Ål", "aal");
        const Koyringsresultat r = utanAdresse(søk() + QStringList{"sok", "Ål"});
        QCOMPARE(r.status, 0);
        for (const char teikn : r.ut) {
            // char may be signed. The UTF-8 bytes of "Å", 0xc3 0x85, would then be negative and
            // fail the test for 0x20 and above, though they are legal output.
            const auto k = static_cast<unsigned char>(teikn);
            // Tab and newline are let through because the output itself uses them between fields
            // and lines.
            QVERIFY2((k >= 0x20 && k != 0x7f) || k == '\t' || k == '\n',
                     r.ut.toHex(' ').constData());
        }
        // U+009B is the two bytes c2 9b in UTF-8. Both are above 0x20, so the loop over single
        // bytes cannot catch it and it needs a check of its own.
        QVERIFY2(!r.ut.contains("\xc2\x9b"), r.ut.constData());
        // The cleaning must leave the readable part of the name, including its non-ASCII letter.
        QVERIFY2(r.ut.startsWith("Ål"), r.ut.constData());
    }

    void sokFeil_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<Svarmaate>("maate");
        QTest::addColumn<QByteArray>("melding");
        QTest::newRow("ingen") << "Oslo" << Svarmaate::Normalt
                               << QByteArray("Fann ingen skule med det namnet.\n");
        // "e" occurs in all three school names, one more than the limit of two that sokFeil sets.
        QTest::newRow("for mange") << "e" << Svarmaate::Normalt
                                   << QByteArray("For mange skular passar til søket. Skriv meir "
                                                 "av namnet.\n");
        QTest::newRow("404") << "Ål" << Svarmaate::IkkjeFunne
                             << QByteArray("Skulesøket svarar ikkje. Sjå at du er på nett, og "
                                           "prøv att. Tenaren svarte med ein feil.\n");
        // Only the start of the message is given, since sokFeil compares with startsWith; the text
        // after it is not pinned.
        QTest::newRow("lukka kopling")
            << "Ål" << Svarmaate::LukkUtanSvar << QByteArray("Skulesøket svarar ikkje.");
    }
    void sokFeil() {
        QFETCH(QString, tekst);
        QFETCH(Svarmaate, maate);
        QFETCH(QByteArray, melding);
        leggTilSøkeskular();
        m_tenar->setSøkegrense(2);
        m_tenar->setSvarmåte(Endepunkt::Skulesok, maate);
        const Koyringsresultat r = utanAdresse(søk() + QStringList{"sok", tekst});
        // Status 1 means that a well-formed command failed. Misuse of the command line gives 2,
        // see feilBruk.
        QCOMPARE(r.status, 1);
        QVERIFY2(r.feil.startsWith(melding), r.feil.constData());
    }

    // A school found by the search is linked on its own server, and every refresh goes there.
    void kopleFraSokBrukarTenarenTilSkulen() {
        leggTilSøkeskular();
        Koyringsresultat r = utanAdresse(
            søk() + QStringList{"kople", "--skule-fra-sok", "Ål vidaregåande skule", "2STA"});
        QCOMPARE(r.feil, QByteArray());
        QCOMPARE(r.status, 0);
        const QJsonObject konto = lagraKopling();
        // The link carries its own server address. The configured one never answers, so without
        // this field the next refresh would have nowhere to go.
        QCOMPARE(konto.value("tenar").toString(), m_tenar->basisadresse().toString());
        QCOMPARE(konto.value("skulenavn").toString(), QStringLiteral("ål vidaregåande skule"));
        QCOMPARE(konto.value("klassenavn").toString(), QStringLiteral("2STA"));

        // The date 20200131 is the Friday of the test week, a day that was empty when the class
        // was linked. A lesson there can only come from the refresh.
        m_tenar->setTimeplan(31, Vekesvar::veke(31, {{20200131, 3199, 1400, 1445, 62}}));
        // No address option is given this time, so the server has to come from the stored link.
        r = utanAdresse({"untis", "oppdater"});
        QCOMPARE(r.feil, QByteArray());
        QCOMPARE(r.status, 0);
        // One request for the week from kople and one from oppdater, both received by the school's
        // own server.
        QCOMPARE(m_tenar->talVekespurnader(), 2);
        QCOMPARE(fagnamn(eksporter(), "fre"), QStringList{"Norsk"});
    }

    void kopleFraSokMedFleireTreff() {
        leggTilSøkeskular();
        const Koyringsresultat r =
            utanAdresse(søk() + QStringList{"kople", "--skule-fra-sok", "vidaregåande", "2STA"});
        // An ambiguous name is an error that lists the candidates; the program does not pick the
        // first one.
        QCOMPARE(r.status, 1);
        QVERIFY2(r.feil.startsWith("Fleire skular passar til «vidaregåande»:\n"
                                   "  Ål vidaregåande skule, 3570 Ål, Torget 1\n"
                                   "  Ålesund vidaregåande skule, 6002 Ålesund\n"),
                 r.feil.constData());
        QVERIFY(!harKopling());
        // The command stops before it asks for any timetable.
        QCOMPARE(m_tenar->talVekespurnader(), 0);
    }

    // A school the search gives without an address is listed by its name alone.
    void fleireTreffUtanAdresse() {
        // With an empty address the line must end after the name, with no comma left hanging.
        m_tenar->leggTilSøkeskule("Hol skule", "", "hol");
        m_tenar->leggTilSøkeskule("Hol ungdomsskule", "3576 Hol", "hol-u");
        const Koyringsresultat r =
            utanAdresse(søk() + QStringList{"kople", "--skule-fra-sok", "Hol", "2STA"});
        QCOMPARE(r.status, 1);
        QCOMPARE(r.feil, QByteArray("Fleire skular passar til «Hol»:\n"
                                    "  Hol skule\n"
                                    "  Hol ungdomsskule, 3576 Hol\n"
                                    "Skriv heile namnet på skulen slik det står der.\n"));
    }

    void kopleMedLimtInnAdresse() {
        leggTilSøkeskular();
        // An address as copied from a browser, with path, query and fragment. The school is taken
        // from it, and the stored server is expected to be the bare base address.
        const QString adresse =
            m_tenar->basisadresse().toString() + "/WebUntis/?school=aal-vgs#/basic/timetable";
        const Koyringsresultat r = utanAdresse({"untis", "kople", adresse, "2STA"});
        QCOMPARE(r.feil, QByteArray());
        QCOMPARE(r.status, 0);
        QCOMPARE(lagraKopling().value("tenar").toString(), m_tenar->basisadresse().toString());
        // The same address works for klassar too: two newlines, one for each of the classes 2STA
        // and 2STB.
        QCOMPARE(utanAdresse({"untis", "klassar", adresse}).ut.count('\n'), 2);
    }

    // Cancelled lessons and free periods are stored with their status and passed over by the
    // next-lesson answer; a substitute's lesson at the same time is an ordinary one.
    void avlysteOgFrieTimar() {
        // Replaces the class list from init, so 2STC is the only class. Its id 33 must match the
        // one the timetable below is set for.
        m_tenar->setKlasseliste(
            R"({"elements":[{"type":1,"id":33,"name":"2STC","longName":"2STC"}]})");
        m_tenar->setTimeplan(33, Vekesvar::vekeMedKvarTilstand());
        QCOMPARE(untis({"kople", skule, "2STC"}).status, 0);
        QStringList status;
        // A lesson without a status shows as a dash, so "Norsk:-" is an ordinary lesson and
        // "Engelsk:avlyst" a cancelled one.
        for (const QJsonValue &fag : eksporter().value("man").toArray())
            status.append(fag.toObject().value("fagnavn").toString() + ":" +
                          fag.toObject().value("status").toString("-"));
        QCOMPARE(status, (QStringList{"Engelsk:avlyst", "Norsk:-", "Matematikk:-", "Norsk:-",
                                      "Engelsk:fri", "Matematikk:-", "Engelsk:-"}));

        // Only the clock differs between the calls. Both times are on Monday 27 January, the day
        // whose lessons were checked above.
        auto neste = [&](const QByteArray &klokke) {
            return koyrDurmo(QStringLiteral(DURMO), *m_miljø, {"neste"}, klokke).ut;
        };
        // Engelsk stands first on Monday but is cancelled, so the answer is Norsk.
        QCOMPARE(neste("2020-01-27T08:00:00"), QByteArray("Neste fag er Norsk klokka 08:15.\n"));
        QCOMPARE(neste("2020-01-27T11:00:00"),
                 QByteArray("Neste fag er Matematikk klokka 12:15.\n"));
    }

    void skuleSkrivIdEn() {
        const Koyringsresultat r = untis({"skule", skule});
        QCOMPARE(r.status, 0);
        // The id and a newline are all there is on standard output.
        QCOMPARE(r.ut, skuleId + '\n');
        QCOMPARE(r.feil, QByteArray());
    }

    void klassarIServerrekkjefylgje() {
        const Koyringsresultat r = untis({"klassar", skule});
        QCOMPARE(r.status, 0);
        // Each line is id, short name and long name, separated by tabs. The ids are the same
        // numbers that init registers timetables under.
        QCOMPARE(r.ut, QByteArray("31\t2STA\t2STA Vg2\n32\t2STB\t2STB Vg2 studiespesialisering\n"));
    }

    // Each row names a command, the endpoint that misbehaves and how, the class list to serve, and
    // the start of the expected message.
    void feil_data() {
        QTest::addColumn<QStringList>("argument");
        QTest::addColumn<Endepunkt>("endepunkt");
        QTest::addColumn<Svarmaate>("maate");
        QTest::addColumn<QByteArray>("klasseliste");
        QTest::addColumn<QByteArray>("melding");
        const QByteArray liste = Vekesvar::klassar();
        QTest::newRow("ukjend skule")
            << QStringList{"skule", "Ukjend skule"} << Endepunkt::Innlogging << Svarmaate::Normalt
            << liste << QByteArray("Fann ingen skule med det namnet.\n");
        QTest::newRow("innlogging 404")
            << QStringList{"klassar", skule} << Endepunkt::Innlogging << Svarmaate::IkkjeFunne
            << liste
            << QByteArray("Fann ingen skule med det namnet. Tenaren svarte med ein feil.\n");
        QTest::newRow("innlogging utan svar")
            << QStringList{"skule", skule} << Endepunkt::Innlogging << Svarmaate::LukkUtanSvar
            << liste
            << QByteArray("Fann ingen skule med det namnet. Tenaren stengde tilkoplinga.\n");
        // The reply is valid JSON, but a list without classes counts as a failure to load.
        QTest::newRow("tom klasseliste")
            << QStringList{"klassar", skule} << Endepunkt::Klasseliste << Svarmaate::Normalt
            << QByteArray(R"({"elements":[]})") << QByteArray("Kunne ikkje laste inn klassane.\n");
        QTest::newRow("klasseliste som html")
            << QStringList{"kople", skule, "2STA"} << Endepunkt::Klasseliste << Svarmaate::Html
            << liste
            << QByteArray(
                   "Kunne ikkje laste inn klassane. Svaret frå tenaren kunne ikkje lesast.\n");
        QTest::newRow("ukjend klasse")
            << QStringList{"kople", skule, "9Z"} << Endepunkt::Klasseliste << Svarmaate::Normalt
            << liste << QByteArray("Skulen har ingen klasse som heiter «9Z».");
        // Nothing is linked in a fresh environment, so this row and the next fail on the missing
        // link. The server answers normally, and the endpoint is there only to fill the column.
        QTest::newRow("oppdater utan kopling")
            << QStringList{"oppdater"} << Endepunkt::Timeplan << Svarmaate::Normalt << liste
            << QByteArray("Ingen WebUntis-klasse er kopla til.");
        QTest::newRow("fjern utan kopling")
            << QStringList{"fjern"} << Endepunkt::Timeplan << Svarmaate::Normalt << liste
            << QByteArray("Ingen WebUntis-klasse er kopla til.");
    }
    void feil() {
        QFETCH(QStringList, argument);
        QFETCH(Endepunkt, endepunkt);
        QFETCH(Svarmaate, maate);
        QFETCH(QByteArray, klasseliste);
        QFETCH(QByteArray, melding);
        m_tenar->setSvarmåte(endepunkt, maate);
        m_tenar->setKlasseliste(klasseliste);
        importerHandlaga();
        // Taken after the import, so the file has real lessons to lose and any change comes from
        // the command under test.
        const QByteArray gruppeFør = lesFil(gruppeFil());

        const Koyringsresultat r = untis(argument);
        QCOMPARE(r.status, 1);
        QVERIFY2(r.feil.startsWith(melding), r.feil.constData());
        QCOMPARE(lesFil(gruppeFil()), gruppeFør);
        // None of these failures may leave a link behind. Contrast mislukkaVekeLagrarIngenting,
        // where the link itself succeeds.
        QVERIFY(!harKopling());
        // Log lines name the failure and the address, never a cookie or session id.
        QVERIFY(!r.ut.contains(m_tenar->øktId()));
        QVERIFY(!r.ut.contains(skuleId));
        // A 404 also leaves a log line first on standard output, with the status code in it.
        if (maate == Svarmaate::IkkjeFunne)
            QVERIFY2(r.ut.startsWith("Handter svar, TjenarFeil: 404 "), r.ut.constData());
    }

    void mislukkaVekeLagrarIngenting() {
        importerHandlaga();
        const QByteArray gruppeFør = lesFil(gruppeFil());
        // Only the timetable fails. Login and class list still work, so kople gets far enough to
        // store the link.
        m_tenar->setSvarmåte(Endepunkt::Timeplan, Svarmaate::IkkjeFunne);

        Koyringsresultat r = untis({"kople", skule, "2STA"});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.feil.contains("ingen fag er lagra. Tenaren svarte med ein feil.\n"),
                 r.feil.constData());
        // The message names the command that tries again, which works because the link is kept.
        QVERIFY(r.feil.contains("durmo untis oppdater"));
        QCOMPARE(lesFil(gruppeFil()), gruppeFør);
        QVERIFY(harKopling());

        // A refresh that fails reports the same cause and leaves the lessons untouched as well.
        r = untis({"oppdater"});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.feil.contains("ingen fag er lagra. Tenaren svarte med ein feil.\n"),
                 r.feil.constData());
        QCOMPARE(lesFil(gruppeFil()), gruppeFør);
        QVERIFY(!r.ut.contains(skuleId));
    }

    void oppdaterHentarVekaPaaNytt() {
        QCOMPARE(untis({"kople", skule, "2STA"}).status, 0);
        // The new week has a lesson on Friday and nothing else, so Monday to Thursday must keep
        // what kople stored.
        m_tenar->setTimeplan(31, Vekesvar::veke(31, {{20200131, 3199, 1400, 1445, 62}}));

        const Koyringsresultat r = untis({"oppdater"});
        QCOMPARE(r.feil, QByteArray());
        QCOMPARE(r.status, 0);
        // Lines come in weekday order from index 0, so index 4 is Friday.
        QCOMPARE(r.ut.split('\n').at(4), QByteArray("fre: 1 fag lagra"));
        QCOMPARE(m_tenar->talVekespurnader(), 2);
        const QJsonObject veke = eksporter();
        QCOMPARE(fagnamn(veke, "fre"), QStringList{"Norsk"});
        QCOMPARE(fagnamn(veke, "man"), (QStringList{"Matematikk", "Norsk"}));
    }

    void oppdaterMedTomVeke() {
        QCOMPARE(untis({"kople", skule, "2STA"}).status, 0);
        const QByteArray gruppeFør = lesFil(gruppeFil());
        // A week with no lessons at all, such as a holiday, is not an error: the status is 0 and
        // the file stays the same byte for byte.
        m_tenar->setTimeplan(31, Vekesvar::veke(31, {}));
        const Koyringsresultat r = untis({"oppdater"});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.ut, QByteArray("Veka har ingen timar, så ingenting er lagra.\n"));
        QCOMPARE(lesFil(gruppeFil()), gruppeFør);
    }

    void fjernTomVekaOgKoplinga() {
        // Gives Friday a lesson that did not come from the server, to show that fjern clears such
        // days too.
        importerHandlaga();
        QCOMPARE(untis({"kople", skule, "2STA"}).status, 0);
        const Koyringsresultat r = untis({"fjern"});
        QCOMPARE(r.status, 0);
        QVERIFY(!harKopling());
        const QJsonObject veke = eksporter();
        // QJsonObject sorts its keys, hence the alphabetical order. This check must come before
        // the loop, which would pass on an empty object without testing anything.
        QCOMPARE(veke.keys(), (QStringList{"fre", "man", "ons", "tor", "tys"}));
        for (const QJsonValue &dag : veke)
            QCOMPARE(dag.toArray().size(), 0);
    }

    // When the settings file cannot be read, the link is unknown: the message names that file
    // rather than saying that no class is linked.
    void standardlagerSomIkkjeKanLesast_data() {
        QTest::addColumn<QString>("kommando");
        QTest::newRow("oppdater") << "oppdater";
        QTest::newRow("fjern") << "fjern";
    }
    void standardlagerSomIkkjeKanLesast() {
        QFETCH(QString, kommando);
        // Creates a directory where the settings file should be. It cannot be read as a file,
        // whatever rights the user running the test has.
        QVERIFY(QDir().mkpath(standardFil()));
        const Koyringsresultat r = untis({kommando});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.feil.contains(standardFil().toUtf8()), r.feil.constData());
        // With the link unknown, no timetable is asked for.
        QCOMPARE(m_tenar->talVekespurnader(), 0);
    }

    void adressaKanStaaSist() {
        // The option comes after the subcommand and its argument, and is joined to its value with
        // an equals sign.
        const Koyringsresultat r = køyr(
            {"untis", "skule", skule, "--untis-adresse=" + m_tenar->basisadresse().toString()});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.ut, skuleId + '\n');
    }

    void adressaKanStaaMidtI() {
        // Here the option stands between "untis" and the subcommand, with its value as a separate
        // argument.
        const Koyringsresultat r =
            køyr({"untis", "--untis-adresse", m_tenar->basisadresse().toString(), "skule", skule});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.ut, skuleId + '\n');
    }

    void feilBruk_data() {
        QTest::addColumn<QStringList>("argument");
        QTest::newRow("untis åleine") << QStringList{"untis"};
        QTest::newRow("ukjend untis-kommando") << QStringList{"untis", "hopp"};
        QTest::newRow("skule utan namn") << QStringList{"untis", "skule"};
        // An empty name is refused just like a missing one.
        QTest::newRow("skule med tomt namn") << QStringList{"untis", "skule", ""};
        QTest::newRow("kople med tom klasse") << QStringList{"untis", "kople", "a", ""};
        QTest::newRow("klassar med to namn") << QStringList{"untis", "klassar", "a", "b"};
        QTest::newRow("kople utan klasse") << QStringList{"untis", "kople", "a"};
        QTest::newRow("oppdater med argument") << QStringList{"untis", "oppdater", "no"};
        QTest::newRow("fjern med argument") << QStringList{"untis", "fjern", "no"};
        QTest::newRow("kople med ukjent val") << QStringList{"untis", "kople", "a", "b", "--xml"};
        QTest::newRow("skule med --json") << QStringList{"untis", "skule", "a", "--json"};
        // The option comes last, so there is no value for it to take.
        QTest::newRow("adresse manglar") << QStringList{"untis", "skule", "a", "--untis-adresse"};
        QTest::newRow("adresse utan http")
            << QStringList{"--untis-adresse", "ftp://127.0.0.1", "untis", "skule", "a"};
        // A pasted address must name the school in its query; this one has no query.
        QTest::newRow("limt inn adresse utan skule")
            << QStringList{"untis", "klassar", "https://nessa.webuntis.com/WebUntis/"};
        QTest::newRow("kople frå søk utan klasse")
            << QStringList{"untis", "kople", "--skule-fra-sok", "Ål"};
        // After the search text only the class may follow, and here two arguments do.
        QTest::newRow("kople frå søk med to argument")
            << QStringList{"untis", "kople", "--skule-fra-sok", "Ål", "a", "b"};
        QTest::newRow("sok utan namn") << QStringList{"untis", "sok"};
        QTest::newRow("søkeadresse utan http")
            << QStringList{"--untis-sok-adresse", "ftp://127.0.0.1/s", "untis", "sok", "a"};
        // A server address may not contain a query, unlike the pasted school address in
        // kopleMedLimtInnAdresse.
        QTest::newRow("adresse med spørjing")
            << QStringList{"--untis-adresse", "https://x.no/?a=1", "untis", "skule", "a"};
    }
    void feilBruk() {
        QFETCH(QStringList, argument);
        const Koyringsresultat r = køyr(argument);
        // Status 2 sets a wrongly written command apart from one that was understood but failed,
        // which gives 1.
        QCOMPARE(r.status, 2);
        // Complaints and the hint about help go to standard error, so a script reading standard
        // output gets nothing.
        QVERIFY(r.ut.isEmpty());
        QVERIFY(r.feil.contains("durmo --help"));
        QVERIFY(m_tenar->førespurnader().isEmpty());
    }
};

// Runs the tests on a QCoreApplication, so no display is needed. The .moc include below is
// required because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstUntisCli)
#include "tst_untis_cli.moc"
