// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMiljo.h"
#include "Testfag.h"
#include "day/FagradModell.h"
#include "model/Lager.h"
#include "model/SkjulteFagMirror.h"
#include "views/Fargar.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {
// Reduces the model to the subject names in each row, so that a layout can be compared as nested
// lists.
QList<QStringList> radnamn(const FagradModell &modell) {
    QList<QStringList> rader;
    for (const auto &rad : modell.rader()) {
        QStringList namn;
        for (const auto &kort : rad)
            namn.append(kort.fag.fagnavn);
        rader.append(namn);
    }
    return rader;
}
} // namespace

// Tests how FagradModell turns a day's lessons into rows of cards. sett() takes the lessons, one
// pair per lesson with group size and end of group, as Dagsordning::grupper() makes them, and the
// store of hidden subjects. The other tests cover card widths, stacking, colours and when the
// model resets. Tests that need a store make one in a folder from m_miljø.
class TstFagradModell : public QObject {
    Q_OBJECT
    TestMiljo m_miljø;

private slots:
    void eiGruppeFyllerEiRad() {
        Lager gruppe(m_miljø.nyMappe() + "/g.ini");
        SkjulteFagMirror skjulte(gruppe);
        FagradModell modell;
        // Follows the model through every sett() below and reports broken row counts, indexes or
        // signals as test failures.
        QAbstractItemModelTester testar(&modell,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);

        // B opens a group of two and C closes it, so they share a row: four lessons make three
        // rows.
        modell.sett({testfag("A"), testfag("B", {.start = "09:00"}),
                     testfag("C", {.start = "09:00"}), testfag("D", {.start = "10:00"})},
                    {{1, true}, {2, false}, {2, true}, {1, true}}, skjulte);
        QCOMPARE(radnamn(modell), (QList<QStringList>{{"A"}, {"B", "C"}, {"D"}}));
        QCOMPARE(modell.rowCount(), 3);
        QCOMPARE(modell.data(modell.index(1), FagradModell::KortRolle).toList().size(), 2);

        // Groups whose members are not next to each other still get a row per card width.
        modell.sett({testfag("C", {.start = "08:15"}), testfag("B", {.start = "8:15"}),
                     testfag("A", {.start = "08:15"})},
                    {{2, false}, {1, true}, {2, true}}, skjulte);
        // C opens a row for cards of half width, but B next to it has full width, so the row ends
        // there. A comes too late to join C and gets a row of its own.
        QCOMPARE(radnamn(modell), (QList<QStringList>{{"C"}, {"B"}, {"A"}}));

        // Empty lists clear the rows of the previous call.
        modell.sett({}, {}, skjulte);
        QCOMPARE(modell.rowCount(), 0);
    }

