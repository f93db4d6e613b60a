// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMiljo.h"
#include "edit/paaminning/Kalendertrigger.h"
#include "edit/paaminning/Paaminningslager.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTest>

#include <ctime>
#include <sys/stat.h>

// Checks two things: which moment Kalendertrigger::nesteEtter picks as the next firing after a
// given time, and how Paaminningslager keeps pending requests in a JSON file. The time tests are
// tables with the columns trigger, etter and venta, where an invalid QDateTime in venta means
// there is no firing to come. The store tests write through leggTil or endre and read back with
// les, including when the path holds a FIFO or damaged JSON. The trigger must be declared as a
// metatype here, since Qt Test carries table columns as QVariant.
Q_DECLARE_METATYPE(Kalendertrigger)

namespace {

// Text without an offset is read as local time, so its instant depends on the zone set in
// initTestCase. Text that does not parse gives an invalid value, the same as the tables use for no
// firing.
QDateTime tid(const char *tekst) {
    return QDateTime::fromString(QLatin1String(tekst), Qt::ISODate);
}

Kalendertrigger dato(int år, int månad, int dag) {
    return Kalendertrigger::påDato(QDate(år, månad, dag));
}

Kalendertrigger dato(int år, int månad, int dag, int time, int minutt) {
    return Kalendertrigger::påDato(QDate(år, månad, dag), QTime(time, minutt));
}

// Takes a pointer to member so that a row can set one component and leave the others unset.
Kalendertrigger berre(std::optional<int> Kalendertrigger::*felt, int verdi) {
    Kalendertrigger t;
    t.*felt = verdi;
    return t;
}

// Everything except id and tittel is fixed, so two calls with the same arguments compare equal and
// a test can rebuild the expected entry instead of storing it.
Varslingsforespurnad forespurnad(const QString &id, const QString &tittel) {
    return {id,
            tittel,
            QStringLiteral("Du har snart ") + tittel + QLatin1Char('.'),
            QStringLiteral("Casino"),
            {{QStringLiteral("dag"), QStringLiteral("tys")}},
            dato(2026, 12, 15, 9, 0)};
}

} // namespace

// When a reminder fires, and the file that keeps the pending ones.
class TstKalendertrigger : public QObject {
    Q_OBJECT
    TestMiljo m_miljo;

private slots:
    // The summer time changes below are those of Norway.
    void initTestCase() {
        // Must come before any local time is built: the tables convert text to instants when their
        // _data function runs, and tzset makes the C library read TZ again.
        qputenv("TZ", "Europe/Oslo");
        ::tzset();
    }

