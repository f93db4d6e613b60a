// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arkvend/SideController.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Checks SideController, a horizontal pager, by giving it widths, chosen pages and content offsets
// and reading back its state and signals, with no window involved. The helpers here build a pager
// with five pages unless told otherwise; one test makes its own, to see the first width arrive.
// Spies are attached after the setup, so that they count only what the tested call causes. The
// delayed report runs in real time, so the tests that expect it let the event loop run with
// QTRY_COMPARE.
std::unique_ptr<SideController> lagPager(qreal breidd, int talSider = 5) {
    auto pager = std::make_unique<SideController>();
    pager->setTalSider(talSider);
    pager->setBreidd(breidd);
    return pager;
}

// Chooses a page without waiting for its report.
std::unique_ptr<SideController> lagPagerPaaSide(int side, qreal breidd = 400) {
    auto pager = lagPager(breidd);
    pager->setSide(side);
    return pager;
}

} // namespace

// QTest runs each private slot as a test and feeds it the rows of the slot with the same name plus
// _data. Each row gets a new pager, so no page choice or pending report carries over.
class TestSideController : public QObject {
    Q_OBJECT

private slots:
    void sveiparGjevMotOgProgresjon_data();
    void sveiparGjevMotOgProgresjon();
    void sideskifteEtterSveipingMeldastStraksOgAtterEinKvartSekundSeinare_data();
    void sideskifteEtterSveipingMeldastStraksOgAtterEinKvartSekundSeinare();
    void sveipingSomEndarPaaStartsida_meldarIngenting();
    void setSide_rullarDitOgMeldarEinGongEtterEinKvartSekund_data();
    void setSide_rullarDitOgMeldarEinGongEtterEinKvartSekund();
    void kvartSekundsmeldinga_gjevSidaSomErValdNaarHoKjem();
    void oppsett_fylgjerBreiddsklassa_data();
    void oppsett_fylgjerBreiddsklassa();
    void oppsett_leggjastUtBerreNaarBreiddsklassaSkiftar();
    void storleiksbyte_heldValdSideISyne();
    void rulling_avUnderDekketOgIRegularBreidd();
    void rulling_tillatSveipingFalseOverleverOppsettOgVising();
    void sideMaal_data();
    void sideMaal();
    void bla_data();
    void bla();
};

void TestSideController::sveiparGjevMotOgProgresjon_data() {
    QTest::addColumn<int>("valdSide");
    QTest::addColumn<qreal>("innhaldX");
    QTest::addColumn<int>("mot");
    QTest::addColumn<double>("progresjon");

    // The pager is 400 wide, so offset 1000 is page 2.5: half a page from page 2 towards 3.
    // Likewise 700 is page 1.75, a quarter of the way from 2 towards 1.
    QTest::newRow("halv side til hoegre for side 2") << 2 << 1000.0 << 3 << 0.5;
    QTest::newRow("kvart side til venstre for side 2") << 2 << 700.0 << 1 << 0.25;
    QTest::newRow("staar paa side 2") << 2 << 800.0 << 2 << 0.0;
    // The target is not held within the pages: before the first page it is -1, with 40 / 400 = 0.1
    // as progress.
    QTest::newRow("sprett forbi fyrste side") << 0 << -40.0 << -1 << 0.1;
    // Offset 1200 is page 3, two pages from page 1. The target stays the nearest neighbour, 2, and
    // it is the progress that grows past 1.
    QTest::newRow("to sider fram i eitt drag") << 1 << 1200.0 << 2 << 2.0;
}

void TestSideController::sveiparGjevMotOgProgresjon() {
    QFETCH(int, valdSide);
    QFETCH(qreal, innhaldX);
    QFETCH(int, mot);
    QFETCH(double, progresjon);
    auto pager = lagPagerPaaSide(valdSide);
    QSignalSpy sveipar(pager.get(), &SideController::sveipar);

    pager->scrollViewDidScroll(innhaldX);

    // One signal for each offset, also when the pager stands exactly on the chosen page.
    QCOMPARE(sveipar.count(), 1);
    QCOMPARE(sveipar.at(0).at(0).toInt(), mot);
    QCOMPARE(sveipar.at(0).at(1).toDouble(), progresjon);
}

