// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMiljo.h"
#include "model/Innstillingar.h"
#include "model/Lager.h"
#include "shell/Vindaugsplass.h"

#include <QTest>

// Checks how a window's place is worked out from a stored place and a free screen area, and how
// that place is stored. The calculation gets the area as an argument, so no real screen is needed
// and the rows can pick any size. The second test writes through Innstillingar, reads back through
// another Lager on the same file and hands the result to startPlass.
Q_DECLARE_METATYPE(std::optional<QRect>)

class TstVindaugsplass : public QObject {
    Q_OBJECT
    TestMiljo m_miljø;

private slots:
    // Where the window opens on a screen with the free area `flate`.
    void startPlass_data() {
        QTest::addColumn<std::optional<QRect>>("lagra");
        QTest::addColumn<QRect>("flate");
        QTest::addColumn<QRect>("venta");
        const QRect stor(0, 0, 1920, 1050);
        // The first size is 1280 by 800, centred: (1920 - 1280) / 2 = 320 and (1050 - 800) / 2 =
        // 125.
        QTest::newRow("fyrste gong, stor skjerm")
            << std::optional<QRect>() << stor << QRect(320, 125, 1280, 800);
        QTest::newRow("fyrste gong, smal skjerm")
            << std::optional<QRect>() << QRect(0, 0, 430, 900) << QRect(0, 50, 430, 800);
        // The height is cut to the free 768, and y starts at 32, so the window stays below the
        // panel.
        QTest::newRow("fyrste gong, panel øvst")
            << std::optional<QRect>() << QRect(0, 32, 1280, 768) << QRect(0, 32, 1280, 768);
        QTest::newRow("som sist") << std::optional<QRect>(QRect(100, 80, 900, 700)) << stor
                                  << QRect(100, 80, 900, 700);
        // The size is kept and the window moved in: x = 1280 - 900 = 380 and y = 800 - 700 = 100.
        QTest::newRow("skjermen vart mindre")
            << std::optional<QRect>(QRect(1000, 400, 900, 700)) << QRect(0, 0, 1280, 800)
            << QRect(380, 100, 900, 700);
        QTest::newRow("større enn skjermen")
            << std::optional<QRect>(QRect(-50, -50, 3000, 2000)) << stor << stor;
        // Only x is out of range and becomes 1920 - 800 = 1120; y stays at 200.
        QTest::newRow("på ein skjerm som er borte")
            << std::optional<QRect>(QRect(2500, 200, 800, 600)) << stor
            << QRect(1120, 200, 800, 600);
    }
    void startPlass() {
        QFETCH(std::optional<QRect>, lagra);
        QFETCH(QRect, flate);
        QFETCH(QRect, venta);
        std::optional<Vindaugsplass::Plass> plass;
        if (lagra)
            plass = Vindaugsplass::Plass{*lagra, false};
        QCOMPARE(Vindaugsplass::startPlass(plass, flate).geometri, venta);
    }

    // A maximised window is kept as maximised with the size it had before.
    void maksimertHeldForrigeStorleik() {
        Lager standard(m_miljø.nyMappe() + "/standard.ini");
        Innstillingar innstillingar(standard);
        QVERIFY(!innstillingar.vindauge());
        QVERIFY(innstillingar.setVindauge(QRect(10, 20, 900, 700), false));
        // The maximised rectangle passed here is not kept: only the flag changes.
        QVERIFY(innstillingar.setVindauge(QRect(0, 0, 1920, 1050), true));
        Lager annan(standard.filsti());
        const auto lest = Innstillingar(annan).vindauge();
        QVERIFY(lest);
        QCOMPARE(lest->geometri, QRect(10, 20, 900, 700));
        QVERIFY(lest->maksimert);
        QVERIFY(Vindaugsplass::startPlass(lest, QRect(0, 0, 1920, 1050)).maksimert);
    }
};

QTEST_GUILESS_MAIN(TstVindaugsplass)
#include "tst_vindaugsplass.moc"
