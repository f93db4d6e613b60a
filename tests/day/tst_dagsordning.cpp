// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "day/Dagsordning.h"

#include <QTest>

namespace {

// Lessons named by their position; each has its position as id, except one whose start ends
// in "~", which has none. An end after "-" and a "*" after it (cancelled) are read too.
QList<FagCelleData> lag(const QStringList &tider) {
    QList<FagCelleData> ut;
    for (int i = 0; i < tider.size(); ++i) {
        // Without a "-", the whole text is the start and the end is empty; "-" alone gives two
        // empty times.
        const QString start = tider[i].section(u'-', 0, 0);
        const QString slutt = tider[i].section(u'-', 1, 1);
        FagCelleData f = FagCelleData::ny(start, slutt, "K", "R", QString::number(i));
        // The marker is cut off again, so "08:00~" becomes a lesson at 08:00 with no id.
        if (start.endsWith(u'~')) {
            f.timestart.chop(1);
            f.id.reset();
        } else {
            f.id = QString::number(i);
        }
        // "09:00-10:00*" ends at 10:00 and has the status avlyst.
        if (slutt.endsWith(u'*')) {
            f.timeslutt.chop(1);
            f.status = FagCelleData::avlyst;
        }
        ut.append(f);
    }
    return ut;
}

// The names are positions in the stored list, so a result such as 1, 2, 0 reads directly as the
// new order.
QStringList namn(const QList<FagCelleData> &liste) {
    QStringList ut;
    for (const FagCelleData &f : liste)
        ut.append(f.fagnavn);
    return ut;
}

// 570 minutes after midnight. The sorting tests pass it as the current time, which stands in for a
// start that is missing or cannot be read.
constexpr int halvTi = 9 * 60 + 30;

} // namespace

// Tests the three steps that turn stored lessons into a day page. Dagsordning::sorter() splits and
// orders them, grupper() decides which share a row, and merke() finds the ones to highlight and
// the ones that are over. All are called as static functions with the time passed in, so no test
// depends on the clock. The lessons come from lag(), which names each by its position, so expected
// results are given as positions.
class TstDagsordning : public QObject {
    Q_OBJECT

private slots:
    // The lessons as stored, the hidden ids and whether hidden ones show; at 09:30.
    void sorter_data() {
        // The columns vist and haldne are the expected results: positions in display order, and
        // positions held back because they are hidden.
        QTest::addColumn<QStringList>("startar");
        QTest::addColumn<QStringList>("skjulte");
        QTest::addColumn<bool>("visSkjulte");
        QTest::addColumn<QStringList>("vist");
        QTest::addColumn<QStringList>("haldne");
        QTest::newRow("i tidsrekkjefølgje")
            << QStringList{"10:00", "08:00", "09:15"} << QStringList() << false
            << QStringList{"1", "2", "0"} << QStringList();
        // Lessons with the same start come out in reverse of their stored order: 0 and 1 both
        // start at 08:00 and are shown as 1, 0.
        QTest::newRow("like start snur") << QStringList{"08:00", "08:00", "09:00"} << QStringList()
                                         << false << QStringList{"1", "0", "2"} << QStringList();
        QTest::newRow("tre like") << QStringList{"08:00", "08:00", "08:00"} << QStringList()
                                  << false << QStringList{"2", "1", "0"} << QStringList();
        // Starts are compared as times and not as text. Both are 495 minutes, so they count as
        // equal and are reversed.
        QTest::newRow("eitt siffer sorterer likt")
            << QStringList{"08:15", "8:15"} << QStringList() << false << QStringList{"1", "0"}
            << QStringList();
        // "snart" and the empty start count as 570. Position 3 at 540 comes first, then the two
        // equal ones reversed as 2, 0, then 4 at 571 and 1 at 600.
        QTest::newRow("manglande og ugyldig start er no")
            << QStringList{"snart", "10:00", "", "09:00", "09:31"} << QStringList() << false
            << QStringList{"3", "2", "0", "4", "1"} << QStringList();
        QTest::newRow("skjult vert halde attende")
            << QStringList{"10:00", "08:00", "09:00"} << QStringList{"1"} << false
            << QStringList{"2", "0"} << QStringList{"1"};
        // The ids are given as 2, 0 but come back as 0, 2, so the order of the id list plays no
        // part.
        QTest::newRow("skjulte i lagra rekkjefølgje")
            << QStringList{"09:00", "08:00", "10:00"} << QStringList{"2", "0"} << false
            << QStringList{"1"} << QStringList{"0", "2"};
        // With visSkjulte set, the hidden lesson takes its normal place and nothing is held back.
        QTest::newRow("skjulte synte") << QStringList{"10:00", "08:00", "09:00"} << QStringList{"1"}
                                       << true << QStringList{"1", "2", "0"} << QStringList();
        // Position 0 has no id, so the hidden id "0" cannot match it and it stays visible.
        QTest::newRow("utan id aldri skjult")
            << QStringList{"08:00~", "09:00"} << QStringList{"0", "1"} << false << QStringList{"0"}
            << QStringList{"1"};
        QTest::newRow("alle skjulte") << QStringList{"08:00", "09:00"} << QStringList{"0", "1"}
                                      << false << QStringList() << QStringList{"0", "1"};
        // A hidden id that matches no lesson has no effect.
        QTest::newRow("tom") << QStringList() << QStringList{"0"} << false << QStringList()
                             << QStringList();
    }
    void sorter() {
        QFETCH(QStringList, startar);
        QFETCH(QStringList, skjulte);
        QFETCH(bool, visSkjulte);
        QFETCH(QStringList, vist);
        QFETCH(QStringList, haldne);
        const Dagsordning::Sortert sortert = Dagsordning::sorter(
            lag(startar), QSet<QString>(skjulte.cbegin(), skjulte.cend()), visSkjulte, halvTi);
        QCOMPARE(namn(sortert.viste), vist);
        QCOMPARE(namn(sortert.haldneAttende), haldne);
    }