    void nesteEtter_data() {
        QTest::addColumn<Kalendertrigger>("trigger");
        QTest::addColumn<QDateTime>("etter");
        QTest::addColumn<QDateTime>("venta");
        // A Monday; weekday numbers run from 1 for Monday to 7 for Sunday, as in QDate.
        const QDateTime måndag = tid("2026-12-14T10:00:00");
        Kalendertrigger vekedag;
        vekedag.weekday = 1;
        vekedag.hour = 8;
        vekedag.minute = 0;
        Kalendertrigger dagleg;
        dagleg.hour = 9;
        dagleg.minute = 30;
        Kalendertrigger skotdag;
        skotdag.month = 2;
        skotdag.day = 29;
        Kalendertrigger feilVekedag = dato(2026, 12, 15);
        feilVekedag.weekday = 5;
        Kalendertrigger trettiandeFebruar;
        trettiandeFebruar.month = 2;
        trettiandeFebruar.day = 30;

        QTest::newRow("dato og tid")
            << dato(2026, 12, 15, 9, 30) << måndag << tid("2026-12-15T09:30:00");
        QTest::newRow("berre dato: midnatt")
            << dato(2026, 12, 15) << måndag << tid("2026-12-15T00:00:00");
        // All of the date is fixed, so once 09:00 has passed at 10:00 there is no later match.
        QTest::newRow("dato i dag, tida passert")
            << dato(2026, 12, 14, 9, 0) << måndag << QDateTime();
        QTest::newRow("dato passert") << dato(2026, 12, 13) << måndag << QDateTime();
        // 15 December 2026 is a Tuesday and weekday 5 is Friday. All given components must agree,
        // and with the year fixed no other day can match.
        QTest::newRow("vekedagen passar ikkje datoen") << feilVekedag << måndag << QDateTime();
        // No year has this day, so the search has to end by itself and report nothing.
        QTest::newRow("30. februar finst ikkje") << trettiandeFebruar << måndag << QDateTime();
        // The result must be strictly later than etter; otherwise a caller that passes in the last
        // firing would get the same moment back.
        QTest::newRow("akkurat no er ikkje etter")
            << dagleg << tid("2026-12-14T09:30:00") << tid("2026-12-15T09:30:00");
        QTest::newRow("vekedag og tid")
            << vekedag << tid("2026-12-15T10:00:00") << tid("2026-12-21T08:00:00");
        // Components above the given one are free, so minute 15 matches in every hour: 10:00 gives
        // 10:15 the same day.
        QTest::newRow("berre minutt: kvar time")
            << berre(&Kalendertrigger::minute, 15) << måndag << tid("2026-12-14T10:15:00");
        // Components below the given one fall to their lowest value, here minute 0. 07:00 has
        // passed on the 14th, so the 15th is next.
        QTest::newRow("berre time: minutt 0")
            << berre(&Kalendertrigger::hour, 7) << måndag << tid("2026-12-15T07:00:00");
        QTest::newRow("berre månad: den fyrste")
            << berre(&Kalendertrigger::month, 3) << måndag << tid("2027-03-01T00:00:00");
        QTest::newRow("berre år") << berre(&Kalendertrigger::year, 2030) << måndag
                                  << tid("2030-01-01T00:00:00");
        // 2027 is not a leap year, so the search must reach more than a year ahead.
        QTest::newRow("29. februar") << skotdag << måndag << tid("2028-02-29T00:00:00");
        QTest::newRow("ingen komponentar") << Kalendertrigger() << måndag << QDateTime();
    }
    void nesteEtter() {
        QFETCH(Kalendertrigger, trigger);
        QFETCH(QDateTime, etter);
        QFETCH(QDateTime, venta);
        // QDateTime compares instants, not the written offset, so a venta with an explicit offset
        // can be matched by a local time.
        QCOMPARE(trigger.nesteEtter(etter), venta);
    }

