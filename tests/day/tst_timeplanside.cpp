// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A weekday page in a real window, looked at as pixels and worked with the keyboard: every text
// on a card can be read against it in the light and the dark style, lessons that are over are
// dimmed, the now/next mark stands out, long subjects wrap, a long day says that more lies
// below and a card that gets the focus comes into view.
#include "Dagoppsett.h"
#include "Qmlvarselvakt.h"
#include "TestMiljo.h"
#include "Testfag.h"
#include "Vindaugstest.h"
#include "day/TimeplanController.h"
#include "model/Innstillingar.h"
#include "model/Lager.h"
#include "model/SkjulteFagMirror.h"
#include "model/Tidskjelde.h"
#include "model/Timeplanlager.h"
#include "views/Fargar.h"

#include <QAccessible>
#include <QQuickItemGrabResult>
#include <QSignalSpy>

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(DurmoPlugin)

namespace {

const QByteArray sideQml = R"(
import QtQuick
import Durmo
Window {
    id: vindauge
    required property TimeplanController kontroller
    width: 430
    height: 900
    color: Stil.grupperaBakgrunn
    TimeplanSide {
        anchors.fill: parent
        kontroller: vindauge.kontroller
    }
}
)";

FagCelleData fag(const QString &namn, const QString &start, const QString &slutt,
                 const QString &lerar = QStringLiteral("KN"),
                 const QString &rom = QStringLiteral("A101")) {
    return testfag(namn, {.start = start, .slutt = slutt, .lerar = lerar, .rom = rom});
}

