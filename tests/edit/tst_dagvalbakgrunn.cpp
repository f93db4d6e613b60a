// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMiljo.h"
#include "edit/DagvalBakgrunn.h"

#include <QTest>

// The chooser's backdrop shrinks what lies under it by averaging: fine detail such as text
// becomes an even tone instead of specks of single pixels, and each picture lands in its place.
class TstDagvalBakgrunn : public QObject {
    Q_OBJECT
    TestMiljo m_miljø;

private slots:
    void gjennomsnittOgPlass() {
        DagvalBakgrunn bakgrunn;
        bakgrunn.setSize(QSizeF(96, 48));
        QImage rutar(96, 48, QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < rutar.height(); ++y) {
            for (int x = 0; x < rutar.width(); ++x)
                rutar.setPixelColor(x, y, (x + y) % 2 ? Qt::black : Qt::white);
        }
        bakgrunn.leggTil(rutar, QPointF(0, 0));
        QCOMPARE(bakgrunn.smaa().size(), QSize(4, 2));
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 4; ++x) {
                const QColor farge = bakgrunn.smaa().pixelColor(x, y);
                QVERIFY2(qAbs(farge.red() - 128) <= 8 && farge.red() == farge.blue(),
                         qPrintable(farge.name()));
            }
        }

        QImage raud(24, 24, QImage::Format_ARGB32_Premultiplied);
        raud.fill(Qt::red);
        bakgrunn.leggTil(raud, QPointF(48, 24));
        QCOMPARE(bakgrunn.smaa().pixelColor(2, 1), QColor(Qt::red));
        QVERIFY(bakgrunn.smaa().pixelColor(1, 1) != QColor(Qt::red));

        bakgrunn.leggTil(QImage(), QPointF(0, 0));
        QCOMPARE(bakgrunn.smaa().pixelColor(2, 1), QColor(Qt::red));
    }

    // A picture as large as the backdrop covers it to the edges, also when its size is no
    // multiple of the shrinking; nothing under it shows through unblurred.
    void dekkjerHeilt_data() {
        QTest::addColumn<QSize>("storleik");
        QTest::newRow("1280 x 800") << QSize(1280, 800);
        QTest::newRow("430 x 900") << QSize(430, 900);
        QTest::newRow("100 x 50") << QSize(100, 50);
    }
    void dekkjerHeilt() {
        QFETCH(QSize, storleik);
        DagvalBakgrunn bakgrunn;
        bakgrunn.setSize(storleik);
        QImage bilete(storleik, QImage::Format_ARGB32_Premultiplied);
        bilete.fill(Qt::blue);
        bakgrunn.leggTil(bilete, QPointF(0, 0));
        const QImage &smaa = bakgrunn.smaa();
        for (int y = 0; y < smaa.height(); ++y) {
            for (int x = 0; x < smaa.width(); ++x)
                QCOMPARE(smaa.pixelColor(x, y), QColor(Qt::blue));
        }
    }
};

QTEST_MAIN(TstDagvalBakgrunn)
#include "tst_dagvalbakgrunn.moc"