    // On the spring night 02:30 does not exist and fires at 03:00, the first moment after it; on
    // the autumn night it exists twice and fires at the first, once.
    void sommartid_data() {
        QTest::addColumn<Kalendertrigger>("trigger");
        QTest::addColumn<QDateTime>("etter");
        QTest::addColumn<QDateTime>("venta");
        Kalendertrigger vekeleg;
        vekeleg.weekday = 7;
        vekeleg.hour = 2;
        vekeleg.minute = 30;
        vekeleg.repeats = true;
        Kalendertrigger kvarTime = berre(&Kalendertrigger::minute, 30);
        kvarTime.repeats = true;

        QTest::newRow("vår: ein gong") << dato(2027, 3, 28, 2, 30) << tid("2027-03-27T12:00:00")
                                       << tid("2027-03-28T03:00:00+02:00");
        QTest::newRow("vår: vekeleg hoppar ikkje over sundagen")
            << vekeleg << tid("2027-03-21T03:00:00") << tid("2027-03-28T03:00:00+02:00");
        // The moved firing at 03:00 counts as that Sunday's, so asking from exactly there goes on
        // to 4 April at the usual 02:30.
        QTest::newRow("vår: etter han gjekk, neste veke")
            << vekeleg << tid("2027-03-28T03:00:00+02:00") << tid("2027-04-04T02:30:00+02:00");
        QTest::newRow("haust: den fyrste 02:30")
            << vekeleg << tid("2027-10-30T12:00:00") << tid("2027-10-31T02:30:00+02:00");
        QTest::newRow("haust: ikkje att ved den andre")
            << vekeleg << tid("2027-10-31T02:30:00+02:00") << tid("2027-11-07T02:30:00+01:00");
        // 02:10+01:00 lies after the first 02:30 and twenty minutes before the second. The second
        // must still be passed over, which a plain search for the next matching clock time would
        // not do.
        QTest::newRow("haust: ikkje att mellom dei to")
            << vekeleg << tid("2027-10-31T02:10:00+01:00") << tid("2027-11-07T02:30:00+01:00");
        // The next firing is two real hours later, from 00:30 to 02:30 UTC, because the repeated
        // 02:30 at 01:30 UTC is skipped.
        QTest::newRow("haust: kvar time ein gong")
            << kvarTime << tid("2027-10-31T02:30:00+02:00") << tid("2027-10-31T03:30:00+01:00");
        // The missing 02:30 moves to 03:00, only half an hour after 01:30 in real time.
        QTest::newRow("vår: kvar time i gapet")
            << kvarTime << tid("2027-03-28T01:30:00+01:00") << tid("2027-03-28T03:00:00+02:00");
    }
    // QFETCH looks up columns by name in the table of the running test, so the body can be shared
    // as long as both tables use the same column names and types.
    void sommartid() { nesteEtter(); }

