// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menu/untis/Timeplanimport.h"

#include "Uke160.h"

#include <QRegularExpression>
#include <QTest>

#include <optional>

namespace {

using Peikar = QPair<qint64, qint64>; // type, id

// The elements the pointers in the tests refer to. Here the id comes first and the type second,
// the reverse of Peikar. Types 1 to 4 are class, teacher, subject and room. Two overlaps are used
// by the tests: id 71 is both a subject and a room, and id 90 is listed twice as a subject.
const QList<Elements> elementa{
    {1234, 1, "2STA", "2STA Vg2"},
    {501, 2, "KN", "Kari Nordmann"},
    {61, 3, "MAT", "Matematikk"},
    {62, 3, "NOR", "Norsk"},
    {71, 3, "ENG", "Engelsk"},
    {71, 4, "A101", "Rom A101"},
    {90, 3, "GYM1", "Kroppsøving først"},
    {90, 3, "GYM2", "Kroppsøving sist"},
};

// Builds one period as the converter receives it. Dates and times are plain numbers: 20200127 is
// 27 January 2020, and 815 is 08:15.
ElementPeriod periode(qint64 dato, qint64 start, qint64 slutt, const QList<Peikar> &peikarar,
                      qint64 lessonId = 4401, std::optional<QString> cellState = {}) {
    ElementPeriod p;
    p.cellState = std::move(cellState);
    p.date = dato;
    // Kept different from lessonId, 44010 against 4401, so that a test can tell which of the two
    // ends up in the lesson.
    p.id = lessonId * 10;
    p.lessonId = lessonId;
    p.startTime = start;
    p.endTime = slutt;
    for (const auto &[type, id] : peikarar)
        p.elements.append({type, id, false});
    return p;
}

// Puts the periods in a single list under the key "1234". Tests that need several lists, or none,
// call timeplanTilFagceller themselves.
Vekeplan konverter(const QList<ElementPeriod> &periodar) {
    return Timeplanimport::timeplanTilFagceller({{"1234", periodar}}, elementa);
}

} // namespace

// Makes the optional types known to Qt's meta type system, which addColumn and QFETCH use to store
// and fetch table values. The macros belong outside any namespace.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<Dag>)

// The conversion of a fetched week into lessons per weekday.
class TstTimeplanimport : public QObject {
    Q_OBJECT

private slots:
    // The last two digits are the minutes and those before them the hour, so 1545 gives 15:45. An
    // empty optional means the number is no valid time.
    void formaterTid_data() {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<std::optional<QString>>("tekst");
        const std::optional<QString> ingen;
        // The hour is padded to two digits: 800 becomes "08:00", not "8:00".
        QTest::newRow("3 siffer") << qint64(800) << std::optional<QString>("08:00");
        QTest::newRow("3 siffer med minutt") << qint64(815) << std::optional<QString>("08:15");
        QTest::newRow("4 siffer") << qint64(1545) << std::optional<QString>("15:45");
        QTest::newRow("1330") << qint64(1330) << std::optional<QString>("13:30");
        QTest::newRow("minste") << qint64(100) << std::optional<QString>("01:00");
        QTest::newRow("største") << qint64(2359) << std::optional<QString>("23:59");
        // Numbers below 100 are refused, so the hour after midnight cannot be expressed: 59 does
        // not become 00:59, nor 0 become 00:00.
        QTest::newRow("under 100") << qint64(59) << ingen;
        QTest::newRow("null") << qint64(0) << ingen;
        QTest::newRow("negativ") << qint64(-815) << ingen;
        // The minutes are checked by themselves: 960 is not carried over to 10:00.
        QTest::newRow("minutt 60") << qint64(960) << ingen;
        QTest::newRow("minutt 99 med 4 siffer") << qint64(1299) << ingen;
        QTest::newRow("time 24") << qint64(2400) << ingen;
        // Refused as a whole, not shortened to four digits.
        QTest::newRow("5 siffer") << qint64(10815) << ingen;
    }
    void formaterTid() {
        QFETCH(qint64, n);
        QFETCH(std::optional<QString>, tekst);
        QCOMPARE(Timeplanimport::formaterTid(n), tekst);
    }