void TestSideController::sideskifteEtterSveipingMeldastStraksOgAtterEinKvartSekundSeinare_data() {
    QTest::addColumn<qreal>("breidd");
    QTest::addColumn<qreal>("innhaldX");
    QTest::addColumn<int>("til");

    QTest::newRow("to sider fram") << 400.0 << 800.0 << 2;
    // The page is rounded down, not to the nearest: 1199 / 400 is 2.9975 and gives page 2.
    QTest::newRow("like foer neste sidegrense") << 400.0 << 1199.0 << 2;
    // An offset a rounding error below the boundary must still count as page 3, so plain rounding
    // down is not enough.
    QTest::newRow("flyttalsrest under sidegrensa") << 430.1 << 3 * 430.1 - 1e-9 << 3;
}

void TestSideController::sideskifteEtterSveipingMeldastStraksOgAtterEinKvartSekundSeinare() {
    QFETCH(qreal, breidd);
    QFETCH(qreal, innhaldX);
    QFETCH(int, til);
    auto pager = lagPager(breidd);
    QSignalSpy fullforte(pager.get(), &SideController::fullforteSveiping);
    QSignalSpy rull(pager.get(), &SideController::rullTil);
    QElapsedTimer klokke;
    klokke.start();

    pager->scrollViewDidEndDecelerating(innhaldX);

    QCOMPARE(pager->side(), til);
    QCOMPARE(fullforte.count(), 1);
    QCOMPARE(fullforte.at(0).at(0).toInt(), til);
    QCOMPARE(rull.count(), 1);
    // The scroll goes to the start of the page, so an end at 1199 is pulled back to 800.
    QCOMPARE(rull.at(0).at(0).toReal(), til * breidd);
    QCOMPARE(rull.at(0).at(1).toBool(), true);

    QTRY_COMPARE(fullforte.count(), 2);
    // The bound is looser than a quarter second, so a timer that fires a little early passes,
    // while a second report sent at once fails.
    QVERIFY(klokke.elapsed() >= 200);
    QCOMPARE(fullforte.at(1).at(0).toInt(), til);
}

void TestSideController::sveipingSomEndarPaaStartsida_meldarIngenting() {
    auto pager = lagPager(400);
    QSignalSpy fullforte(pager.get(), &SideController::fullforteSveiping);
    QSignalSpy rull(pager.get(), &SideController::rullTil);

    pager->scrollViewDidEndDecelerating(0);
    // Almost a whole page along, yet 399 / 400 rounds down to page 0, which is already the chosen
    // one.
    pager->scrollViewDidEndDecelerating(399);

    QCOMPARE(pager->side(), 0);
    QCOMPARE(fullforte.count(), 0);
    // No scroll asked for means no delayed report was started either.
    QCOMPARE(rull.count(), 0);
}

void TestSideController::setSide_rullarDitOgMeldarEinGongEtterEinKvartSekund_data() {
    QTest::addColumn<int>("side");

    // Choosing the current page still scrolls and reports, unlike a swipe that ends where it
    // began.
    QTest::newRow("same side") << 0;
    QTest::newRow("anna side") << 3;
    // setSide does not limit the page: 99 is kept as it is and scrolls to 99 * 400 = 39600, and -2
    // scrolls to -800.
    QTest::newRow("bak siste side") << 99;
    QTest::newRow("framfor fyrste side") << -2;
}

