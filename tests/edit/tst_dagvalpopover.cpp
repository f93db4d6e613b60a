// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMiljo.h"
#include "edit/DagvalPopover.h"
#include "sync/Omsetjing.h"

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// A chooser together with every index its action was called with.
struct Val {
    std::shared_ptr<QList<int>> kall = std::make_shared<QList<int>>();
    std::unique_ptr<DagvalPopover> val;
};

Val nyttVekedagval(const QString &dag) {
    Val v;
    v.val = std::make_unique<DagvalPopover>(dag, [k = v.kall](int i) { k->append(i); });
    return v;
}

Val nyttListeval(const QStringList &dagar, std::optional<int> dagIdx = {}) {
    Val v;
    v.val = std::make_unique<DagvalPopover>(dagar, QStringList(), dagIdx,
                                            [k = v.kall](int i) { k->append(i); });
    return v;
}

} // namespace

class TstDagvalPopover : public QObject {
    Q_OBJECT
    TestMiljo m_miljø;

private slots:
    void initTestCase() { Omsetjing::bruk(u"en"_s); }
    void cleanupTestCase() { Omsetjing::bruk(std::nullopt); }

    // The weekday chooser lists the weekdays in the interface language and marks the day
    // whose title was tapped; anything but a weekday key marks nothing.
    void vekedagval_data() {
        QTest::addColumn<QString>("dag");
        QTest::addColumn<int>("merkt");
        QTest::newRow("onsdag") << u"ons"_s << 2;
        QTest::newRow("måndag") << u"man"_s << 0;
        QTest::newRow("fredag") << u"fre"_s << 4;
        QTest::newRow("ingen vekedag") << u"lau"_s << -1;
    }
    void vekedagval() {
        QFETCH(QString, dag);
        QFETCH(int, merkt);
        Val v = nyttVekedagval(dag);
        QAbstractItemModelTester testar(v.val->rader());
        QCOMPARE(v.val->dagar(), QStringList({u"Monday"_s, u"Tuesday"_s, u"Wednesday"_s,
                                              u"Thursday"_s, u"Friday"_s}));
        QVERIFY(!v.val->skalOverskriveDagar());
        QCOMPARE(v.val->valtCelle(), merkt);
        QCOMPARE(v.val->rader()->rowCount(), 5);
        QCOMPARE(v.val->rader()->index(2).data(DagvalRader::TittelRolle), u"Wednesday"_s);
        QCOMPARE(v.val->tittel(), u"Choose a day"_s);
    }

    // The whole run of a choice from Wednesday's chooser: the checkmark moves to the first
    // row, action(0) runs once the checkmark's fade has ended, the exit wave starts at the
    // tapped row, and the dismissal follows after the rows' time.
    void valFraOnsdag() {
        Val v = nyttVekedagval(u"ons"_s);
        QSignalSpy valt(v.val.get(), &DagvalPopover::valt);
        QSignalSpy utgang(v.val.get(), &DagvalPopover::utgang);
        QSignalSpy avvis(v.val.get(), &DagvalPopover::avvis);
        QSignalSpy lukka(v.val.get(), &DagvalPopover::erLukka);
        QElapsedTimer klokke;
        klokke.start();
        v.val->vel(0, 0, 4);
        QCOMPARE(v.val->valtCelle(), 0);
        QVERIFY(!v.val->erOpen());
        QVERIFY(v.kall->isEmpty());
        QTRY_COMPARE(*v.kall, QList<int>{0});
        // Qt's coarse timers may fire up to 5 % early.
        QVERIFY(klokke.elapsed() >= DagvalPopover::SjekkTid * 95 / 100);
        QCOMPARE(valt.count(), 1);
        QCOMPARE(valt.first().first().toInt(), 0);
        QCOMPARE(utgang.count(), 1);
        QCOMPARE(utgang.first().first().value<QList<int>>(), QList<int>({0, 1, 2, 3, 4}));
        QVERIFY(avvis.isEmpty());
        QTRY_COMPARE(avvis.count(), 1);
        QVERIFY(klokke.elapsed() >= (DagvalPopover::SjekkTid + 5 * 30 + 200) * 95 / 100);
        v.val->erAvvist();
        QCOMPARE(lukka.count(), 1);
        QCOMPARE(*v.kall, QList<int>{0});
    }

    // The exit wave: the tapped row, the rows below it downward, then those above upward,
    // over the rows on screen.
    void utgangsrekkjefolgje_data() {
        QTest::addColumn<int>("tappa");
        QTest::addColumn<int>("fyrste");
        QTest::addColumn<int>("siste");
        QTest::addColumn<QList<int>>("rekkjefolgje");
        QTest::newRow("siste rad: nedanfrå") << 4 << 0 << 4 << QList<int>{4, 3, 2, 1, 0};
        QTest::newRow("fyrste rad: ovanfrå") << 0 << 0 << 4 << QList<int>{0, 1, 2, 3, 4};
        QTest::newRow("midten") << 2 << 0 << 4 << QList<int>{2, 3, 4, 1, 0};
        QTest::newRow("rulla liste") << 5 << 3 << 8 << QList<int>{5, 6, 7, 8, 4, 3};
        QTest::newRow("éi rad") << 0 << 0 << 0 << QList<int>{0};
    }
    void utgangsrekkjefolgje() {
        QFETCH(int, tappa);
        QFETCH(int, fyrste);
        QFETCH(int, siste);
        QFETCH(QList<int>, rekkjefolgje);
        QCOMPARE(DagvalPopover::utgangsrekkjefolgje(tappa, fyrste, siste), rekkjefolgje);
    }