    // The date is read as year, month and day digits, and an empty optional means that there is no
    // such date.
    void dagFor_data() {
        QTest::addColumn<qint64>("dato");
        QTest::addColumn<std::optional<Dag>>("dag");
        const std::optional<Dag> ingen;
        QTest::newRow("måndag") << qint64(20200127) << std::optional(Dag::man);
        QTest::newRow("tysdag") << qint64(20200128) << std::optional(Dag::tys);
        QTest::newRow("onsdag") << qint64(20200129) << std::optional(Dag::ons);
        QTest::newRow("torsdag") << qint64(20200130) << std::optional(Dag::tor);
        QTest::newRow("fredag") << qint64(20200131) << std::optional(Dag::fre);
        // Weekend dates are moved to a school day: Saturday counts as Friday and Sunday as Monday.
        QTest::newRow("laurdag 1. februar") << qint64(20200201) << std::optional(Dag::fre);
        QTest::newRow("sundag 2. februar") << qint64(20200202) << std::optional(Dag::man);
        // 2020 is a leap year, so this date exists, and as a Saturday it counts as Friday.
        QTest::newRow("skotdag, laurdag") << qint64(20200229) << std::optional(Dag::fre);
        // A date that does not exist gives nothing; it does not roll over into March.
        QTest::newRow("30. februar") << qint64(20200230) << ingen;
        QTest::newRow("månad 13") << qint64(20201301) << ingen;
        QTest::newRow("dag 0") << qint64(20200100) << ingen;
        // With seven digits month and day cannot be told apart for certain, so anything but eight
        // digits is refused.
        QTest::newRow("7 siffer") << qint64(2020127) << ingen;
        QTest::newRow("9 siffer") << qint64(202001270) << ingen;
        QTest::newRow("null") << qint64(0) << ingen;
        QTest::newRow("negativ") << qint64(-20200127) << ingen;
    }
    void dagFor() {
        QFETCH(qint64, dato);
        QFETCH(std::optional<Dag>, dag);
        QCOMPARE(Timeplanimport::dagFor(dato), dag);
    }