    // A single card gets the full 600. The others are an equal share less 6: 600 / 2 - 6 is 294
    // and 600 / 3 - 6 is 194.
    void kortbreidde_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("breidde");
        QTest::newRow("eitt") << 1 << 600;
        QTest::newRow("to") << 2 << 294;
        QTest::newRow("tre") << 3 << 194;
    }
    void kortbreidde() {
        QFETCH(int, n);
        QFETCH(int, breidde);
        // A model without rows will do, since the result depends on the two arguments.
        QCOMPARE(FagradModell().kortbreidde(600, n), breidde);
    }

    // A group is stacked when side by side its cards would be under 140 wide.
    void stabla_data() {
        // A single card is not stacked even at 100. At 406, two cards get about 200 each and stay
        // side by side, while three get about 135 and are stacked.
        QTest::addColumn<int>("breidde");
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("stabla");
        QTest::newRow("eitt smalt kort") << 100 << 1 << false;
        QTest::newRow("to i ein femdel av 1280") << 232 << 2 << true;
        QTest::newRow("tre i ein femdel av 1280") << 232 << 3 << true;
        QTest::newRow("to i kompakt") << 406 << 2 << false;
        QTest::newRow("tre i kompakt") << 406 << 3 << true;
        QTest::newRow("tre i vidt vindauge") << 1000 << 3 << false;
    }
    void stabla() {
        QFETCH(int, breidde);
        QFETCH(int, n);
        QFETCH(bool, stabla);
        QCOMPARE(FagradModell().stabla(breidde, n), stabla);
    }

    void fargaKjemFraFagnamnet() {
        FagCelleData a = testfag("Matte");
        // This lesson has an accent colour of its own and the other has not. The display copies
        // must still agree, so the stored colour is not used.
        a.aksentfarge = Farge{1, 0, 0, 1};
        const FagCelleData b = testfag("Matte", {.start = "12:00"});
        QCOMPARE(FagradModell::visingskopi(a).aksentfarge,
                 FagradModell::visingskopi(b).aksentfarge);
        // The hash must stay the same in every run and version: a card keeps its colour.
        QCOMPARE(Fargar::stabilHash("Matte"), 0x3f6121eau);
        // The hue is the hash modulo 360: 0x3f6121ea is 1063330282, which leaves 82.
        QCOMPARE(Fargar::fagfarge("Matte").hue(), int(0x3f6121eau % 360));
        QCOMPARE(qRound(Fargar::fagfarge("Matte").hsvSaturationF() * 100), 30);
    }

    // The base colour has saturation 30 and value 70 in percent. The results are rounded to whole
    // percent because QColor stores its components as integers. The last check shows that lysare()
    // drops transparency: alpha 40 becomes 255.
    void fargehjelparar() {
        const QColor c = QColor::fromHsvF(0.5f, 0.3f, 0.7f);
        QCOMPARE(qRound(Fargar::djupare(c).hsvSaturationF() * 100), 40);
        QCOMPARE(qRound(Fargar::djupare(c).valueF() * 100), 50);
        QCOMPARE(qRound(Fargar::mettare(c).hsvSaturationF() * 100), 45);
        QCOMPARE(qRound(Fargar::lysare(c, 3).valueF() * 100), 100);
        QCOMPARE(qRound(Fargar::lysare(c, 3).hsvSaturationF() * 100), 15);
        QCOMPARE(Fargar::lysare(QColor(10, 20, 30, 40), 1).alpha(), 255);
    }

    // The page sets its rows each time it shows: the same rows keep their cards, and any
    // field a card shows makes new ones.
    void sammeRaderLetKortaVere_data() {
        // The names in felt select the branch in the test that changes one thing. An empty name
        // matches none, so the second call gets equal data.
        QTest::addColumn<QString>("felt");
        QTest::addColumn<bool>("nye");
        QTest::newRow("ingenting") << "" << false;
        QTest::newRow("rom") << "rom" << true;
        QTest::newRow("lærar") << "lerar" << true;
        QTest::newRow("slutt") << "slutt" << true;
        QTest::newRow("status") << "status" << true;
        QTest::newRow("skjult") << "skjult" << true;
        QTest::newRow("gruppe") << "gruppe" << true;
    }
    void sammeRaderLetKortaVere() {
        QFETCH(QString, felt);
        QFETCH(bool, nye);
        Lager gruppe(m_miljø.nyMappe() + "/g.ini");
        SkjulteFagMirror skjulte(gruppe);
        const QList<FagCelleData> dag{testfag("A", {.id = "a"}),
                                      testfag("B", {.start = "09:00", .id = "b"})};
        FagradModell modell;
        modell.sett(dag, {{1, true}, {1, true}}, skjulte);
        // Created after the first sett(), so the reset from filling the model is not counted.
        QSignalSpy nullstilt(&modell, &QAbstractItemModel::modelReset);

        QList<FagCelleData> endra = dag;
        QList<QPair<int, bool>> grupper{{1, true}, {1, true}};
        // The "skjult" row leaves the list as it is and changes only the store, so sett() has to
        // look up hidden subjects again on each call. The "gruppe" row changes only the pairs.
        if (felt == "rom")
            endra[1].romnummer = "B2";
        else if (felt == "lerar")
            endra[1].lerarkode = "XY";
        else if (felt == "slutt")
            endra[1].timeslutt = "09:50";
        else if (felt == "status")
            endra[1].status = FagCelleData::avlyst;
        else if (felt == "skjult")
            QVERIFY(skjulte.leggTil(endra[1]));
        else if (felt == "gruppe")
            grupper = {{2, false}, {2, true}};
        modell.sett(endra, grupper, skjulte);
        // A change gives exactly one reset, and equal data gives none.
        QCOMPARE(nullstilt.size(), nye ? 1 : 0);
    }

    // The model keeps hidden lessons and only flags them; it does not filter them out.
    void skjulteFagFaarMerke() {
        Lager gruppe(m_miljø.nyMappe() + "/g.ini");
        SkjulteFagMirror skjulte(gruppe);
        const FagCelleData skjult = testfag("S");
        FagCelleData utanId = testfag("U", {.start = "09:00"});
        // Subjects are hidden by id, so a lesson without one cannot carry the flag.
        utanId.id.reset();
        skjulte.leggTil(skjult);
        FagradModell modell;
        modell.sett({skjult, utanId}, {{1, true}, {1, true}}, skjulte);
        // Both groups have size 1, so each lesson is the first card of its own row.
        QVERIFY(modell.rader()[0][0].skjult);
        QVERIFY(!modell.rader()[1][0].skjult);
    }
};

QTEST_GUILESS_MAIN(TstFagradModell)
#include "tst_fagradmodell.moc"