    // The index reported is the first row with the tapped row's title; with no row marked
    // (the marked index lies outside the list) a tap still reports and closes.
    void valtIndeks_data() {
        QTest::addColumn<QStringList>("dagar");
        QTest::addColumn<int>("dagIdx");
        QTest::addColumn<int>("tappa");
        QTest::addColumn<int>("indeks");
        QTest::newRow("lik tittel går til den fyrste")
            << QStringList{u"Bjølle"_s, u"Fløyte"_s, u"Bjølle"_s} << 1 << 2 << 0;
        QTest::newRow("same rad som er merkt") << QStringList{u"A"_s, u"B"_s} << 1 << 1 << 1;
        QTest::newRow("ingen rad merkt") << QStringList{u"A"_s, u"B"_s, u"C"_s} << 7 << 1 << 1;
    }
    void valtIndeks() {
        QFETCH(QStringList, dagar);
        QFETCH(int, dagIdx);
        QFETCH(int, tappa);
        QFETCH(int, indeks);
        Val v = nyttListeval(dagar, dagIdx);
        QSignalSpy avvis(v.val.get(), &DagvalPopover::avvis);
        v.val->vel(tappa, 0, int(dagar.size()) - 1);
        QTRY_COMPARE(*v.kall, QList<int>{indeks});
        QTRY_COMPARE(avvis.count(), 1);
    }

    // The list chooser: titles as given, images for as many rows as there are, the first
    // row marked when no index is given.
    void listeval() {
        DagvalPopover val({u"Bjølle"_s, u"Fløyte"_s, u"Gong"_s}, {u"round_add_black_48pt"_s},
                          std::nullopt, {});
        QAbstractItemModelTester testar(val.rader());
        QVERIFY(val.skalOverskriveDagar());
        QCOMPARE(val.valtCelle(), 0);
        QCOMPARE(val.rader()->index(0).data(DagvalRader::BildeRolle), u"round_add_black_48pt"_s);
        QCOMPARE(val.rader()->index(2).data(DagvalRader::BildeRolle).toString(), QString());
        QCOMPARE(val.rader()->index(1).data(DagvalRader::TittelRolle), u"Fløyte"_s);
    }

    // With kjoyrActionEtterDismiss the action waits until the view reports the chooser
    // gone, and runs once however often that is reported.
    void actionEtterDismiss() {
        Val v = nyttVekedagval(u"tys"_s);
        v.val->setKjoyrActionEtterDismiss(true);
        QSignalSpy avvis(v.val.get(), &DagvalPopover::avvis);
        v.val->vel(3, 0, 4);
        QTRY_COMPARE(avvis.count(), 1);
        QVERIFY(v.kall->isEmpty());
        v.val->erAvvist();
        QCOMPARE(*v.kall, QList<int>{3});
        v.val->erAvvist();
        QCOMPARE(*v.kall, QList<int>{3});
    }

    // Cancelling runs the cancel wave and the dismissal and reports nothing; neither a later
    // tap nor the dismissal's end calls the action. A second tap after a choice is ignored.
    void avbrytOgDobbeltval() {
        Val v = nyttVekedagval(u"ons"_s);
        QSignalSpy avbrytast(v.val.get(), &DagvalPopover::avbrytast);
        QSignalSpy avvis(v.val.get(), &DagvalPopover::avvis);
        QSignalSpy valt(v.val.get(), &DagvalPopover::valt);
        v.val->avbryt();
        QCOMPARE(avbrytast.count(), 1);
        v.val->vel(1, 0, 4);
        QTRY_COMPARE(avvis.count(), 1);
        v.val->erAvvist();
        QTest::qWait(DagvalPopover::SjekkTid + 50);
        QVERIFY(v.kall->isEmpty());
        QVERIFY(valt.isEmpty());
        QCOMPARE(v.val->valtCelle(), 2);

        Val w = nyttVekedagval(u"ons"_s);
        QSignalSpy avvisW(w.val.get(), &DagvalPopover::avvis);
        w.val->vel(1, 0, 4);
        w.val->vel(4, 0, 4);
        w.val->avbryt();
        QTRY_COMPARE(avvisW.count(), 1);
        w.val->erAvvist();
        QCOMPARE(*w.kall, QList<int>{1});
    }

    // The table holds every row but is never higher than the view; a tap outside the list
    // does nothing.
    void tabellHogd_data() {
        QTest::addColumn<int>("rader");
        QTest::addColumn<qreal>("viewHogd");
        QTest::addColumn<qreal>("hogd");
        QTest::newRow("fem dagar") << 5 << 800.0 << 280.0;
        QTest::newRow("tolv rader, plass til ti") << 12 << 560.0 << 560.0;
        QTest::newRow("tom") << 0 << 800.0 << 0.0;
    }
    void tabellHogd() {
        QFETCH(int, rader);
        QFETCH(qreal, viewHogd);
        QFETCH(qreal, hogd);
        QStringList dagar;
        for (int i = 0; i < rader; ++i)
            dagar.append(QString::number(i));
        Val v = nyttListeval(dagar);
        QCOMPARE(v.val->tabellHogd(viewHogd), hogd);
        v.val->vel(rader, 0, rader - 1);
        v.val->vel(-1, 0, rader - 1);
        QVERIFY(v.val->erOpen());
    }
};

QTEST_GUILESS_MAIN(TstDagvalPopover)
#include "tst_dagvalpopover.moc"
