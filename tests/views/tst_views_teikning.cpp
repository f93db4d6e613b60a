// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/Gradientflate.h"
#include "views/IkonBiletgivar.h"
#include "views/Ikonar.h"

#include <QPainter>
#include <QtTest>

// The icons and the gradient as pixels.
class TestTeikning : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this table with the slot of the same name without "_data" and runs that slot
    // once per row, so the two names must change together.
    void kvartIkonTeiknaIFargaOgStorleiken_data() {
        QTest::addColumn<QString>("namn");
        for (const char *namn :
             {"round_add_black_48pt", "round_menu_black_48pt", "round_visibility_off_black_36pt",
              "round_arrow_forward_ios_black_36pt", "round_more_horiz_black_48pt",
              "round_close_black_48pt", "round_check_black_48pt", "round_delete_black_48pt",
              "round_visibility_black_36pt", "round_notifications_black_48pt",
              "round_more_vert_black_48pt", "round_delete_outline_black_36pt"})
            QTest::newRow(namn) << QString::fromLatin1(namn);
    }

    void kvartIkonTeiknaIFargaOgStorleiken() {
        QFETCH(QString, namn);
        IkonBiletgivar givar;
        QSize naturleg;
        // The id is the icon name, a slash and the colour as aarrggbb hex: ff is the alpha and
        // 2a9d4c the RGB checked below. Asking for 56 rather than the natural 48 shows that the
        // requested size decides the image size.
        const QImage bilete = givar.requestImage(namn + "/ff2a9d4c", &naturleg, QSize(56, 56));

        QCOMPARE(naturleg, QSize(48, 48));
        QCOMPARE(bilete.size(), QSize(56, 56));
        int dekt = 0;
        for (int y = 0; y < bilete.height(); ++y) {
            for (int x = 0; x < bilete.width(); ++x) {
                const QColor farge = bilete.pixelColor(x, y);
                // Partly transparent pixels, such as smoothed edges, are skipped. The comparison
                // below also relies on this, since qRgb() gives alpha 255 and rgb() carries the
                // pixel's own alpha.
                if (farge.alpha() < 255)
                    continue;
                ++dekt;
                QCOMPARE(farge.rgb(), qRgb(0x2a, 0x9d, 0x4c));
            }
        }
        // A drawn symbol, neither empty nor a filled square.
        QVERIFY2(dekt > 56 * 56 / 40 && dekt < 56 * 56 * 3 / 4, qPrintable(QString::number(dekt)));
        QCOMPARE(bilete.pixelColor(0, 0).alpha(), 0);
        QVERIFY(Ikonar::finst(namn));
    }

    void namnSomIkkjeErOrdFinstIkkje() {
        QVERIFY(!Ikonar::finst("../ikon/round_add_black_48pt"));
        QVERIFY(!Ikonar::finst(""));
    }

    // A height of 0 means it follows the width, so 30 by 0 becomes 30 by 30. The null pointer also
    // shows that a caller may leave out the natural size.
    void breiddeAaleineGirKvadrat() {
        IkonBiletgivar givar;
        const QImage bilete =
            givar.requestImage("round_add_black_48pt/ffffffff", nullptr, QSize(30, 0));
        QCOMPARE(bilete.size(), QSize(30, 30));
    }

    void ukjendeIkonGirIngentingOgEiAatvaring_data() {
        QTest::addColumn<QString>("id");
        QTest::newRow("ukjent namn") << "round_finst_ikkje/ffffffff";
        QTest::newRow("utanfor mappa") << "../views/Stil/ffffffff";
        QTest::newRow("utan farge") << "round_add_black_48pt";
        QTest::newRow("ugyldig farge") << "round_add_black_48pt/gront";
    }

    void ukjendeIkonGirIngentingOgEiAatvaring() {
        QFETCH(QString, id);
        IkonBiletgivar givar;
        // This must come before the request, and the test fails if no matching warning arrives, so
        // each row checks both the warning and the null image.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("finst ikkje"));
        QVERIFY(givar.requestImage(id, nullptr, QSize(20, 20)).isNull());
    }

    void gradientenGaarFraHjorneTilHjorne() {
        Gradientflate flate;
        flate.setSize(QSizeF(200, 100));
        flate.setCornerRadius(12);
        QImage bilete(200, 100, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels, so without this fill the alpha checks on the
        // corners would mean nothing.
        bilete.fill(Qt::transparent);
        QPainter malar(&bilete);
        flate.paint(&malar);
        malar.end();

        // Black at the top left, white at the bottom right, and mid grey all along the line
        // between the other two corners, as on a gradient from the unit point (0, 0) to
        // (1, 1) of the rectangle (not along a line square to the diagonal in pixels).
        QVERIFY(qGray(bilete.pixel(6, 6)) < 20);
        QVERIFY(qGray(bilete.pixel(193, 93)) > 235);
        // With x/200 and y/100 averaged, (190, 5) gives (0.95 + 0.05) / 2 = 0.5, or about 128.
        // Along the pixel diagonal it would be 38500 / 50000 = 0.77, or about 196, far outside the
        // tolerance of 3.
        for (const QPoint punkt : {QPoint(190, 5), QPoint(100, 50), QPoint(10, 95)})
            QVERIFY2(qAbs(qGray(bilete.pixel(punkt)) - 128) <= 3,
                     qPrintable(QString::number(qGray(bilete.pixel(punkt)))));
        // The corners are rounded away.
        QCOMPARE(qAlpha(bilete.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(bilete.pixel(199, 99)), 0);
    }
};

QTEST_MAIN(TestTeikning)
#include "tst_views_teikning.moc"
