// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The loading overlay's controller: ferdig stops the spinner and asks the view to close, and
// each completion runs once, only after the view reports the overlay gone; avbryt tells the
// owner once and closes the same way.
#include "views/LoadingKontroller.h"

#include <QSignalSpy>
#include <QTest>

class TstLoadingKontroller : public QObject {
    Q_OBJECT

private slots:
    void ferdigMedOgUtanFullfoering_data() {
        QTest::addColumn<bool>("medFullfoering");
        QTest::newRow("med") << true;
        QTest::newRow("utan") << false;
    }
    void ferdigMedOgUtanFullfoering() {
        QFETCH(bool, medFullfoering);
        LoadingKontroller lasting;
        QSignalSpy tilstand(&lasting, &LoadingKontroller::tilstandEndra);
        QSignalSpy lukka(&lasting, &LoadingKontroller::harLukka);
        QVERIFY(lasting.spinnerAktiv());
        QVERIFY(!lasting.lukkar());

        int køyrt = 0;
        if (medFullfoering)
            lasting.ferdig([&] { ++køyrt; });
        else
            lasting.ferdig();
        QVERIFY(!lasting.spinnerAktiv());
        QVERIFY(lasting.lukkar());
        QCOMPARE(tilstand.count(), 1);
        QCOMPARE(køyrt, 0); // the overlay is still there

        lasting.lukka();
        QVERIFY(lasting.erLukka());
        QCOMPARE(køyrt, medFullfoering ? 1 : 0);
        QCOMPARE(lukka.count(), 1);
        lasting.lukka();
        QCOMPARE(køyrt, medFullfoering ? 1 : 0);
        QCOMPARE(lukka.count(), 1);
    }

    // A second ferdig while it closes waits with the first; one after it has gone runs from
    // the event loop.
    void ferdigToGongerOgEtterpaa() {
        LoadingKontroller lasting;
        QStringList køyrt;
        lasting.ferdig([&] { køyrt << "fyrste"; });
        lasting.ferdig([&] { køyrt << "andre"; });
        lasting.lukka();
        QCOMPARE(køyrt, (QStringList{"fyrste", "andre"}));
        lasting.ferdig([&] { køyrt << "seint"; });
        QCOMPARE(køyrt.size(), 2);
        QTRY_COMPARE(køyrt.size(), 3);
    }

    // The user cancels: the owner hears it once and closes the overlay with ferdig, whose
    // completion runs when the view has dismissed it. Once the overlay is on its way out, a
    // cancel does nothing.
    void avbrytMedOgUtanFerdig_data() {
        QTest::addColumn<bool>("ferdigFoerst");
        QTest::newRow("avbryt") << false;
        QTest::newRow("ferdig før avbryt") << true;
    }
    void avbrytMedOgUtanFerdig() {
        QFETCH(bool, ferdigFoerst);
        LoadingKontroller lasting;
        QSignalSpy avbroten(&lasting, &LoadingKontroller::avbroten);
        QStringList køyrt;
        connect(&lasting, &LoadingKontroller::avbroten, this,
                [&] { lasting.ferdig([&] { køyrt << "avbroten"; }); });
        if (ferdigFoerst)
            lasting.ferdig([&] { køyrt << "ferdig"; });
        lasting.avbryt();
        lasting.avbryt();
        QCOMPARE(avbroten.count(), ferdigFoerst ? 0 : 1);
        QVERIFY(lasting.lukkar());
        QVERIFY(!lasting.spinnerAktiv());
        QVERIFY(køyrt.isEmpty());
        lasting.lukka();
        QCOMPARE(køyrt, QStringList{ferdigFoerst ? "ferdig" : "avbroten"});
        lasting.avbryt();
        QCOMPARE(avbroten.count(), ferdigFoerst ? 0 : 1);
    }
};

QTEST_GUILESS_MAIN(TstLoadingKontroller)
#include "tst_loadingkontroller.moc"
