// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arkvend/VertikalSideController.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// Page height in the tests, where page i starts at i * 600. A whole number keeps the offsets
// exact.
constexpr qreal hogd = 600;

// A pager with talSider plain objects as pages, the given height and the chosen page.
struct Oppsett {
    // Owns the pages. It is declared before the pager and so destroyed after it, which means the
    // pager never outlives its pages when an Oppsett goes away. Single pointers let a test delete
    // one page.
    std::vector<std::unique_ptr<QObject>> eigne;
    // The first list, kept as it was when the pager later gets another one, so that an index here
    // names the same page throughout a test.
    QList<QObject *> sider;
    VertikalSideController pager;

    // The page is chosen last, when the list it points into is in place. Both the scrolling and
    // the delayed report this causes belong to the setup, so tests that count signals make their
    // spies afterwards.
    explicit Oppsett(int talSider, int valdSide = 0) {
        for (int i = 0; i < talSider; ++i)
            sider << nySide(QStringLiteral("side %1").arg(i));
        pager.setHogd(hogd);
        pager.setSider(sider);
        pager.setSide(valdSide);
    }

    // Makes a page owned by eigne without putting it in sider, so the indices used by plukk() do
    // not shift.
    QObject *nySide(const QString &namn) {
        eigne.push_back(std::make_unique<QObject>());
        eigne.back()->setObjectName(namn);
        return eigne.back().get();
    }

    // The pages at these indices of the first list, in this order.
    QList<QObject *> plukk(std::initializer_list<int> indeksar) const {
        QList<QObject *> liste;
        for (int i : indeksar)
            liste << sider.at(i);
        return liste;
    }
};

// Lets the delayed report of the page chosen while setting up go by.
void venteUtMelding(VertikalSideController &pager) {
    // The report comes from a timer, so a spy made after the setup still catches it. A failing
    // QVERIFY here marks the test as failed but returns from this helper alone.
    QSignalSpy fullforte(&pager, &VertikalSideController::fullforteSveiping);
    QVERIFY(fullforte.wait(1000));
}

} // namespace

class TestVertikalSideController : public QObject {
    Q_OBJECT

private slots:
    void sveiparGjevMotOgProgresjonLangsHogda_data();
    void sveiparGjevMotOgProgresjonLangsHogda();
    void sveipingSlutt_meldarSideskifteStraksOgEinKvartSekundSeinare_data();
    void sveipingSlutt_meldarSideskifteStraksOgEinKvartSekundSeinare();
    void setSide_rullarDitOgMeldarEinGongEtterEinKvartSekund();
    void setSider_sameListe_endrarOgMeldarIngenting();
    void setSider_sideSomFlyttarFraa3Til1_liggEiHogdUnderToppsida();
    void setSider_siderSomFellUt_leverOgMeldastTilViewen();
    void setSider_valdSide_data();
    void setSider_valdSide();
    void setSider_hopparOverTommeOgDobleSider();
    void sideSomVertSletta_gaarUtAvLista();
    void bla_data();
    void bla();
    void storleiksbyte_heldValdSideISyne();
};

void TestVertikalSideController::sveiparGjevMotOgProgresjonLangsHogda_data() {
    QTest::addColumn<int>("valdSide");
    QTest::addColumn<qreal>("innhaldY");
    QTest::addColumn<int>("mot");
    QTest::addColumn<double>("progresjon");

    // Page 2 starts at 1200, so 1500 is 300 / 600 = 0.5 towards page 3, and 1050 in the next row
    // is 150 / 600 = 0.25 towards page 1. The progress is positive in both directions.
    QTest::newRow("halv side ned fraa side 2") << 2 << 1500.0 << 3 << 0.5;
    QTest::newRow("kvart side opp fraa side 2") << 2 << 1050.0 << 1 << 0.25;
    // Without movement the target is the page itself, with progress 0.
    QTest::newRow("staar paa side 2") << 2 << 1200.0 << 2 << 0.0;
    // The target stays the nearest neighbour, page 1, while the progress is not capped: 1200 / 600
    // = 2.0.
    QTest::newRow("to sider ned i eitt drag") << 0 << 1200.0 << 1 << 2.0;
}