    // The comparison is strict. 8:59 is before 09:00, while 09:00 and 9:00 are equal and so not
    // before each other. "?" counts as 09:30: 09:29 is before it, 09:30 is not after it, and 09:31
    // is.
    void erFor() {
        const QList<FagCelleData> f =
            lag({"8:59", "09:00", "9:00", "09:29", "?", "09:30", "09:31"});
        QVERIFY(Dagsordning::erFør(f[0], f[1], halvTi));
        QVERIFY(!Dagsordning::erFør(f[1], f[2], halvTi));
        QVERIFY(Dagsordning::erFør(f[3], f[4], halvTi));
        QVERIFY(!Dagsordning::erFør(f[4], f[5], halvTi));
        QVERIFY(Dagsordning::erFør(f[4], f[6], halvTi));
    }

    // Lessons in display order: those with the very same start text share a row.
    void grupper_data() {
        // Each lesson gets a pair: the size of its group, and whether it is the last one in it.
        // The number of rows is thus the number of pairs with true.
        QTest::addColumn<QStringList>("startar");
        QTest::addColumn<Dagsordning::MultiCeller>("multi");
        QTest::addColumn<int>("radar");
        using M = Dagsordning::MultiCeller;
        QTest::newRow("ulike") << QStringList{"08:00", "09:15", "10:00"}
                               << M{{1, true}, {1, true}, {1, true}} << 3;
        // The two at 09:00 both get size 2 and only the second closes the row, so four lessons
        // fill three rows.
        QTest::newRow("to like midt i") << QStringList{"08:00", "09:00", "09:00", "10:00"}
                                        << M{{1, true}, {2, false}, {2, true}, {1, true}} << 3;
        QTest::newRow("tre like") << QStringList{"08:00", "08:00", "08:00"}
                                  << M{{3, false}, {3, false}, {3, true}} << 1;
        // These sort as the same time, but grouping compares the text, so each gets a row of its
        // own.
        QTest::newRow("eitt siffer grupperast ikkje")
            << QStringList{"8:15", "08:15"} << M{{1, true}, {1, true}} << 2;
        // Two empty starts are the same text and share a row.
        QTest::newRow("utan start saman")
            << QStringList{"", "", "09:00"} << M{{2, false}, {2, true}, {1, true}} << 2;
        QTest::newRow("tom") << QStringList() << M() << 0;
    }
    void grupper() {
        QFETCH(QStringList, startar);
        QFETCH(Dagsordning::MultiCeller, multi);
        QFETCH(int, radar);
        const Dagsordning::Gruppering gruppering = Dagsordning::grupper(lag(startar));
        QCOMPARE(gruppering.multiCeller, multi);
        QCOMPARE(gruppering.talRadar, radar);
    }

    // Two copies of one lesson starting together never join each other's row.
    void likeFagGrupperastIkkje() {
        // lag() gives every lesson a name and an id of its own, so two equal copies can only be
        // had by passing the same one twice.
        const FagCelleData a = lag({"08:00"}).first();
        const Dagsordning::Gruppering gruppering = Dagsordning::grupper({a, a});
        QCOMPARE(gruppering.multiCeller, (Dagsordning::MultiCeller{{1, true}, {1, true}}));
        QCOMPARE(gruppering.talRadar, 2);
    }