    void fraJson_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("gyldig");
        QTest::newRow("dato og tid")
            << QByteArray(
                   R"({"year":2026,"month":12,"day":15,"weekday":2,"hour":9,"minute":0,"repeats":false})")
            << true;
        QTest::newRow("utan repeats") << QByteArray(R"({"hour":9})") << true;
        // Rejected rows must be well-formed JSON: text that does not parse becomes an empty
        // object, which is refused for having no components and would hide the reason under test.
        QTest::newRow("time 24") << QByteArray(R"({"hour":24})") << false;
        QTest::newRow("vekedag 0") << QByteArray(R"({"weekday":0})") << false;
        QTest::newRow("tekst") << QByteArray(R"({"hour":"9"})") << false;
        QTest::newRow("brøk") << QByteArray(R"({"minute":9.5})") << false;
        QTest::newRow("ingen komponentar") << QByteArray(R"({"repeats":true})") << false;
        QTest::newRow("repeats er tekst") << QByteArray(R"({"hour":9,"repeats":"ja"})") << false;
    }
    void fraJson() {
        QFETCH(QByteArray, json);
        QFETCH(bool, gyldig);
        const auto trigger = Kalendertrigger::fraJson(QJsonDocument::fromJson(json).object());
        QCOMPARE(trigger.has_value(), gyldig);
        // A trigger that was accepted must survive being written and read again with its
        // components unchanged.
        if (trigger)
            QCOMPARE(Kalendertrigger::fraJson(trigger->tilJson()), trigger);
    }

    // One pending entry per identifier; the entries survive the file being read again.
    void lagerErstattarEtterIdentifikator() {
        Paaminningslager lager(m_miljo.nyMappe() + QStringLiteral("/paaminningar.json"));
        const QDateTime no = tid("2026-12-14T08:00:00");
        QVERIFY(!lager.leggTil(forespurnad(QStringLiteral("a"), QStringLiteral("Matte")), no));
        QVERIFY(!lager.leggTil(forespurnad(QStringLiteral("b"), QStringLiteral("Kjemi")), no));
        QVERIFY(!lager.leggTil(forespurnad(QStringLiteral("a"), QStringLiteral("Norsk")), no));
        // A second store on the same path shows that the entries come from the file and not from
        // the first object.
        const QList<Paaminningslager::Ventande> ventande = Paaminningslager(lager.sti()).les();
        QCOMPARE(ventande.size(), 2);
        // Replacing "a" also moves it to the end, so "b" now comes first.
        QCOMPARE(ventande[0].forespurnad,
                 forespurnad(QStringLiteral("b"), QStringLiteral("Kjemi")));
        QCOMPARE(ventande[1].forespurnad,
                 forespurnad(QStringLiteral("a"), QStringLiteral("Norsk")));
        QCOMPARE(ventande[1].handsamaTil, no);
    }

    // A FIFO in the pending file's place, or a link to one, neither hangs the reader (no
    // program writes into it) nor stops a reminder being kept: it is moved aside as a damaged
    // file would be.
    void lagerHengIkkjePaaFifo_data() {
        QTest::addColumn<bool>("lenkje");
        QTest::newRow("fifo") << false;
        QTest::newRow("lenkje til fifo") << true;
    }
    void lagerHengIkkjePaaFifo() {
        QFETCH(bool, lenkje);
        const QString mappe = m_miljo.nyMappe();
        Paaminningslager lager(mappe + QStringLiteral("/paaminningar.json"));
        // In the link row the FIFO gets a name of its own, leaving the store's path free for the
        // link.
        const QString fifo = lenkje ? mappe + QStringLiteral("/røyr") : lager.sti();
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        if (lenkje)
            QVERIFY(QFile::link(fifo, lager.sti()));

        // Opening a FIFO for reading normally blocks until a writer appears, so a plain open would
        // stop the test here.
        QVERIFY(lager.les().isEmpty());
        QVERIFY(!lager.leggTil(forespurnad(QStringLiteral("a"), QStringLiteral("Matte")),
                               QDateTime::currentDateTime()));
        QCOMPARE(lager.les().size(), 1);
        const QFileInfo fil(lager.sti());
        // isFile follows links, so the link check is needed to show that the path itself now holds
        // a regular file.
        QVERIFY(fil.isFile() && !fil.isSymLink());
        QVERIFY(QFileInfo(lager.sti() + QStringLiteral(".skadd")).exists());
    }

    // A file that is not JSON is kept aside, not overwritten; an entry that does not read is
    // dropped and the others stay.
    void lagerMisterIngentingVedSkadeFil() {
        const QString mappe = m_miljo.nyMappe();
        Paaminningslager lager(mappe + QStringLiteral("/paaminningar.json"));
        QFile fil(lager.sti());
        QVERIFY(fil.open(QIODevice::WriteOnly));
        fil.write("{\"ventande\": [");
        fil.close();
        QVERIFY(!lager.leggTil(forespurnad(QStringLiteral("a"), QStringLiteral("Matte")),
                               QDateTime::currentDateTime()));
        QFile skadd(lager.sti() + QStringLiteral(".skadd"));
        QVERIFY(skadd.open(QIODevice::ReadOnly));
        QCOMPARE(skadd.readAll(), QByteArray("{\"ventande\": ["));
        QCOMPARE(lager.les().size(), 1);

        // The callback leaves the list as it is; the entry must still be there when the file is
        // edited below.
        QVERIFY(!lager.endre([](QList<Paaminningslager::Ventande> &) { return true; }));
        QVERIFY(fil.open(QIODevice::ReadOnly));
        QByteArray innhald = fil.readAll();
        fil.close();
        // The search text must match the spelling the store writes, with one space after the
        // colon, as replace changes nothing when it finds no match. The empty forespurnad goes in
        // first, so the good entry has to be read after a bad one.
        innhald.replace("\"ventande\": [", "\"ventande\": [{\"forespurnad\": {}}, ");
        QVERIFY(fil.open(QIODevice::WriteOnly));
        fil.write(innhald);
        fil.close();
        const QList<Paaminningslager::Ventande> ventande = lager.les();
        QCOMPARE(ventande.size(), 1);
        QCOMPARE(ventande[0].forespurnad.title, QStringLiteral("Matte"));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc include must follow
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TstKalendertrigger)
#include "tst_kalendertrigger.moc"