    // Each row lists the pointers of one period and the three texts they should give. A pointer is
    // looked up by type and id together.
    void peikarar_data() {
        QTest::addColumn<QList<Peikar>>("peikarar");
        QTest::addColumn<QString>("lerarkode");
        QTest::addColumn<QString>("romnummer");
        QTest::addColumn<QString>("fagnavn");
        // Teacher and room take the short name, "KN" and "A101", while the subject takes the long
        // one, "Matematikk" and not "MAT". The class pointer fills no field.
        QTest::newRow("klasse, lærar, fag og rom")
            << QList<Peikar>{{1, 1234}, {2, 501}, {3, 61}, {4, 71}} << "KN"
            << "A101"
            << "Matematikk";
        QTest::newRow("ingen peikarar") << QList<Peikar>{} << ""
                                        << ""
                                        << "";
        QTest::newRow("berre klassen") << QList<Peikar>{{1, 1234}} << ""
                                       << ""
                                       << "";
        // An unknown teacher leaves its own field empty and does not disturb the subject, nor is
        // the lesson dropped.
        QTest::newRow("lærar som manglar") << QList<Peikar>{{2, 999}, {3, 61}} << ""
                                           << ""
                                           << "Matematikk";
        QTest::newRow("to fag: det siste vinn") << QList<Peikar>{{3, 61}, {3, 62}} << ""
                                                << ""
                                                << "Norsk";
        // Each pointer overwrites its field, even when its element is unknown: the second teacher
        // clears the "KN" that the first one set. In the next row the order is turned, and "KN"
        // stays.
        QTest::newRow("kjend lærar, så ukjend") << QList<Peikar>{{2, 501}, {2, 999}} << ""
                                                << ""
                                                << "";
        QTest::newRow("ukjend lærar, så kjend") << QList<Peikar>{{2, 999}, {2, 501}} << "KN"
                                                << ""
                                                << "";
        // The ids exist among the elements, but under other types, and pointers of an unknown type
        // are passed over.
        QTest::newRow("typar utanfor 1 til 4")
            << QList<Peikar>{{0, 501}, {5, 71}, {-1, 61}, {6, 62}} << ""
            << ""
            << "";
        // Two subjects share id 90, and the one listed last in `elementa` is used.
        QTest::newRow("seinare element med same id vinn") << QList<Peikar>{{3, 90}} << ""
                                                          << ""
                                                          << "Kroppsøving sist";
        // Subject 71 and room 71 are two elements: the room's name is never the subject's.
        QTest::newRow("same id, ulike slag") << QList<Peikar>{{3, 71}, {4, 71}} << ""
                                             << "A101"
                                             << "Engelsk";
        // Id 501 exists just as a teacher and 61 just as a subject, so asking for them as subject
        // and room finds nothing.
        QTest::newRow("id berre som eit anna slag") << QList<Peikar>{{3, 501}, {4, 61}} << ""
                                                    << ""
                                                    << "";
    }
    void peikarar() {
        QFETCH(QList<Peikar>, peikarar);
        QFETCH(QString, lerarkode);
        QFETCH(QString, romnummer);
        QFETCH(QString, fagnavn);
        const Vekeplan plan = konverter({periode(20200127, 815, 900, peikarar)});
        // The size counts the days in the plan, not the lessons. Even a period without pointers
        // makes its day appear.
        QCOMPARE(plan.size(), std::size_t(1));
        const FagCelleData &fag = plan.at(Dag::man).at(0);
        QCOMPARE(fag.lerarkode, lerarkode);
        QCOMPARE(fag.romnummer, romnummer);
        QCOMPARE(fag.fagnavn, fagnavn);
    }

    // Two states give a status, CANCEL and FREE. Other values, or no state, leave the optional
    // empty, which marks an ordinary lesson.
    void status_data() {
        QTest::addColumn<std::optional<QString>>("cellState");
        QTest::addColumn<std::optional<QString>>("status");
        const std::optional<QString> ordinær;
        QTest::newRow("CANCEL") << std::optional<QString>("CANCEL")
                                << std::optional<QString>("avlyst");
        QTest::newRow("FREE") << std::optional<QString>("FREE") << std::optional<QString>("fri");
        // The lower-case "cancel" is among the values without a status because the match is
        // case-sensitive. Each value also serves as the name of its row.
        for (const char *tilstand :
             {"STANDARD", "SUBSTITUTION", "ROOMSUBSTITUTION", "ADDITIONAL", "SUBST_TEXT", "cancel"})
            QTest::newRow(tilstand) << std::optional<QString>(tilstand) << ordinær;
        QTest::newRow("utan") << std::optional<QString>() << ordinær;
    }
    void status() {
        QFETCH(std::optional<QString>, cellState);
        QFETCH(std::optional<QString>, status);
        const Vekeplan plan = konverter({periode(20200127, 815, 900, {{3, 61}}, 1, cellState)});
        QCOMPARE(plan.at(Dag::man).at(0).status, status);
    }