void TestVertikalSideController::sveiparGjevMotOgProgresjonLangsHogda() {
    QFETCH(int, valdSide);
    QFETCH(qreal, innhaldY);
    QFETCH(int, mot);
    QFETCH(double, progresjon);
    Oppsett o(5, valdSide);
    QSignalSpy startar(&o.pager, &VertikalSideController::startaSveiping);
    QSignalSpy sveipar(&o.pager, &VertikalSideController::sveipar);

    o.pager.scrollViewWillBeginDragging();
    // Goes half the distance first: for 1500 from page 2 that is 1200 + 300 / 2 = 1350, which
    // gives progress 0.25 before the final 0.5.
    o.pager.scrollViewDidScroll(valdSide * hogd + (innhaldY - valdSide * hogd) / 2);
    o.pager.scrollViewDidScroll(innhaldY);

    // The start is reported once for the drag, however many scroll steps follow, while the
    // progress is reported for both steps.
    QCOMPARE(startar.count(), 1);
    QCOMPARE(sveipar.count(), 2);
    QCOMPARE(sveipar.at(0).at(1).toDouble(), progresjon / 2);
    QCOMPARE(sveipar.at(1).at(0).toInt(), mot);
    QCOMPARE(sveipar.at(1).at(1).toDouble(), progresjon);
}

void TestVertikalSideController::
    sveipingSlutt_meldarSideskifteStraksOgEinKvartSekundSeinare_data() {
    QTest::addColumn<int>("fraSide");
    QTest::addColumn<qreal>("innhaldY");
    QTest::addColumn<int>("til");

    QTest::newRow("to sider ned") << 0 << 2 * hogd << 2;
    // The page is found by rounding down, not to the nearest: 1199 / 600 gives page 1 although
    // page 2 is one unit away.
    QTest::newRow("like foer neste sidegrense") << 0 << 2 * hogd - 1 << 1;
    QTest::newRow("ein side opp") << 3 << 2 * hogd << 2;
    QTest::newRow("attende paa startsida") << 2 << 2 * hogd << 2;
    // Rounding down applies here too: 1799 / 600 gives page 2, the page the swipe started from, so
    // it counts as no change.
    QTest::newRow("nesten ei side ned, attende paa startsida") << 2 << 3 * hogd - 1 << 2;
}

void TestVertikalSideController::sveipingSlutt_meldarSideskifteStraksOgEinKvartSekundSeinare() {
    QFETCH(int, fraSide);
    QFETCH(qreal, innhaldY);
    QFETCH(int, til);
    Oppsett o(5, fraSide);
    // Without this the delayed report from the setup could land among the counts below.
    venteUtMelding(o.pager);
    QSignalSpy fullforte(&o.pager, &VertikalSideController::fullforteSveiping);
    QSignalSpy rull(&o.pager, &VertikalSideController::rullTil);
    QElapsedTimer klokke;
    klokke.start();

    o.pager.scrollViewDidEndDecelerating(innhaldY);

    QCOMPARE(o.pager.side(), til);
    // Back on the same page nothing is scrolled or reported. The 400 ms wait outlasts the quarter
    // second, so a late report would be seen as well.
    if (til == fraSide) {
        QCOMPARE(rull.count(), 0);
        QTest::qWait(400);
        QCOMPARE(fullforte.count(), 0);
        return;
    }
    // The first report comes during the call itself, before any event loop has run.
    QCOMPARE(fullforte.count(), 1);
    QCOMPARE(fullforte.at(0).at(0).toInt(), til);
    QCOMPARE(rull.count(), 1);
    // The content is sent to the exact start of the page, 2 * 600 = 1200 for page 2, with
    // animation.
    QCOMPARE(rull.at(0).at(0).toReal(), til * hogd);
    QCOMPARE(rull.at(0).at(1).toBool(), true);
    QTRY_COMPARE(fullforte.count(), 2);
    // Shows that the second report was delayed. 200 ms instead of the full 250 leaves room for a
    // timer that fires a little early.
    QVERIFY(klokke.elapsed() >= 200);
    QCOMPARE(fullforte.at(1).at(0).toInt(), til);
}

void TestVertikalSideController::setSide_rullarDitOgMeldarEinGongEtterEinKvartSekund() {
    Oppsett o(5);
    venteUtMelding(o.pager);
    QSignalSpy fullforte(&o.pager, &VertikalSideController::fullforteSveiping);
    QSignalSpy rull(&o.pager, &VertikalSideController::rullTil);

    o.pager.setSide(3);

    QCOMPARE(o.pager.side(), 3);
    QCOMPARE(rull.count(), 1);
    QCOMPARE(rull.at(0).at(0).toReal(), 3 * hogd);
    QCOMPARE(rull.at(0).at(1).toBool(), true);
    // Unlike the end of a swipe, choosing a page from code gives no immediate report, just the
    // delayed one.
    QCOMPARE(fullforte.count(), 0);
    QTRY_COMPARE(fullforte.count(), 1);
    QCOMPARE(fullforte.at(0).at(0).toInt(), 3);
}