    // What the page of `dag` marks at `tid`, and which of its lessons are over. Tuesday
    // 15 December 2026 is "tys".
    void merke_data() {
        // The columns erIdag to ferdige are the expected result. erNo tells whether the marked
        // lessons are going on now or are the next to come.
        QTest::addColumn<QString>("dag");
        QTest::addColumn<QDateTime>("tid");
        QTest::addColumn<QStringList>("tider");
        QTest::addColumn<bool>("erIdag");
        QTest::addColumn<QList<int>>("markerte");
        QTest::addColumn<bool>("erNo");
        QTest::addColumn<QList<int>>("ferdige");
        const auto tys = [](int time, int minutt) {
            return QDateTime(QDate(2026, 12, 15), QTime(time, minutt));
        };
        using L = QList<int>;
        // Positions 1 and 2 run at the same time, and there are breaks from 09:00 to 09:15 and
        // from 10:00 to 10:15.
        const QStringList dagen{"08:15-09:00", "09:15-10:00", "09:15-10:00", "10:15-11:00"};
        // Before the day starts, the first lesson is marked as next, with erNo false.
        QTest::newRow("før første") << "tys" << tys(7, 0) << dagen << true << L{0} << false << L{};
        // The start minute belongs to the lesson, so at 08:15 it is already going on.
        QTest::newRow("i første") << "tys" << tys(8, 15) << dagen << true << L{0} << true << L{};
        // The end minute does not belong to the lesson. At 09:00 position 0 is over, and both
        // lessons of the next group are marked.
        QTest::newRow("slutt akkurat no: neste gruppe")
            << "tys" << tys(9, 0) << dagen << true << L{1, 2} << false << L{0};
        QTest::newRow("to pågår") << "tys" << tys(9, 59) << dagen << true << L{1, 2} << true
                                  << L{0};
        QTest::newRow("friminutt")
            << "tys" << tys(10, 5) << dagen << true << L{3} << false << L{0, 1, 2};
        // With nothing left to come no lesson is marked, yet the page is still today's and all
        // four are over.
        QTest::newRow("etter siste")
            << "tys" << tys(11, 0) << dagen << true << L() << false << L{0, 1, 2, 3};
        // What matters is whether a lesson is going on, not whether the starts agree: 09:15 to
        // 10:00 and 09:00 to 09:45 both cover 09:30.
        QTest::newRow("overlappande pågår")
            << "tys" << tys(9, 30) << QStringList{"09:15-10:00", "09:00-09:45", "11:00-12:00"}
            << true << L{0, 1} << true << L{};
        // A lesson needs both times. "09:00-" has started but has no end, so it counts neither as
        // going on nor as over.
        QTest::newRow("tider som ikkje kan lesast")
            << "tys" << tys(9, 30) << QStringList{"-", "x-y", "09:00-"} << true << L() << false
            << L{};
        // A cancelled lesson is not marked even while its time runs, and it is not over before
        // that time has passed.
        QTest::newRow("avlyst ved sida av vikartime")
            << "tys" << tys(9, 30) << QStringList{"09:00-10:00*", "09:00-10:00"} << true << L{1}
            << true << L{};
        // The search for the next lesson skips the cancelled one at 10:00 and marks the one at
        // 11:00.
        QTest::newRow("avlyst neste: den etter")
            << "tys" << tys(9, 30) << QStringList{"08:00-09:00", "10:00-11:00*", "11:00-12:00"}
            << true << L{2} << false << L{0};
        // A lesson that was called off is over too once its time has passed.
        QTest::newRow("avlyst og ferdig")
            << "tys" << tys(9, 30) << QStringList{"08:00-09:00*", "10:00-11:00"} << true << L{1}
            << false << L{0};
        // At 08:30 position 0 would be going on, but the page is Monday's and the time is a
        // Tuesday, so nothing is marked.
        QTest::newRow("ein annan dag")
            << "man" << tys(8, 30) << dagen << false << L() << false << L{};
        // Saturday's weekday key is "fre", but Friday's page is not today's.
        QTest::newRow("laurdag") << "fre" << QDateTime(QDate(2026, 12, 19), QTime(8, 30)) << dagen
                                 << false << L() << false << L{};
        QTest::newRow("sundag") << "fre" << QDateTime(QDate(2026, 12, 20), QTime(7, 0)) << dagen
                                << false << L() << false << L{};
        // The same clock time as the Saturday row, now on a real Friday, so the first lesson is
        // marked.
        QTest::newRow("fredag") << "fre" << QDateTime(QDate(2026, 12, 18), QTime(8, 30)) << dagen
                                << true << L{0} << true << L{};
    }
    void merke() {
        QFETCH(QString, dag);
        QFETCH(QDateTime, tid);
        QFETCH(QStringList, tider);
        QFETCH(bool, erIdag);
        QFETCH(QList<int>, markerte);
        QFETCH(bool, erNo);
        QFETCH(QList<int>, ferdige);
        const Dagsordning::Merke merke = Dagsordning::merke(dag, lag(tider), tid);
        QCOMPARE(merke.erIdag, erIdag);
        QCOMPARE(merke.indeksar, markerte);
        QCOMPARE(merke.erNo, erNo);
        QCOMPARE(merke.ferdige, ferdige);
    }
};

QTEST_GUILESS_MAIN(TstDagsordning)
#include "tst_dagsordning.moc"