    // Converts the same period twice, to check the fields a lesson gets and that equal periods
    // remain separate lessons.
    void fagaFaarFelta() {
        const Vekeplan plan = konverter({periode(20200127, 815, 1545, {{2, 501}}, 4401),
                                         periode(20200127, 815, 1545, {{2, 501}}, 4401)});
        const QList<FagCelleData> &man = plan.at(Dag::man);
        QCOMPARE(man.size(), 2); // the same lesson twice is not merged
        // A version 4 UUID in capitals and without braces: the third group starts with 4 and the
        // fourth with 8, 9, A or B.
        static const QRegularExpression uuid(
            "^[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}$");
        for (const FagCelleData &fag : man) {
            QVERIFY(fag.unik && uuid.match(*fag.unik).hasMatch());
            // The id comes from lessonId, not from the period's own id, which is 44010 here.
            QCOMPARE(fag.id, std::optional<QString>("4401"));
            QCOMPARE(fag.timestart, QStringLiteral("08:15"));
            QCOMPARE(fag.timeslutt, QStringLiteral("15:45"));
            // Teacher 501 has a long name in `elementa`, yet it is not copied to the lesson; the
            // teacher's name and the accent colour start out unset.
            QVERIFY(!fag.lerarnavn);
            QVERIFY(!fag.aksentfarge);
        }
        // The two copies share the id "4401", so `unik` is what tells them apart.
        QVERIFY(man.at(0).unik != man.at(1).unik);
    }

    // Mixes days, weekend dates and unusable periods in one answer. The lesson ids 1 to 8 show
    // where each period went, or that it was dropped.
    void dagarOgRekkjefylgje() {
        const Vekeplan plan = konverter({
            periode(20200127, 1300, 1345, {}, 1), // Monday
            periode(20200201, 815, 900, {}, 2),   // Saturday
            periode(20200127, 815, 900, {}, 3),   // Monday, earlier but later in the answer
            periode(20200202, 815, 900, {}, 4),   // Sunday
            periode(20200230, 815, 900, {}, 5),   // no such date
            periode(20200128, 815, 960, {}, 6),   // no such end time
            periode(20200128, 99, 900, {}, 7),    // no such start time
            periode(20200130, 1000, 1045, {}, 8), // Thursday
        });
        auto idar = [&](Dag dag) {
            QStringList ut;
            for (const FagCelleData &fag : plan.at(dag))
                ut.append(fag.id.value_or(QString()));
            return ut;
        };
        // Monday, Thursday and Friday. Both Tuesday periods have a bad time and are dropped, and a
        // day left without lessons gets no entry.
        QCOMPARE(plan.size(), std::size_t(3));
        // Lessons keep the order of the answer and are not sorted by time: 1 starts at 13:00 but
        // comes before 3 at 08:15. Number 4 is the Sunday period, counted as Monday.
        QCOMPARE(idar(Dag::man), (QStringList{"1", "3", "4"}));
        QCOMPARE(idar(Dag::tor), (QStringList{"8"}));
        QCOMPARE(idar(Dag::fre), (QStringList{"2"}));
    }

    // The second list has a Tuesday period, so reading it too would give a plan of two days.
    void berreFyrstePeriodelista() {
        const Vekeplan plan =
            Timeplanimport::timeplanTilFagceller({{"1234", {periode(20200127, 815, 900, {}, 1)}},
                                                  {"5678", {periode(20200128, 815, 900, {}, 2)}}},
                                                 elementa);
        QCOMPARE(plan.size(), std::size_t(1));
        QCOMPARE(plan.at(Dag::man).size(), 1);
    }

    // No list at all and one empty list both give an empty plan, not five empty days.
    void tomVeke() {
        QVERIFY(Timeplanimport::timeplanTilFagceller({}, elementa).empty());
        QVERIFY(konverter({}).empty());
    }

    // A whole decoded week with its own elements goes through the conversion: 5 days of 32
    // lessons, 160 in all.
    void innspeltVeke() {
        const Dekoda<Timetable> veke = Uke160::dekod(Uke160::les());
        QVERIFY(veke);
        const auto &data = veke.verdi().result.data;
        const Vekeplan plan =
            Timeplanimport::timeplanTilFagceller(data.elementPeriods, data.elements);
        QCOMPARE(plan.size(), std::size_t(5));
        for (const auto &[dag, fag] : plan)
            QCOMPARE(fag.size(), 32);
    }
};

QTEST_GUILESS_MAIN(TstTimeplanimport)
#include "tst_timeplanimport.moc"