void TestVertikalSideController::setSider_sameListe_endrarOgMeldarIngenting() {
    Oppsett o(4, 2);
    venteUtMelding(o.pager);
    QSignalSpy endringar(&o.pager, &VertikalSideController::siderChanged);
    QSignalSpy oppsett(&o.pager, &VertikalSideController::oppsettChanged);
    QSignalSpy fjerna(&o.pager, &VertikalSideController::siderFjerna);
    QSignalSpy rull(&o.pager, &VertikalSideController::rullTil);
    QSignalSpy fullforte(&o.pager, &VertikalSideController::fullforteSveiping);

    // plukk() builds a new list with the same pages in the same order, so it is the content that
    // makes the call a no-op.
    o.pager.setSider(o.plukk({0, 1, 2, 3}));
    // Long enough for a delayed report to arrive, had the call started one.
    QTest::qWait(400);

    QCOMPARE(o.pager.sider(), o.sider);
    QCOMPARE(o.pager.side(), 2);
    for (const QSignalSpy *spion : {&endringar, &oppsett, &fjerna, &rull, &fullforte})
        QCOMPARE(spion->count(), 0);
}

void TestVertikalSideController::setSider_sideSomFlyttarFraa3Til1_liggEiHogdUnderToppsida() {
    Oppsett o(5);
    QSignalSpy fjerna(&o.pager, &VertikalSideController::siderFjerna);

    o.pager.setSider(o.plukk({0, 3, 4}));

    // Page 3 is now number 1 and must get its place from that: y = 1 * 600, with a content height
    // of 3 * 600 = 1800.
    QCOMPARE(o.pager.sider().indexOf(o.sider.at(3)), 1);
    const QList<qreal> yar = o.pager.sideYar();
    QCOMPARE(yar.size(), 3);
    QCOMPARE(yar.at(1) - yar.at(0), hogd);
    QCOMPARE(o.pager.innhaldHogd(), 3 * hogd);
    // Pages 1 and 2 both fell out, but the view is told of them in one signal.
    QCOMPARE(fjerna.count(), 1);
}

void TestVertikalSideController::setSider_siderSomFellUt_leverOgMeldastTilViewen() {
    Oppsett o(4);
    QSignalSpy fjerna(&o.pager, &VertikalSideController::siderFjerna);
    QObject *ny = o.nySide(QStringLiteral("ny"));

    // Moves two pages, adds one and drops two in a single call, so that the three kinds of change
    // are sorted out together.
    o.pager.setSider({o.sider.at(2), ny, o.sider.at(0)});

    QCOMPARE(o.pager.sider(), (QList<QObject *>{o.sider.at(2), ny, o.sider.at(0)}));
    QCOMPARE(fjerna.count(), 1);
    // The signal carries the dropped pages themselves, in the order they had in the old list.
    QCOMPARE(fjerna.at(0).at(0).value<QList<QObject *>>(), o.plukk({1, 3}));
    // The pager leaves the pages it no longer shows to their owner.
    QPointer<QObject> ute = o.sider.at(1);
    // Carries out any pending deleteLater(), so a page that had been marked for later deletion
    // would be gone before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(ute);
}

void TestVertikalSideController::setSider_valdSide_data() {
    QTest::addColumn<int>("valdSide");
    QTest::addColumn<QList<int>>("nyeSider");
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("animert");
    QTest::addColumn<QList<int>>("meldt");

    // The choice is kept as an index, not as a page: number 1 is now the old page 3, yet nothing
    // is reported and the content does not animate.
    QTest::newRow("vald side finst framleis")
        << 1 << QList<int>{4, 3, 2} << 1 << false << QList<int>{};
    // Index 4 does not exist among two pages, so the last one, 1, is chosen; this is a real
    // change, with animation and one delayed report.
    QTest::newRow("vald side forbi slutten: til siste side")
        << 4 << QList<int>{0, 1} << 1 << true << QList<int>{1};
    // The edge of the range: index 2 is the last of three pages and therefore stays.
    QTest::newRow("vald side er siste side i ny liste")
        << 2 << QList<int>{0, 1, 4} << 2 << false << QList<int>{};
    // With no pages the index falls back to 0, silently: scrolling to 0 without animation and no
    // report, although it was 3 before.
    QTest::newRow("tom liste") << 3 << QList<int>{} << 0 << false << QList<int>{};
}