void TestSideController::setSide_rullarDitOgMeldarEinGongEtterEinKvartSekund() {
    QFETCH(int, side);
    auto pager = lagPager(400);
    QSignalSpy fullforte(pager.get(), &SideController::fullforteSveiping);
    QSignalSpy rull(pager.get(), &SideController::rullTil);
    QElapsedTimer klokke;
    klokke.start();

    pager->setSide(side);

    QCOMPARE(pager->side(), side);
    QCOMPARE(rull.count(), 1);
    QCOMPARE(rull.at(0).at(0).toReal(), side * 400.0);
    QCOMPARE(rull.at(0).at(1).toBool(), true);
    // Unlike the end of a swipe, a page set from code gives no immediate report, only the delayed
    // one.
    QCOMPARE(fullforte.count(), 0);
    QTRY_COMPARE(fullforte.count(), 1);
    QVERIFY(klokke.elapsed() >= 200);
    QCOMPARE(fullforte.at(0).at(0).toInt(), side);
}

void TestSideController::kvartSekundsmeldinga_gjevSidaSomErValdNaarHoKjem() {
    auto pager = lagPager(400);
    QSignalSpy fullforte(pager.get(), &SideController::fullforteSveiping);

    // The event loop does not run between the two calls, so both reports are still pending when
    // page 3 is chosen. Both then give 3: the second call does not cancel the first report, and
    // the page is read when a report is sent.
    pager->setSide(1);
    pager->setSide(3);

    QTRY_COMPARE(fullforte.count(), 2);
    QCOMPARE(fullforte.at(0).at(0).toInt(), 3);
    QCOMPARE(fullforte.at(1).at(0).toInt(), 3);
}

void TestSideController::oppsett_fylgjerBreiddsklassa_data() {
    QTest::addColumn<qreal>("breidd");
    QTest::addColumn<int>("talSider");
    QTest::addColumn<SideController::Breiddsklasse>("klasse");
    QTest::addColumn<qreal>("sideBreidd");
    QTest::addColumn<qreal>("innhaldBreidd");
    QTest::addColumn<bool>("rullingPaa");

    // In compact width a page fills the pager and the content is as wide as all the pages: 5 * 799
    // = 3995.
    QTest::newRow("799: kompakt") << 799.0 << 5 << SideController::Kompakt << 799.0 << 3995.0
                                  << true;
    // From 800 up, five pages share the width, 800 / 5 = 160 each, and there is nothing to scroll.
    QTest::newRow("800: regular") << 800.0 << 5 << SideController::Regular << 160.0 << 800.0
                                  << false;
    QTest::newRow("1280: regular")
        << 1280.0 << 5 << SideController::Regular << 256.0 << 1280.0 << false;
    // The divisor stays five with seven pages: 1280 / 5 = 256, and the content stays 1280 wide
    // instead of 7 * 256 = 1792.
    QTest::newRow("1280 med sju sider")
        << 1280.0 << 7 << SideController::Regular << 256.0 << 1280.0 << false;
    QTest::newRow("430: kompakt") << 430.0 << 5 << SideController::Kompakt << 430.0 << 2150.0
                                  << true;
}

void TestSideController::oppsett_fylgjerBreiddsklassa() {
    QFETCH(qreal, breidd);
    QFETCH(int, talSider);
    QFETCH(SideController::Breiddsklasse, klasse);
    QFETCH(qreal, sideBreidd);
    QFETCH(qreal, innhaldBreidd);
    QFETCH(bool, rullingPaa);

    auto pager = lagPager(breidd, talSider);

    QCOMPARE(pager->breiddsklasse(), klasse);
    QCOMPARE(pager->sideOppsett(), klasse);
    QCOMPARE(pager->sideBreidd(), sideBreidd);
    QCOMPARE(pager->innhaldBreidd(), innhaldBreidd);
    QCOMPARE(pager->rullingPaa(), rullingPaa);
    const QList<qreal> xar = pager->sideXar();
    QCOMPARE(xar.size(), talSider);
    for (int i = 0; i < talSider; ++i)
        QCOMPARE(xar.at(i), i * sideBreidd);
    // Pages past the fifth lie beyond the right edge of a regular-width pager.
    if (klasse == SideController::Regular && talSider > 5)
        QVERIFY(xar.at(5) >= breidd);
}