QList<QQuickItem *> kort(QQuickItem *rot) {
    QList<QQuickItem *> alleKort = alle(rot, [](QQuickItem *i) {
        return QString::fromLatin1(i->metaObject()->className()).startsWith("FagCelle");
    });
    // In reading order: row by row, left to right.
    std::sort(alleKort.begin(), alleKort.end(), [](QQuickItem *a, QQuickItem *b) {
        const QPointF pa = a->mapToScene({0, 0});
        const QPointF pb = b->mapToScene({0, 0});
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return alleKort;
}

QQuickItem *barn(QQuickItem *item, const char *namn) {
    return finn(item, [namn](QQuickItem *i) { return i->objectName() == QLatin1String(namn); });
}

QString tilgjengeNamn(QQuickItem *item) {
    QAccessibleInterface *lesar = QAccessible::queryAccessibleInterface(item);
    return lesar ? lesar->text(QAccessible::Name) : QString();
}

// The part of `bilete` where `item` is drawn, in the image's pixels.
QRect ruteI(const QImage &bilete, QQuickItem *item, QRectF rute) {
    // The window's scale (QT_SCALE_FACTOR), which a grabbed image does not always carry.
    const qreal skala = qreal(bilete.width()) / item->window()->width();
    const QRectF iScene = item->mapRectToScene(rute);
    return QRect(QPoint(int(std::floor(iScene.left() * skala)),
                        int(std::floor(iScene.top() * skala))),
                 QPoint(int(std::ceil(iScene.right() * skala)) - 1,
                        int(std::ceil(iScene.bottom() * skala)) - 1))
        .intersected(bilete.rect());
}

// The strongest contrast any pixel of the text `tekst` has against `bakgrunn`: the colour its
// glyphs are drawn in, where they cover a pixel fully.
double tekstkontrast(const QImage &bilete, QQuickItem *tekst, const QColor &bakgrunn) {
    const QRectF innhald(0, 0, std::min(tekst->width(), tekst->property("contentWidth").toReal()),
                         tekst->height());
    const QRect rute = ruteI(bilete, tekst, innhald);
    double best = 1;
    for (int y = rute.top(); y <= rute.bottom(); ++y) {
        for (int x = rute.left(); x <= rute.right(); ++x)
            best = std::max(best, Fargar::kontrast(bilete.pixelColor(x, y), bakgrunn));
    }
    return best;
}

// The colour of `item` at `punkt` (its own coordinates) in the image.
QColor fargeI(const QImage &bilete, QQuickItem *item, QPointF punkt) {
    return bilete.pixelColor(ruteI(bilete, item, QRectF(punkt, QSizeF(1, 1))).topLeft());
}

} // namespace

class TstTimeplanSide : public QObject {
    Q_OBJECT
    TestMiljo m_miljø;
    std::unique_ptr<Qmlvarselvakt> m_vakt;
    std::unique_ptr<Dagoppsett> m_oppsett;
    std::unique_ptr<QQmlEngine> m_motor;
    std::unique_ptr<QQuickWindow> m_vindauge;

    // The page of `fag` in a window `breidde` x `hogd`, drawn and at rest.
    QQuickItem *vis(const QList<FagCelleData> &fag, bool mork = false, int breidde = 430,
                    int hogd = 900) {
        m_vindauge.reset();
        m_motor.reset();
        brukPalett(mork);
        m_oppsett = std::make_unique<Dagoppsett>(m_miljø.nyMappe());
        m_oppsett->dag.setCeller(fag);
        m_motor = std::make_unique<QQmlEngine>();
        m_motor->addImportPath(QStringLiteral(DURMO_QML_MAPPE));
        m_vindauge =
            opneVindauge(*m_motor, sideQml, {{"kontroller", QVariant::fromValue(&m_oppsett->dag)}});
        if (!m_vindauge)
            return nullptr;
        m_vindauge->resize(breidde, hogd);
        QQuickItem *rot = m_vindauge->contentItem();
        if (!QTest::qWaitFor([&] { return kort(rot).size() == fag.size(); }))
            return nullptr;
        QTest::qWait(0);
        return rot;
    }
    QImage bilete() {
        QImage ut = m_vindauge->grabWindow();
        lagreBilete(m_vindauge.get(), QTest::currentDataTag() ? QTest::currentDataTag()
                                                              : QTest::currentTestFunction());
        return ut;
    }

private slots:
    void initTestCase() {
        m_vakt = std::make_unique<Qmlvarselvakt>();
        Tidskjelde::set(QDateTime(QDate(2026, 12, 15), QTime(9, 30)));
    }
    void cleanup() {
        m_vindauge.reset();
        m_motor.reset();
        m_oppsett.reset();
        brukPalett(false);
        QCOMPARE(m_vakt->hent(), QStringList());
    }

    // Every hue a subject can get, in both styles, dimmed or not: each text reads against
    // the holder, the mark against the holder and its words against the mark, and the
    // colours keep the lesson's hue wherever they have one.
    void kvarKulorKanLesast() {
        for (int kulør = 0; kulør < 360; ++kulør) {
            const QColor c = QColor::fromHsvF(kulør / 360.0f, 0.3f, 0.7f);
            for (const bool mork : {false, true}) {
                for (const bool dempa : {false, true}) {
                    const Kortfargar f = Fargar::kortfargar(c, mork, dempa);
                    const QString kva = QStringLiteral("%1°, %2, %3")
                                            .arg(kulør)
                                            .arg(mork ? "mørkt" : "lyst")
                                            .arg(dempa ? "dempa" : "vanleg");
                    for (const QColor &tekst : {f.fag, f.tekst, f.merke})
                        QVERIFY2(Fargar::kontrast(tekst, f.labelHolder) >= Fargar::minsteKontrast,
                                 qPrintable(kva));
                    QVERIFY2(Fargar::kontrast(f.merkeTekst, f.merke) >= Fargar::minsteKontrast,
                             qPrintable(kva));
                    for (const QColor &farge : {f.labelHolder, f.kort, f.fag}) {
                        if (farge.hsvSaturation() < 40 || farge.value() < 40)
                            continue;
                        const int skilnad = std::abs(farge.hsvHue() - kulør);
                        QVERIFY2(std::min(skilnad, 360 - skilnad) <= 4,
                                 qPrintable(kva + " " + farge.name()));
                    }
                }
            }
        }
        QCOMPARE(Fargar::kontrast(Qt::black, Qt::white), 21.0);
        // #767676 is the lightest grey with 4.5:1 on white.
        QVERIFY(Fargar::kontrast(QColor(0x76, 0x76, 0x76), Qt::white) >= 4.5);
    }

    // Each subject's cards in every state a card has at 09:30: over, going on now, later,
    // cancelled. Their hues go round the colour wheel.
    void allTekstKanLesast_data() {
        QTest::addColumn<QString>("namn");
        QTest::addColumn<bool>("mork");
        for (const char *namn :
             {"Matematikk", "Norsk", "Engelsk", "Naturfag", "Samfunnsfag", "KRLE", "Kroppsøving",
              "Musikk", "Kunst og handverk", "Mat og helse", "Tysk", "Spansk", "Fysikk", "Kjemi"}) {
            const int kulør = Fargar::fagfarge(QString::fromUtf8(namn)).hsvHue();
            QTest::addRow("%s (%d°), lyst", namn, kulør) << QString::fromUtf8(namn) << false;
            QTest::addRow("%s (%d°), mørkt", namn, kulør) << QString::fromUtf8(namn) << true;
        }
    }
    void allTekstKanLesast() {
        QFETCH(QString, namn);
        QFETCH(bool, mork);
        FagCelleData avlyst = fag(namn, "13:00", "13:45");
        avlyst.status = FagCelleData::avlyst;
        QQuickItem *rot = vis({fag(namn, "08:15", "09:00"), fag(namn, "09:15", "10:00"),
                               fag(namn, "10:15", "11:00"), fag(namn, "12:00", "12:45"), avlyst},
                              mork);
        QVERIFY(rot);
        const QImage skjerm = bilete();
        const QList<QQuickItem *> alleKort = kort(rot);
        QCOMPARE(alleKort.size(), 5);

        QList<QColor> holdarar;
        for (QQuickItem *k : alleKort) {
            QQuickItem *holdar = barn(k, "labelHolder");
            QVERIFY(holdar);
            const QColor bakgrunn = fargeI(skjerm, holdar, {3, holdar->height() / 2});
            holdarar.append(bakgrunn);
            for (const char *tekst : {"klokkeslettLabel", "romLabel", "fagLabel", "lererLabel"}) {
                QQuickItem *etikett = barn(k, tekst);
                QVERIFY(etikett);
                const double kontrast = tekstkontrast(skjerm, etikett, bakgrunn);
                QVERIFY2(kontrast >= Fargar::minsteKontrast,
                         qPrintable(QStringLiteral("%1 på «%2»: %3:1 mot %4")
                                        .arg(tekst, tilgjengeNamn(k))
                                        .arg(kontrast, 0, 'f', 2)
                                        .arg(bakgrunn.name())));
            }
        }

        // The mark of the lesson going on: a label in the card's text colour that reads
        // against the card, and whose words read against it.
        for (int i : {1}) {
            QQuickItem *merke = barn(alleKort[i], "nomerke");
            QVERIFY(merke && merke->isVisible());
            const QColor merkefarge = fargeI(skjerm, merke, {5, merke->height() / 2});
            QVERIFY2(Fargar::kontrast(merkefarge, holdarar[i]) >= Fargar::minsteKontrast,
                     qPrintable(merkefarge.name() + " mot " + holdarar[i].name()));
            QVERIFY(tekstkontrast(skjerm, merke->childItems().first(), merkefarge) >=
                    Fargar::minsteKontrast);
        }
        QVERIFY(tilgjengeNamn(alleKort[1]).endsWith(", no"));
        // The card after it has no mark (a mark is made only while it shows).
        const QQuickItem *ingenMerke = barn(alleKort[2], "nomerke");
        QVERIFY(!ingenMerke || !ingenMerke->isVisible());

        // The lesson that is over says so and is greyer than the later one; so is the
        // cancelled one.
        QCOMPARE(tilgjengeNamn(alleKort[0]),
                 QStringLiteral("08:15 - 09:00, %1, lærar KN, rom A101, ferdig").arg(namn));
        QVERIFY(!tilgjengeNamn(alleKort[3]).contains("ferdig"));
        for (int dempa : {0, 4}) {
            QVERIFY2(holdarar[dempa].hsvSaturationF() < holdarar[3].hsvSaturationF() * 0.6,
                     qPrintable(holdarar[dempa].name() + " mot " + holdarar[3].name()));
        }
    }

    // A subject wraps to a second line, smaller, before it is cut short; a name that fits
    // stays on one line at full size. A day of the wide window is 273 wide.
    void langeFagnavnBrytastFoerDeiKuttast_data() {
        QTest::addColumn<QString>("namn");
        QTest::addColumn<int>("breidde");
        QTest::addColumn<int>("linjer");
        QTest::addColumn<bool>("kutta");
        QTest::newRow("kort namn, kompakt") << "Kroppsøving" << 430 << 1 << false;
        QTest::newRow("kort namn, dagsbreidd i vidt vindauge")
            << "Kroppsøving" << 273 << 1 << false;
        QTest::newRow("to ord, dagsbreidd") << "Kunst og handverk med design" << 273 << 2 << false;
        QTest::newRow("for langt for to linjer")
            << "Kunst og handverk med design, historie og arkitektur i Noreg og Norden" << 273 << 2
            << true;
    }
    void langeFagnavnBrytastFoerDeiKuttast() {
        QFETCH(QString, namn);
        QFETCH(int, breidde);
        QFETCH(int, linjer);
        QFETCH(bool, kutta);
        QQuickItem *rot = vis({fag(namn, "12:00", "12:45")}, false, breidde, 768);
        QVERIFY(rot);
        bilete();
        QQuickItem *etikett = barn(kort(rot).first(), "fagLabel");
        QCOMPARE(etikett->property("lineCount").toInt(), linjer);
        QCOMPARE(etikett->property("truncated").toBool(), kutta);
        // Whatever it shows lies inside its label.
        QVERIFY(etikett->property("contentHeight").toReal() <= etikett->height() + 1);
        QCOMPARE(etikett->property("font").value<QFont>().pixelSize(), linjer == 1 ? 26 : 19);
    }

    // Lessons that start together read in the same order with the same names in a compact
    // window (side by side or stacked) and as one day of the wide window (stacked).
    void likStartLesastLiktIBeggeBreidder_data() {
        QTest::addColumn<int>("tal");
        QTest::newRow("to") << 2;
        QTest::newRow("tre") << 3;
    }
    void likStartLesastLiktIBeggeBreidder() {
        QFETCH(int, tal);
        QList<FagCelleData> dag{fag("Norsk", "08:15", "09:00")};
        for (int i = 0; i < tal; ++i)
            dag.append(fag(QStringLiteral("Val %1").arg(i), "09:15", "10:00",
                           QStringLiteral("L%1").arg(i), QStringLiteral("R%1").arg(i)));
        QStringList lesne[2];
        for (int breidde : {430, 273}) {
            QQuickItem *rot = vis(dag, false, breidde, breidde == 430 ? 900 : 768);
            QVERIFY(rot);
            bilete();
            for (QQuickItem *k : kort(rot))
                lesne[breidde == 430 ? 0 : 1].append(tilgjengeNamn(k));
        }
        QCOMPARE(lesne[0], lesne[1]);
        QCOMPARE(lesne[0].size(), tal + 1);
    }

    // A long day shows that more lies below until the list is at its end, and each card the
    // keyboard reaches comes fully into view, focus ring and all.
    void langDagVisarMeirOgFokusKjemIFram() {
        QList<FagCelleData> dag;
        for (int i = 0; i < 12; ++i)
            dag.append(fag(QStringLiteral("Fag %1").arg(i),
                           QStringLiteral("%1:00").arg(7 + i, 2, 10, QChar('0')),
                           QStringLiteral("%1:45").arg(7 + i, 2, 10, QChar('0'))));
        QQuickItem *rot = vis(dag);
        QVERIFY(rot);
        QQuickItem *liste = barn(rot, "liste");
        QQuickItem *cue = barn(rot, "fleireNedanfor");
        QVERIFY(liste && cue);
        QTRY_VERIFY(cue->isVisible());
        QVERIFY(QAccessible::queryAccessibleInterface(cue)->text(QAccessible::Name) != "");
        bilete();

        const QRectF synleg = liste->mapRectToScene(QRectF(0, 0, liste->width(), liste->height()));
        QStringList naadde;
        for (int i = 0; i < dag.size(); ++i) {
            QTest::keyClick(m_vindauge.get(), Qt::Key_Tab);
            QQuickItem *fokus = m_vindauge->activeFocusItem();
            QVERIFY(fokus);
            QVERIFY2(QString::fromLatin1(fokus->metaObject()->className()).startsWith("FagCelle"),
                     fokus->metaObject()->className());
            naadde.append(tilgjengeNamn(fokus).section(", ", 1, 1));
            const QRectF ring =
                fokus->mapRectToScene(QRectF(-4, -4, fokus->width() + 8, fokus->height() + 8));
            QTRY_VERIFY2(synleg.contains(ring), qPrintable(naadde.last()));
        }
        QCOMPARE(naadde.size(), dag.size());
        QCOMPARE(naadde.last(), QStringLiteral("Fag 11"));
        // At the end of the list the cue has gone; back at the top it shows again.
        QTRY_VERIFY(!cue->isVisible());
        QTest::keyClick(m_vindauge.get(), Qt::Key_Tab, Qt::ShiftModifier);
        for (int i = 0; i < dag.size() - 2; ++i)
            QTest::keyClick(m_vindauge.get(), Qt::Key_Tab, Qt::ShiftModifier);
        QTRY_VERIFY(cue->isVisible());
        QCOMPARE(tilgjengeNamn(m_vindauge->activeFocusItem()).section(", ", 1, 1),
                 QStringLiteral("Fag 0"));
    }

    // "Angre" on the note after a delete puts the lesson back, and the keys it had go to the
    // day's first card, not nowhere, as the note goes.
    void angreGjevTastaneTilbakeTilSida() {
        const FagCelleData matte = fag("Matte", "08:15", "09:00");
        QQuickItem *rot = vis({matte, fag("Norsk", "09:15", "10:00")});
        QVERIFY(rot);
        QVERIFY(m_oppsett->dag.fjernFag(matte));
        QQuickItem *angre = barn(rot, "kunngjeringKnapp");
        QVERIFY(angre);
        QTRY_VERIFY(angre->isVisible());
        angre->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(m_vindauge.get(), Qt::Key_Space);
        QTRY_COMPARE(m_oppsett->lagraNamn(), (QStringList{"Matte", "Norsk"}));
        QTRY_VERIFY(!angre->isVisible());
        QQuickItem *fokus = m_vindauge->activeFocusItem();
        QVERIFY(fokus);
        QVERIFY2(kort(rot).contains(fokus), qPrintable(fokus->objectName()));
    }

    // The pointer on a card: a click opens it; a right click or a long press shows its menu.
    void peikarPaaKort_data() {
        QTest::addColumn<QString>("trykk");
        QTest::addColumn<bool>("meny");
        QTest::newRow("klikk") << "klikk" << false;
        QTest::newRow("høgreklikk") << "høgre" << true;
        QTest::newRow("langt trykk") << "langt" << true;
    }
    void peikarPaaKort() {
        QFETCH(QString, trykk);
        QFETCH(bool, meny);
        QQuickItem *rot = vis({fag("Norsk", "08:15", "09:00")});
        QVERIFY(rot);
        QQuickItem *k = kort(rot).first();
        QSignalSpy opna(k, SIGNAL(opna()));
        QSignalSpy kortmeny(k, SIGNAL(kontekstmeny()));
        QVERIFY(opna.isValid() && kortmeny.isValid());
        const QPoint midt = k->mapToScene(QPointF(k->width() / 2, k->height() / 2)).toPoint();
        if (trykk == "klikk") {
            QTest::mouseClick(m_vindauge.get(), Qt::LeftButton, {}, midt);
        } else if (trykk == "høgre") {
            QTest::mouseClick(m_vindauge.get(), Qt::RightButton, {}, midt);
        } else {
            // Let go after the menu shows; the release is dated a second on, as the events
            // of a real press would be.
            QTest::mousePress(m_vindauge.get(), Qt::LeftButton, {}, midt);
            QTRY_COMPARE(kortmeny.size(), 1);
            QTest::mouseRelease(m_vindauge.get(), Qt::LeftButton, {}, midt, 1000);
        }
        QTRY_COMPARE(kortmeny.size(), meny ? 1 : 0);
        QCOMPARE(opna.size(), meny ? 0 : 1);
    }

    // A short day has no cue.
    // A hidden lesson's card has its mark while hidden lessons are shown, and loses it when
    // the lesson is shown again; the other card never has one.
    void skjultFagHarMerke() {
        FagCelleData skjult = fag("Norsk", "08:15", "09:00");
        skjult.id = QStringLiteral("11");
        FagCelleData synleg = fag("Tysk", "09:15", "10:00");
        synleg.id = QStringLiteral("12");
        QQuickItem *rot = vis({skjult, synleg});
        QVERIFY(rot);
        const auto merke = [&](int i) {
            QQuickItem *k = kort(rot).value(i);
            QQuickItem *m = k ? barn(k, "skjultmerke") : nullptr;
            return m && m->isVisible() && m->width() > 0;
        };
        QVERIFY(Timeplanlager::skrivDag(m_oppsett->gruppe, "tys", {skjult, synleg}));
        QVERIFY(m_oppsett->innstillingar.setSkalViseSkjulteFag(true));
        QVERIFY(m_oppsett->skjulte.leggTil(skjult));
        m_oppsett->dag.oppfrisk();
        QTRY_VERIFY(merke(0));
        QVERIFY(tilgjengeNamn(kort(rot).value(0)).contains(", skjult"));
        QVERIFY(!merke(1));
        bilete();
        QVERIFY(m_oppsett->skjulte.fjern(skjult));
        m_oppsett->dag.oppfrisk();
        QTRY_VERIFY(!merke(0));
        QVERIFY(!merke(1));
    }

    void kortDagUtanVink() {
        QQuickItem *rot = vis({fag("Norsk", "08:15", "09:00")});
        QVERIFY(rot);
        bilete();
        QVERIFY(!barn(rot, "fleireNedanfor")->isVisible());
    }
};

QTEST_MAIN(TstTimeplanSide)
#include "tst_timeplanside.moc"