void TestVertikalSideController::setSider_valdSide() {
    QFETCH(int, valdSide);
    QFETCH(QList<int>, nyeSider);
    QFETCH(int, side);
    QFETCH(bool, animert);
    QFETCH(QList<int>, meldt);
    Oppsett o(5, valdSide);
    venteUtMelding(o.pager);
    QSignalSpy fullforte(&o.pager, &VertikalSideController::fullforteSveiping);
    QSignalSpy rull(&o.pager, &VertikalSideController::rullTil);
    QList<QObject *> nye;
    for (int i : nyeSider)
        nye << o.sider.at(i);

    o.pager.setSider(nye);

    QCOMPARE(o.pager.side(), side);
    // The content always ends on the chosen page, animated when the page changed.
    QCOMPARE(rull.count(), 1);
    QCOMPARE(rull.at(0).at(0).toReal(), side * hogd);
    QCOMPARE(rull.at(0).at(1).toBool(), animert);
    // Waits past the quarter second so that the comparison covers late reports, also where none
    // should come.
    QTest::qWait(400);
    QList<int> hoyrt;
    for (const QList<QVariant> &melding : std::as_const(fullforte))
        hoyrt << melding.at(0).toInt();
    QCOMPARE(hoyrt, meldt);
}

void TestVertikalSideController::setSider_hopparOverTommeOgDobleSider() {
    Oppsett o(3);

    // The null is skipped and the second page 1 is dropped, so the first occurrence decides the
    // place. Two pages remain, 2 * 600 = 1200 high.
    o.pager.setSider({o.sider.at(1), nullptr, o.sider.at(0), o.sider.at(1)});

    QCOMPARE(o.pager.sider(), o.plukk({1, 0}));
    QCOMPARE(o.pager.innhaldHogd(), 2 * hogd);
}

void TestVertikalSideController::sideSomVertSletta_gaarUtAvLista() {
    Oppsett o(3, 2);
    QSignalSpy fjerna(&o.pager, &VertikalSideController::siderFjerna);

    // Deletes the chosen page behind the pager's back; the pager has to notice the destruction by
    // itself. The choice then moves from 2 to the new last page, 1.
    o.eigne.at(2).reset();

    QCOMPARE(o.pager.sider(), o.plukk({0, 1}));
    QCOMPARE(o.pager.side(), 1);
    // A deleted page is never handed to the view.
    QCOMPARE(fjerna.count(), 0);
}

void TestVertikalSideController::bla_data() {
    QTest::addColumn<int>("fraSide");
    QTest::addColumn<int>("steg");
    QTest::addColumn<bool>("tillat");
    QTest::addColumn<int>("tilSide");

    QTest::newRow("ned") << 0 << 1 << true << 1;
    QTest::newRow("opp") << 2 << -1 << true << 1;
    // Steps outside the list do nothing: from page 2 of three there is no page 3, and the next row
    // tries the same below 0.
    QTest::newRow("forbi siste side") << 2 << 1 << true << 2;
    QTest::newRow("framfor fyrste side") << 0 << -1 << true << 0;
    // Page 2 exists, so it is the switched-off swiping alone that stops this step.
    QTest::newRow("sveiping slegen av") << 1 << 1 << false << 1;
}

void TestVertikalSideController::bla() {
    QFETCH(int, fraSide);
    QFETCH(int, steg);
    QFETCH(bool, tillat);
    QFETCH(int, tilSide);
    Oppsett o(3, fraSide);
    o.pager.tillatSveiping(tillat);
    QCOMPARE(o.pager.rullingPaa(), tillat);
    QSignalSpy rull(&o.pager, &VertikalSideController::rullTil);

    // The return value tells whether the page changed, so a refused step gives false and, as
    // checked below, no scrolling.
    QCOMPARE(o.pager.bla(steg), tilSide != fraSide);

    QCOMPARE(o.pager.side(), tilSide);
    QCOMPARE(rull.count(), tilSide != fraSide ? 1 : 0);
}

void TestVertikalSideController::storleiksbyte_heldValdSideISyne() {
    Oppsett o(4, 3);
    QSignalSpy rull(&o.pager, &VertikalSideController::rullTil);

    // Page 3 moves from 3 * 600 = 1800 to 3 * 480 = 1440. Without a new scroll the old offset
    // would no longer fit the page, and an animation would show the jump, so the content is moved
    // at once.
    o.pager.setHogd(480);

    QCOMPARE(o.pager.sideYar(), (QList<qreal>{0, 480, 960, 1440}));
    QCOMPARE(rull.count(), 1);
    QCOMPARE(rull.at(0).at(0).toReal(), 3 * 480.0);
    QCOMPARE(rull.at(0).at(1).toBool(), false);
}

QTEST_GUILESS_MAIN(TestVertikalSideController)
#include "tst_arkvend_vertikalsidecontroller.moc"