void TestSideController::oppsett_leggjastUtBerreNaarBreiddsklassaSkiftar() {
    SideController pager;
    pager.setTalSider(5);
    QSignalSpy utlagt(&pager, &SideController::sideOppsettChanged);

    pager.setBreidd(900);
    QCOMPARE(utlagt.count(), 1);
    // Both 900 and 1000 are regular, so no new layout is reported; the steps to 799 and back to
    // 800 each cross the limit.
    pager.setBreidd(1000);
    QCOMPARE(utlagt.count(), 1);
    pager.setBreidd(799);
    QCOMPARE(utlagt.count(), 2);
    QCOMPARE(pager.sideOppsett(), SideController::Kompakt);
    pager.setBreidd(800);
    QCOMPARE(utlagt.count(), 3);
    QCOMPARE(pager.sideOppsett(), SideController::Regular);

    // An explicit call reports a layout even though the width class is unchanged.
    pager.oppdaterLayout();
    QCOMPARE(utlagt.count(), 4);
    QCOMPARE(pager.sideOppsett(), SideController::Regular);
}

void TestSideController::storleiksbyte_heldValdSideISyne() {
    auto pager = lagPagerPaaSide(3, 1280);
    QSignalSpy rull(pager.get(), &SideController::rullTil);

    pager->setBreidd(430);

    QCOMPARE(pager->side(), 3);
    QCOMPARE(pager->sideOppsett(), SideController::Kompakt);
    QVERIFY(!rull.isEmpty());
    // Only the last scroll is compared, so others may come before it. Page 3 now starts at 3 * 430
    // = 1290, and the flag is false here, where choosing a page gives true.
    QCOMPARE(rull.last().at(0).toReal(), 3 * 430.0);
    QCOMPARE(rull.last().at(1).toBool(), false);
}

void TestSideController::rulling_avUnderDekketOgIRegularBreidd() {
    auto pager = lagPagerPaaSide(2, 430);
    QSignalSpy rull(pager.get(), &SideController::rullTil);
    QVERIFY(pager->rullingPaa());
    QVERIFY(!pager->dekt());

    // Scrolling is off from viewWillAppear until viewDidAppear, which also scrolls to the chosen
    // page again, at 2 * 430 = 860.
    pager->viewWillAppear();
    QVERIFY(pager->dekt());
    QVERIFY(!pager->rullingPaa());

    pager->viewDidAppear();
    QVERIFY(!pager->dekt());
    QVERIFY(pager->rullingPaa());
    QCOMPARE(rull.last().at(0).toReal(), 2 * 430.0);
    QCOMPARE(rull.last().at(1).toBool(), true);

    pager->setBreidd(1280);
    QVERIFY(!pager->rullingPaa());
    pager->setBreidd(430);
    QVERIFY(pager->rullingPaa());
}

void TestSideController::rulling_tillatSveipingFalseOverleverOppsettOgVising() {
    auto pager = lagPager(430);
    QSignalSpy rullingPaa(pager.get(), &SideController::rullingPaaChanged);

    pager->tillatSveiping(false);
    QVERIFY(!pager->rullingPaa());
    QCOMPARE(rullingPaa.count(), 1);

    // Each of these steps could turn scrolling back on by itself. The ban must outlast them all,
    // and since the resulting value stays false, no further change is signalled.
    pager->setBreidd(1280);
    pager->setBreidd(430);
    pager->oppdaterLayout();
    pager->viewWillAppear();
    pager->viewDidAppear();
    QVERIFY(!pager->rullingPaa());
    QCOMPARE(rullingPaa.count(), 1);

    pager->tillatSveiping(true);
    QVERIFY(pager->rullingPaa());
}

