// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DurmoKoyring.h"
#include "TestMiljo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QTest>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Replaces what the file held, and closes it on return so that a program started afterwards sees
// every byte. A failed QVERIFY leaves only this function: the failure is recorded, but the calling
// test runs on.
void skriv(const QString &sti, const QByteArray &innhald) {
    QFile fil(sti);
    QVERIFY(fil.open(QIODevice::WriteOnly));
    fil.write(innhald);
}

// The week most cases import. The second lesson also carries a teacher's name and a colour, so a
// round trip covers those fields too; Tuesday is there but empty, and the other three days are
// left out. nesteOgSlutt_data depends on these times.
const QByteArray veke = R"({"man":[
 {"unik":"A1","id":"1","timestart":"08:00","timeslutt":"08:45","lerarkode":"KN","romnummer":"A1","fagnavn":"Matte"},
 {"unik":"A2","id":"2","timestart":"09:00","timeslutt":"09:45","lerarkode":"OH","romnummer":"B2","fagnavn":"Norsk",
  "lerarnavn":"Ola Hansen","aksentfarge":{"red":0.2,"green":0.4,"blue":0.6,"alpha":1}},
 {"unik":"A3","id":"3","timestart":"10:00","timeslutt":"11:30","lerarkode":"KN","romnummer":"Hall","fagnavn":"Gym"}],
 "tys":[]})";