void TestSideController::sideMaal_data() {
    QTest::addColumn<qreal>("innhaldX");
    QTest::addColumn<qreal>("fart");
    QTest::addColumn<qreal>("maal");

    // Without speed the nearest page wins: 240 / 400 = 0.6 goes to page 1, 120 / 400 = 0.3 back to
    // page 0.
    QTest::newRow("sakte, meir enn halv side") << 240.0 << 0.0 << 400.0;
    QTest::newRow("sakte, mindre enn halv side") << 120.0 << 0.0 << 0.0;
    // With speed the direction decides instead: from 0.3 forward to page 1, and in the next row
    // from 1.7 back to page 1.
    QTest::newRow("flikk fram") << 120.0 << 1000.0 << 400.0;
    QTest::newRow("flikk tilbake") << 680.0 << -1000.0 << 400.0;
    // A flick that starts exactly on a boundary must still move a page, from 800 to 1200, so
    // rounding the offset up would not do.
    QTest::newRow("flikk fram fraa sidegrense") << 800.0 << 1000.0 << 1200.0;
    QTest::newRow("forbi siste side") << 1700.0 << 0.0 << 1600.0;
    // The flick would lead to page 5, but the last of the five starts at 4 * 400 = 1600, where the
    // target is held.
    QTest::newRow("flikk forbi siste side") << 1650.0 << 1000.0 << 1600.0;
    QTest::newRow("flikk framfor fyrste side") << -50.0 << -1000.0 << 0.0;
}

void TestSideController::sideMaal() {
    QFETCH(qreal, innhaldX);
    QFETCH(qreal, fart);
    QFETCH(qreal, maal);
    // The chosen page is 0 in every row, so the target follows from offset and speed, not from the
    // page chosen.
    auto pager = lagPager(400);

    QCOMPARE(pager->sideMaal(innhaldX, fart), maal);
}

void TestSideController::bla_data() {
    QTest::addColumn<qreal>("breidd");
    QTest::addColumn<int>("fraSide");
    QTest::addColumn<int>("steg");
    QTest::addColumn<bool>("tillat");
    QTest::addColumn<int>("tilSide");

    QTest::newRow("fram") << 430.0 << 0 << 1 << true << 1;
    QTest::newRow("tilbake") << 430.0 << 3 << -1 << true << 2;
    QTest::newRow("forbi siste side") << 430.0 << 4 << 1 << true << 4;
    QTest::newRow("framfor fyrste side") << 430.0 << 0 << -1 << true << 0;
    // setSide accepts 99, so bla has to bring the result back among the pages: 99 - 1 = 98 becomes
    // 4.
    QTest::newRow("fraa side utanfor sidene") << 430.0 << 99 << -1 << true << 4;
    // In this row and the next scrolling is off, by the ban or by the regular width, and bla then
    // leaves the page alone.
    QTest::newRow("sveiping slegen av") << 430.0 << 2 << 1 << false << 2;
    QTest::newRow("regular breidd") << 1280.0 << 2 << 1 << true << 2;
}

void TestSideController::bla() {
    QFETCH(qreal, breidd);
    QFETCH(int, fraSide);
    QFETCH(int, steg);
    QFETCH(bool, tillat);
    QFETCH(int, tilSide);
    auto pager = lagPagerPaaSide(fraSide, breidd);
    pager->tillatSveiping(tillat);
    QSignalSpy rull(pager.get(), &SideController::rullTil);

    // The return value tells whether the page changed; a step stopped at either end gives false
    // and asks for no scroll.
    QCOMPARE(pager->bla(steg), tilSide != fraSide);

    QCOMPARE(pager->side(), tilSide);
    QCOMPARE(rull.count(), tilSide != fraSide ? 1 : 0);
}

// The guiless main gives a QCoreApplication, whose event loop is enough for the delayed reports
// and needs no display.
QTEST_GUILESS_MAIN(TestSideController)
#include "tst_arkvend_sidecontroller.moc"