// The kind of what stands at `sti` (S_IFREG, S_IFLNK, S_IFIFO, ...), links not followed; 0 when
// nothing does.
mode_t slag(const QString &sti) {
    struct stat info {};
    // The mask takes away the permission bits, so the result can be compared directly with S_IFREG
    // and its like.
    return ::lstat(QFile::encodeName(sti).constData(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}

// A Unix socket bound at `sti`, open until the returned descriptor is closed.
int lagSokkel(const QString &sti) {
    const int sokkel = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const QByteArray namn = QFile::encodeName(sti);
    std::copy(namn.cbegin(), namn.cend(), adresse.sun_path);
    // Binding is what creates the file. Closing the descriptor does not remove it, so a test may
    // close the socket first and look at the path afterwards.
    return ::bind(sokkel, reinterpret_cast<sockaddr *>(&adresse), sizeof adresse) == 0 ? sokkel
                                                                                       : -1;
}

} // namespace

// Runs the real program in processes of its own, over store files in a temporary XDG folder:
// its commands, and the window at rest.
class TstCli : public QObject {
    Q_OBJECT
    std::unique_ptr<TestMiljo> m_miljø;

    // The program runs in this case's environment, so several calls in one test share a store. A
    // value for klokke sets the time the program takes as now, which makes the answers of neste
    // and slutt predictable.
    Koyringsresultat køyr(const QStringList &argument, const QByteArray &klokke = {}) {
        return koyrDurmo(QStringLiteral(DURMO), *m_miljø, argument, klokke);
    }
    // Holds the timetable, one key for each stored day.
    QString gruppeFil() const { return m_miljø->konfigMappe() + "/durmo/group.durmo.ini"; }
    // Holds settings such as the language. Tests write it directly, so its folder must exist
    // first.
    QString standardFil() const { return m_miljø->konfigMappe() + "/durmo/durmo.ini"; }
    // Stores `veke` and gives the timetable file that export then writes.
    QByteArray lagraVeke() {
        // Lies outside the folders that nyMappe() gives, so a test that lists such a folder does
        // not find this file in it.
        const QString fil = m_miljø->sti("veke.json");
        skriv(fil, veke);
        køyr({"importer", fil});
        // Standard output gets a newline after the JSON, while a file or a FIFO gets none. Without
        // the last byte the result can be compared directly with what an export to a path writes.
        // The status of the runs is not checked here; the export tests look at the first bytes of
        // the result instead.
        return køyr({"eksporter"}).ut.chopped(1);
    }

private slots:
    // Runs before each data row too, so no row sees the store of another.
    void init() { m_miljø = std::make_unique<TestMiljo>(); }

    // Status 2 means that the call itself is put wrongly. The other tests meet 1, for a
    // well-formed command that could not be carried out or had no answer to give.
    void bruk_data() {
        QTest::addColumn<QStringList>("argument");
        QTest::addColumn<int>("status");
        QTest::newRow("--help") << QStringList{"--help"} << 0;
        QTest::newRow("--version") << QStringList{"--version"} << 0;
        QTest::newRow("ukjend kommando") << QStringList{"syn"} << 2;
        QTest::newRow("importer utan fil") << QStringList{"importer"} << 2;
        QTest::newRow("importer to filer") << QStringList{"importer", "a", "b"} << 2;
        QTest::newRow("eksporter to filer") << QStringList{"eksporter", "a", "b"} << 2;
        QTest::newRow("nullstill med argument") << QStringList{"nullstill", "no"} << 2;
        QTest::newRow("neste med ukjent val") << QStringList{"neste", "--xml"} << 2;
        QTest::newRow("-h") << QStringList{"-h"} << 0;
        // Help is given only when asked for alone; with a command beside it the call is refused.
        QTest::newRow("--help med kommando") << QStringList{"--help", "neste"} << 2;
        QTest::newRow("ukjent val åleine") << QStringList{"--xml"} << 2;
        QTest::newRow("eksporter med --json") << QStringList{"eksporter", "--json"} << 2;
        // The option is a plain switch, so a value is an error even when it looks like a yes.
        QTest::newRow("--json med verdi") << QStringList{"neste", "--json=ja"} << 2;
    }
    void bruk() {
        QFETCH(QStringList, argument);
        QFETCH(int, status);
        const Koyringsresultat r = køyr(argument);
        QCOMPARE(r.status, status);
        // A refused call keeps standard output empty, so a script reading it does not take an
        // error text for an answer; the pointer to the help goes to stderr.
        if (status == 2) {
            QVERIFY(r.ut.isEmpty());
            QVERIFY(r.feil.contains("durmo --help"));
        } else {
            QVERIFY(!r.ut.isEmpty());
        }
    }

    // The sync folder: none at first, then the one chosen (as a full path), and a folder that
    // is not there is refused without changing it.
    void sky() {
        Koyringsresultat r = køyr({"sky"});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.ut, QByteArray("Ingen synkroniseringsmappe er vald.\n"));
        // Must exist before the program is asked to use it, and before canonicalPath() below,
        // which is empty for a folder that is not there.
        QVERIFY(QDir().mkpath(m_miljø->sti("sky")));
        // The detour through ".." shows that the path is resolved before it is stored. The
        // expected text is resolved in the same way, so it also holds when the temporary folder is
        // reached through a link.
        r = køyr({"sky", m_miljø->sti("sky/../sky")});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.ut, QDir(m_miljø->sti("sky")).canonicalPath().toUtf8() + '\n');
        r = køyr({"sky", m_miljø->sti("ingen")});
        QCOMPARE(r.status, 1);
        QVERIFY(r.feil.startsWith("Finn ikkje mappa"));
        // Asks again after the refusal: the folder chosen before must still be the answer.
        r = køyr({"sky"});
        QCOMPARE(r.ut, QDir(m_miljø->sti("sky")).canonicalPath().toUtf8() + '\n');
    }

    // The watch channel's port and whether it is open to the local network.
    void klokke() {
        // Gives the output when the status is as expected and otherwise a text such as "status 1",
        // so that a failed comparison shows the status that came.
        const auto ut = [&](const QStringList &argument, int status) {
            const Koyringsresultat r = køyr(argument);
            return r.status == status ? r.ut : QByteArray("status ") + QByteArray::number(r.status);
        };
        QCOMPARE(ut({"klokke"}, 0), QByteArray("Port 47474, berre for denne maskina.\n"));
        // The choice is stored: each run is a new process, and the ones below still answer with
        // port 50000.
        QCOMPARE(ut({"klokke", "50000"}, 0), QByteArray("Port 50000, berre for denne maskina.\n"));
        QCOMPARE(ut({"klokke", "nett", "på"}, 0),
                 QByteArray("Port 50000, open for lokalnettet.\n"));
        // A number that is refused as a port, a word that is no number, a missing choice and an
        // unknown one. All must end with status 2 and nothing on standard output.
        for (const QStringList &feil : {QStringList{"klokke", "80"},
                                        {"klokke", "x"},
                                        {"klokke", "nett"},
                                        {"klokke", "nett", "kanskje"}})
            QCOMPARE(ut(feil, 2), QByteArray());
        // Closing the channel again also shows that the four refused calls left the port at 50000.
        QCOMPARE(ut({"klokke", "nett", "av"}, 0),
                 QByteArray("Port 50000, berre for denne maskina.\n"));
    }

    // The help is made from the table of commands; this is what it says.
    void hjelpa() {
        const Koyringsresultat r = køyr({"--help"});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.feil, QByteArray());
        // The whole text is compared, so a new or changed command must be written in here as well.
        // Descriptions start after 20 characters: "  eksporter [FIL]" takes 17 and keeps its
        // description on the line, while "  klokke nett på|av" takes 19 and gets it on the next.
        QCOMPARE(
            QString::fromUtf8(r.ut),
            QStringLiteral(
                "Bruk: durmo KOMMANDO\n"
                "\n"
                "Kommandoar:\n"
                "  vis [DAG]         opne vindauget på vekedagen DAG (man, tys, ons, tor, fre)\n"
                "  eksporter [FIL]   skriv timeplanfila til FIL, eller til standard ut\n"
                "  importer FIL      byt ut den lagra veka med veka i fila\n"
                "  nullstill         tøm alle fem vekedagane\n"
                "  neste [--json]    kva er neste fag?\n"
                "  slutt [--json]    når er timen ferdig?\n"
                "  tenar             køyr bakgrunnstenesta: påminningar og svar på D-Bus\n"
                "  sky [MAPPE]       vis eller vel synkroniseringsmappa som timeplanen følgjer\n"
                "  klokke nett på|av\n"
                "                    opne klokkekanalen for lokalnettet, eller berre for denne "
                "maskina\n"
                "  klokke [PORT]     vis eller vel porten som klokka og mobilen koplar seg til\n"
                "  untis sok NAMN    finn skulen: namn, adresse, tenar og innloggingsnamn\n"
                "  untis skule SKULE\n"
                "                    logg inn på skulen og skriv ut id-en hennar\n"
                "  untis klassar SKULE\n"
                "                    list klassane ved skulen: id, namn og fullt namn\n"
                "  untis kople SKULE KLASSE\n"
                "                    kople til klassen KLASSE ved skulen og hent veka\n"
                "  untis kople --skule-fra-sok SØK KLASSE\n"
                "                    det same, med skulen som søket finn\n"
                "  untis oppdater    hent veka til den kopla klassen på nytt\n"
                "  untis fjern       fjern koplinga og tøm veka\n"
                "  --help            vis denne hjelpa\n"
                "  --version         vis versjonen\n"
                "\n"
                "Val:\n"
                "  --untis-adresse URL\n"
                "                    WebUntis-tenaren for denne køyringa\n"
                "  --untis-sok-adresse URL\n"
                "                    WebUntis-skulesøket for denne køyringa\n"
                "\n"
                "SKULE er innloggingsnamnet til skulen eller WebUntis-adressa hennar, slik\n"
                "nettlesaren viser ho: https://tenar/WebUntis/?school=namn\n"
                "\n"
                "Innstillingane ligg i $XDG_CONFIG_HOME/durmo (vanlegvis ~/.config/durmo).\n"));
        QCOMPARE(køyr({"-h"}).ut, r.ut);

        // Argument names are translated with the lines that use them.
        QDir().mkpath(m_miljø->konfigMappe() + "/durmo");
        // Each run reads the language from this file anew, so writing it is enough to switch. The
        // folder is made first because QFile does not create one.
        skriv(standardFil(), "[General]\ncurrentLanguageKey=en\n");
        const QByteArray engelsk = køyr({"--help"}).ut;
        QVERIFY2(engelsk.startsWith("Usage: durmo COMMAND\n\nCommands:\n"), engelsk.constData());
        // The padding follows the translated name: FILE is one letter longer than FIL, so two
        // spaces are left instead of three. The command word itself is not translated.
        QVERIFY2(engelsk.contains("\n  eksporter [FILE]  write the timetable file to FILE, or to "
                                  "standard output\n"),
                 engelsk.constData());
        QVERIFY2(
            engelsk.contains("\n  untis kople SCHOOL CLASS\n                    link the class "
                             "CLASS at the school and fetch the week\n"),
            engelsk.constData());
        QVERIFY2(engelsk.contains("\nOptions:\n  --untis-adresse URL\n"), engelsk.constData());
    }

    void importerOgEksporterGirSameFaga() {
        const QString fil = m_miljø->sti("veke.json");
        skriv(fil, veke);
        QCOMPARE(køyr({"importer", fil}).status, 0);
        const Koyringsresultat r = køyr({"eksporter"});
        QCOMPARE(r.status, 0);
        // Compared as parsed objects, since the exported text need not have the spacing or key
        // order of the imported one. The order of the lessons still counts, because they lie in an
        // array.
        QCOMPARE(QJsonDocument::fromJson(r.ut).object(), QJsonDocument::fromJson(veke).object());

        const QString ut = m_miljø->sti("ut.json");
        QCOMPARE(køyr({"eksporter", ut}).status, 0);
        // The newline is added because only the export to standard output ends with one.
        QCOMPARE(lesFil(ut) + '\n', r.ut);
    }

    // A regular file, or one that a link ends at, is replaced whole; the link stays a link, and
    // nothing else is left in the folder.
    void eksporterTilFil_data() {
        QTest::addColumn<bool>("finst");
        QTest::addColumn<bool>("lenkje");
        QTest::newRow("vanleg fil") << true << false;
        QTest::newRow("ny fil") << false << false;
        QTest::newRow("lenkje til vanleg fil") << true << true;
        // The link points at a name that does not exist yet. The export must create that file and
        // not put a regular file in place of the link.
        QTest::newRow("lenkje til ingen fil") << false << true;
    }
    void eksporterTilFil() {
        QFETCH(bool, finst);
        QFETCH(bool, lenkje);
        const QByteArray json = lagraVeke();
        QVERIFY(json.startsWith(R"({"man":[)"));
        // A folder of its own, so that the listing at the end holds nothing but what this test and
        // the export made.
        const QString mappe = m_miljø->nyMappe();
        const QString mål = mappe + "/ut.json";
        if (finst)
            skriv(mål, "gamal veke");
        // The program is given the name of the link; the content is then looked for in the file it
        // leads to.
        const QString sti = lenkje ? mappe + "/lenkje.json" : mål;
        // A relative target counts from the folder of the link. symLinkTarget() gives it back as
        // an absolute path, which is why it can be compared with mål below.
        if (lenkje)
            QVERIFY(QFile::link("ut.json", sti));

        const Koyringsresultat r = køyr({"eksporter", sti});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.feil, QByteArray());
        QCOMPARE(lesFil(mål), json);
        QCOMPARE(slag(mål), mode_t(S_IFREG));
        if (lenkje)
            QCOMPARE(QFileInfo(sti).symLinkTarget(), mål);
        // QDir::System brings in entries that a plain listing leaves out, such as broken links and
        // sockets. The names come sorted, so the expected lists must be too.
        QCOMPARE(QDir(mappe).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                 lenkje ? QStringList({"lenkje.json", "ut.json"}) : QStringList{"ut.json"});
    }

    // A FIFO (or a link to one) is written as it is: the reader gets the file and the FIFO
    // stays.
    void eksporterTilFifo_data() {
        QTest::addColumn<bool>("lenkje");
        QTest::newRow("fifo") << false;
        QTest::newRow("lenkje til fifo") << true;
    }
    void eksporterTilFifo() {
        QFETCH(bool, lenkje);
        const QByteArray json = lagraVeke();
        QVERIFY(json.startsWith(R"({"man":[)"));
        const QString fifo = m_miljø->sti("fifo");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString sti = lenkje ? m_miljø->sti("lenkje") : fifo;
        if (lenkje)
            QVERIFY(QFile::link(fifo, sti));
        // The reading end is open before the program starts, so its open does not wait, and a
        // week fits in the pipe's buffer, so its writes do not either.
        const int lesar = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(lesar >= 0);

        const Koyringsresultat r = køyr({"eksporter", sti});
        // Room for 65536 bytes, the usual capacity of a pipe on Linux, so one read can take all
        // that the finished program left there.
        QByteArray lese(1 << 16, '\0');
        const ssize_t tal = ::read(lesar, lese.data(), lese.size());
        ::close(lesar);
        QCOMPARE(r.status, 0);
        QCOMPARE(r.feil, QByteArray());
        // A failed read gives -1, which becomes an empty array here, so the comparison fails on
        // the content. The bytes equal those of a file export, without the newline that standard
        // output gets.
        QCOMPARE(lese.left(std::max<ssize_t>(tal, 0)), json);
        // An export that put a new file in place of the old would leave a regular file here.
        QCOMPARE(slag(fifo), mode_t(S_IFIFO));
        QCOMPARE(slag(sti), mode_t(lenkje ? S_IFLNK : S_IFIFO));
    }

    // What cannot be written fails with the reason and is left as it was.
    void eksportFeilar_data() {
        QTest::addColumn<QString>("namn");
        // The kind expected at the path both before and after the run, with 0 for nothing, as
        // slag() gives it.
        QTest::addColumn<int>("slagFør");
        QTest::newRow("mappa manglar") << "manglar/veke.json" << 0;
        QTest::newRow("mappe") << "mappe" << int(S_IFDIR);
        QTest::newRow("sokkel") << "sokkel" << int(S_IFSOCK);
    }
    void eksportFeilar() {
        QFETCH(QString, namn);
        QFETCH(int, slagFør);
        const QString sti = m_miljø->sti(namn);
        // Stays -1 in the rows without a socket, so that nothing is closed for them.
        int sokkel = -1;
        if (slagFør == S_IFDIR)
            QVERIFY(QDir().mkpath(sti));
        else if (slagFør == S_IFSOCK)
            QVERIFY((sokkel = lagSokkel(sti)) >= 0);

        const Koyringsresultat r = køyr({"eksporter", sti});
        // The socket must be open while the program tries to write. Its file remains after the
        // close, so the kind can still be checked below.
        if (sokkel >= 0)
            ::close(sokkel);
        QCOMPARE(r.status, 1);
        // The reason after the colon depends on the system, so only the fixed part with the path
        // is compared.
        QVERIFY2(r.feil.startsWith("Kunne ikkje skrive til " + QFile::encodeName(sti) + ": "),
                 r.feil.constData());
        QCOMPARE(slag(sti), mode_t(slagFør));
        // The export must not make the missing folder on its own; in the other rows it was never
        // there.
        QVERIFY(!QFileInfo::exists(m_miljø->sti("manglar")));
    }

    // An answer that does not reach stdout is a failure, said on stderr; a command that answers
    // nothing there does not mind where stdout goes.
    void standardUtFeilar_data() {
        QTest::addColumn<QStringList>("argument");
        QTest::addColumn<Standardut>("ut");
        QTest::addColumn<QByteArray>("språk");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("melding");
        // The common start of the message in Nynorsk. The rows add as much of the reason as they
        // want to pin down.
        const QByteArray nn = "Kunne ikkje skrive svaret til standard ut (";
        QTest::newRow("eksporter full")
            << QStringList{"eksporter"} << Standardut::full << QByteArray() << 1
            << nn + "Ikkje meir plass på eininga). ";
        QTest::newRow("eksporter lukka") << QStringList{"eksporter"} << Standardut::lukka
                                         << QByteArray() << 1 << nn + "Bad file descriptor). ";
        QTest::newRow("neste lukka")
            << QStringList{"neste"} << Standardut::lukka << QByteArray() << 1 << nn;
        QTest::newRow("--help full")
            << QStringList{"--help"} << Standardut::full << QByteArray() << 1 << nn;
        QTest::newRow("--version lukka")
            << QStringList{"--version"} << Standardut::lukka << QByteArray() << 1 << nn;
        QTest::newRow("engelsk") << QStringList{"eksporter"} << Standardut::full << QByteArray("en")
                                 << 1
                                 << QByteArray("Could not write the answer to standard output (");
        // Clearing the week prints nothing, so a closed standard output is no failure for it.
        QTest::newRow("nullstill lukka")
            << QStringList{"nullstill"} << Standardut::lukka << QByteArray() << 0 << QByteArray();
    }
    void standardUtFeilar() {
        QFETCH(QStringList, argument);
        QFETCH(Standardut, ut);
        QFETCH(QByteArray, språk);
        QFETCH(int, status);
        QFETCH(QByteArray, melding);
        // Stores a week, so that eksporter and neste have something to answer.
        QVERIFY(lagraVeke().startsWith(R"({"man":[)"));
        if (!språk.isEmpty())
            skriv(standardFil(), "[General]\ncurrentLanguageKey=" + språk + "\n");

        // The time is a Monday inside the first lesson, so neste has an answer, Norsk at 09:00,
        // that it then fails to write.
        const Koyringsresultat r =
            koyrDurmo(QStringLiteral(DURMO), *m_miljø, argument, "2026-12-14T08:30:00", ut);
        QCOMPARE(r.status, status);
        QVERIFY2(r.feil.startsWith(melding), r.feil.constData());
        // For nullstill the expected message is empty and the check above holds for whatever
        // stderr contains; demanding no line at all is what shows that it was silent. The other
        // rows must give exactly one line.
        QCOMPARE(r.feil.count('\n'), melding.isEmpty() ? 0 : 1);
    }

    void ugyldigFilEndrarIngenting_data() {
        QTest::addColumn<QByteArray>("innhald");
        QTest::addColumn<QByteArray>("melding");
        // For content that cannot be read as a timetable at all: wrong at the top level, broken,
        // or with a lesson that lacks a field it must have.
        const QByteArray ikkjeTimeplan = "Denne fila kan ikkje importerast.\n";
        // For a readable object in which not one key is a weekday.
        const QByteArray ingenVekedagar =
            "Fila har ingen vekedagar. Ein timeplan har lister under «man», «tys», «ons», «tor» "
            "og «fre». Rett namna på dagane i fila, eller vel ei anna fil.\n";
        const QByteArray eittFag = R"({"timestart":"08:00","timeslutt":"08:45","lerarkode":"KN",)"
                                   R"("romnummer":"A1","fagnavn":"Matte"})";
        QTest::newRow("liste") << QByteArray("[]") << ikkjeTimeplan;
        // The first 120 bytes end inside the first lesson, so the JSON is broken.
        QTest::newRow("avkorta") << veke.left(120) << ikkjeTimeplan;
        QTest::newRow("manglar fagnavn")
            << QByteArray(
                   R"({"man":[{"timestart":"08:00","timeslutt":"09:00","lerarkode":"K","romnummer":"R"}]})")
            << ikkjeTimeplan;
        QTest::newRow("tomt objekt") << QByteArray("{}") << ingenVekedagar;
        // 200 lessons with a comma after each and one more without give 201, one above the limit.
        QTest::newRow("201 timar ein dag")
            << "{\"man\":[" + (eittFag + ',').repeated(200) + eittFag + "]}"
            << QByteArray("Fila har 201 timar på «man». Ein dag kan ha høgst 200 timar, så fila er "
                          "truleg skadd. Vel ei anna fil.\n");
        // Nothing but spaces would not pass as JSON either, so getting this message shows that the
        // size is judged first.
        QTest::newRow("over 16 MB")
            << QByteArray(17 * 1024 * 1024, ' ')
            << QByteArray("Fila er større enn 16 MB og kan ikkje vere ein timeplan; ei veke er "
                          "nokre få kilobyte. Vel ei anna fil.\n");
        // The names of the days are case-sensitive. Both are changed because one correct weekday
        // would be enough for the file to be accepted.
        QTest::newRow("stor forbokstav")
            << QByteArray(veke).replace("\"man\"", "\"Man\"").replace("\"tys\"", "\"Tys\"")
            << ingenVekedagar;
        QTest::newRow("engelske dagar")
            << QByteArray(R"({"monday":[],"tuesday":[]})") << ingenVekedagar;
    }
    void ugyldigFilEndrarIngenting() {
        QFETCH(QByteArray, innhald);
        QFETCH(QByteArray, melding);
        const QString fil = m_miljø->sti("veke.json");
        skriv(fil, veke);
        // A good week goes in first, so that there is something a refused import could destroy.
        QCOMPARE(køyr({"importer", fil}).status, 0);
        // The two store files are kept byte by byte, so even a rewrite with the same meaning but
        // other bytes would be noticed.
        const QByteArray gruppeFør = lesFil(gruppeFil());
        const QByteArray standardFør = lesFil(standardFil());

        skriv(fil, innhald);
        const Koyringsresultat r = køyr({"importer", fil});
        QCOMPARE(r.status, 1);
        QCOMPARE(r.feil, melding);
        QCOMPARE(r.ut, QByteArray());
        QCOMPARE(lesFil(gruppeFil()), gruppeFør);
        QCOMPARE(lesFil(standardFil()), standardFør);
        // A missing file is status 1, not 2: the call was put correctly, but the file could not be
        // read.
        QCOMPARE(køyr({"importer", m_miljø->sti("finst-ikkje.json")}).status, 1);
    }

    // Beside at least one weekday, the file's other keys are left out of the store and named in
    // a line on stdout.
    void andreNoklarVertUtelatne_data() {
        QTest::addColumn<QByteArray>("innhald");
        QTest::addColumn<QByteArray>("ut");
        QTest::addColumn<QStringList>("dagar");
        const QByteArray fag = R"({"timestart":"08:00","timeslutt":"08:45","lerarkode":"KN",)"
                               R"("romnummer":"A1","fagnavn":"Matte"})";
        const QByteArray dagane =
            " Ein timeplan har lister under «man», «tys», «ons», «tor» og «fre».\n";
        QTest::newRow("berre vekedagar") << veke << QByteArray() << QStringList{"man", "tys"};
        // One weekday is enough, even with an empty list.
        QTest::newRow("ein tom vekedag")
            << QByteArray(R"({"fre":[]})") << QByteArray() << QStringList{"fre"};
        // "Tys" is skipped for its capital letter although the same day in lower case would count,
        // so only Monday is stored.
        QTest::newRow("stor forbokstav og helg")
            << "{\"man\":[" + fag + "],\"Tys\":[" + fag + "],\"lør\":[]}"
            << "Hoppa over det som ikkje er vekedagar: «Tys», «lør»." + dagane
            << QStringList{"man"};
        // The value of a skipped key may be of another type than a list without making the file
        // invalid.
        QTest::newRow("merknad som ikkje er ei liste")
            << QByteArray(R"({"ons":[],"merknad":"veke 3"})")
            << "Hoppa over det som ikkje er vekedagar: «merknad»." + dagane << QStringList{"ons"};
    }
    void andreNoklarVertUtelatne() {
        QFETCH(QByteArray, innhald);
        QFETCH(QByteArray, ut);
        QFETCH(QStringList, dagar);
        const QString fil = m_miljø->sti("veke.json");
        skriv(fil, innhald);
        const Koyringsresultat r = køyr({"importer", fil});
        // Skipped keys are a notice and not an error, so the line goes to standard output and the
        // status is 0.
        QCOMPARE(r.feil, QByteArray());
        QCOMPARE(r.status, 0);
        QCOMPARE(r.ut, ut);

        // The export gives just the days the file had. QJsonObject sorts its keys, so the days in
        // each row must stand in alphabetical order.
        QCOMPARE(QJsonDocument::fromJson(køyr({"eksporter"}).ut).object().keys(), dagar);
        QStringList nøklar;
        // Each stored day has a key of its own. For man and tys the full set is man-Fagceller,
        // tys-Fagceller and skalSyneTuut.
        for (const QString &dag : dagar)
            nøklar.append(dag + "-Fagceller");
        nøklar.append("skalSyneTuut");
        nøklar.sort();
        QStringList lagra = QSettings(gruppeFil(), QSettings::IniFormat).allKeys();
        lagra.sort();
        // Comparing the whole set, and not only looking for the expected keys, is what reveals a
        // skipped key that was stored after all.
        QCOMPARE(lagra, nøklar);
    }

    void meldingarFolgjerSpraaket() {
        QDir().mkpath(m_miljø->konfigMappe() + "/durmo");
        skriv(standardFil(), "[General]\ncurrentLanguageKey=en\n");
        const Koyringsresultat r = køyr({"importer", m_miljø->sti("finst-ikkje.json")});
        QCOMPARE(r.status, 1);
        QCOMPARE(r.feil, QByteArray("Found no file there. Choose the file again.\n"));
        const QString tom = m_miljø->sti("tom.json");
        skriv(tom, "{}");
        const QByteArray utanDagar = køyr({"importer", tom}).feil;
        QVERIFY2(utanDagar.startsWith("The file has no weekdays."), utanDagar.constData());
        // Replaces the English setting; the next run is a new process and answers in Bokmål.
        skriv(standardFil(), "[General]\ncurrentLanguageKey=nb\n");
        QCOMPARE(køyr({"importer", m_miljø->sti("finst-ikkje.json")}).feil,
                 QByteArray("Fant ingen fil der. Velg filen på nytt.\n"));
    }

    void nesteOgSlutt_data() {
        QTest::addColumn<QStringList>("argument");
        QTest::addColumn<QByteArray>("klokke");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("ut");
        // A Monday inside Matte, which lasts from 08:00 to 08:45. The next lesson is therefore
        // Norsk at 09:00, and the one that ends is Matte at 08:45.
        const QByteArray måndag = "2026-12-14T08:30:00";
        QTest::newRow("neste") << QStringList{"neste"} << måndag << 0
                               << QByteArray("Neste fag er Norsk klokka 09:00.\n");
        // In the JSON form an answer has code 4 with the subject and the time. Without an answer
        // there is only code 5, and the exit status is 1.
        QTest::newRow("neste json")
            << QStringList{"neste", "--json"} << måndag << 0
            << QByteArray(R"({"code":4,"nextSubject":"Norsk","startTime":"09:00"})"
                          "\n");
        QTest::newRow("slutt json")
            << QStringList{"slutt", "--json"} << måndag << 0
            << QByteArray(R"({"code":4,"subject":"Matte","endTime":"08:45"})"
                          "\n");
        // The option may stand on either side of the command.
        QTest::newRow("--json før kommandoen")
            << QStringList{"--json", "neste"} << måndag << 0
            << QByteArray(R"({"code":4,"nextSubject":"Norsk","startTime":"09:00"})"
                          "\n");
        QTest::newRow("slutt") << QStringList{"slutt"} << måndag << 0
                               << QByteArray("Matte er ferdig klokka 08:45.\n");
        // Before the day has begun, the first lesson counts as the next.
        QTest::newRow("før den første")
            << QStringList{"neste", "--json"} << QByteArray("2026-12-14T07:00:00") << 0
            << QByteArray(R"({"code":4,"nextSubject":"Matte","startTime":"08:00"})"
                          "\n");
        // At 10:30 Gym has begun and runs until 11:30, but no lesson starts after it, so there is
        // no next one.
        QTest::newRow("etter den siste")
            << QStringList{"neste", "--json"} << QByteArray("2026-12-14T10:30:00") << 1
            << QByteArray("{\"code\":5}\n");
        // The day after is the Tuesday with the empty list. The sentence still goes to standard
        // output, and the status tells that no lesson was found.
        QTest::newRow("tom tysdag") << QStringList{"slutt"} << QByteArray("2026-12-15T12:00:00")
                                    << 1 << QByteArray("Ingen time har byrja i dag.\n");
    }
    void nesteOgSlutt() {
        QFETCH(QStringList, argument);
        QFETCH(QByteArray, klokke);
        QFETCH(int, status);
        QFETCH(QByteArray, ut);
        const QString fil = m_miljø->sti("veke.json");
        skriv(fil, veke);
        QCOMPARE(køyr({"importer", fil}).status, 0);
        const Koyringsresultat r = køyr(argument, klokke);
        QCOMPARE(r.status, status);
        QCOMPARE(r.ut, ut);
    }

    void nullstillTommerVeka() {
        const QString fil = m_miljø->sti("veke.json");
        skriv(fil, veke);
        QCOMPARE(køyr({"importer", fil}).status, 0);
        QCOMPARE(køyr({"nullstill"}).status, 0);
        // After the reset all five days are in the export as empty lists, in alphabetical order,
        // whereas an import stores only the days its file has.
        QCOMPARE(køyr({"eksporter"}).ut,
                 QByteArray(R"({"fre":[],"man":[],"ons":[],"tor":[],"tys":[]})"
                            "\n"));
    }

    void lagerSomIkkjeKanBrukastGirFeil() {
        // A folder with the name of the store file makes it impossible to open as a file. Unlike
        // removed permissions, this also stops a program that runs as root.
        QDir().mkpath(gruppeFil());
        const QString fil = m_miljø->sti("veke.json");
        skriv(fil, veke);
        for (const QStringList &argument :
             {QStringList{"importer", fil}, QStringList{"eksporter"}, QStringList{"nullstill"}}) {
            const Koyringsresultat r = køyr(argument);
            QCOMPARE(r.status, 1);
            // The message must name the file, so that the user can find what is in the way.
            QVERIFY(r.feil.contains("group.durmo.ini"));
        }
    }

    // The window over a stored week, welcome passed, once its launch cover has lifted: it has
    // loaded neither Qt Quick Controls nor Templates (they come with the editor and the
    // dialogs) nor QtWebEngine (the welcome page's). No session bus is reached, so no
    // background service starts.
    void vindaugeIKvileLastarBerreDetSomSyner() {
        lagraVeke();
        {
            // The block ends the life of the QSettings object, which writes the value to disk; the
            // window started below must find it there.
            QSettings standard(standardFil(), QSettings::IniFormat);
            standard.setValue("Harsettoppsett", true);
        }
        QProcess vindauge;
        QProcessEnvironment miljø = QProcessEnvironment::systemEnvironment();
        // Lets the window run on a machine without a display.
        miljø.insert("QT_QPA_PLATFORM", "offscreen");
        miljø.insert("DURMO_FYRSTE_BILETE", "1");
        miljø.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + m_miljø->sti("ingen-buss"));
        vindauge.setProcessEnvironment(miljø);
        vindauge.start(QStringLiteral(DURMO), {});
        QVERIFY(vindauge.waitForStarted());
        QByteArray ut;
        // The output is gathered because a line may arrive in pieces. The newline before the text
        // and the space after it make sure that it starts a line and is the whole word.
        const bool lofta = QTest::qWaitFor(
            [&] {
                ut += vindauge.readAllStandardOutput();
                return ut.contains("\nfase cover-lofta ");
            },
            20000);
        // The list of mapped libraries exists only while the process runs, so it is read before
        // the kill. Whether the cover lifted is checked after that, so a failure does not leave
        // the window running.
        const QByteArray kart = lesFil(QStringLiteral("/proc/%1/maps").arg(vindauge.processId()));
        vindauge.kill();
        vindauge.waitForFinished();
        QVERIFY2(lofta, ut.constData());
        // The names are the first part of the file names, so other libraries that begin with
        // libQt6WebEngine are found as well.
        for (const char *bibliotek :
             {"libQt6QuickTemplates2", "libQt6QuickControls2", "libQt6WebEngine"})
            QVERIFY2(!kart.contains(bibliotek), bibliotek);
    }
};

// The test process needs no display of its own, since the window runs in a separate process.
QTEST_GUILESS_MAIN(TstCli)
#include "tst_cli.moc"
