#include "TestMiljo.h"
#include "UntisTestTenar.h"
#include "day/TimeplanController.h"
#include "menu/Oppdateringsflagg.h"
#include "model/Innstillingar.h"
#include "model/Klokke.h"
#include "model/Lager.h"
#include "model/Timeplanlager.h"
#include "shell/AppKontroller.h"

#include <QSignalSpy>
#include <QTest>

class TstAppKontroller : public QObject {
    Q_OBJECT
    std::unique_ptr<TestMiljo> m_miljø;

private slots:
    void init() {
        m_miljø = std::make_unique<TestMiljo>();
        Oppdateringsflagg::oppdateringFerdig = false;
        QVERIFY(Lager::standard().skrivFleire({}, true));
    }
    void cleanup() { Klokke::nullstill(); }

    void startside_data() {
        QTest::addColumn<QDate>("dato");
        QTest::addColumn<int>("side");
        QTest::newRow("måndag") << QDate(2026, 12, 14) << 0;
        QTest::newRow("torsdag") << QDate(2026, 12, 17) << 3;
        QTest::newRow("laurdag") << QDate(2026, 12, 19) << 4;
        QTest::newRow("sundag") << QDate(2026, 12, 20) << 4;
    }
    void startside() {
        QFETCH(QDate, dato);
        QFETCH(int, side);
        Klokke::set(QDateTime(dato, QTime(12, 0)));
        QCOMPARE(AppKontroller().startside(), side);
    }

    void sidene() {
        AppKontroller rot;
        QCOMPARE(AppKontroller::gjeldande(), &rot);
        rot.lastaView();
        QCOMPARE(rot.timeplanar().size(), 5);
        QCOMPARE(rot.timeplanar().first()->dag(), QStringLiteral("man"));
        QVERIFY(!rot.timeplanar().first()->skalTeikneStrek());
        for (int i = 1; i < 5; ++i)
            QVERIFY(rot.timeplanar()[i]->skalTeikneStrek());
    }

    void velkomstsidaFoerOppvarminga() {
        AppKontroller rot;
        rot.lastaView();
        QSignalSpy velkommen(&rot, &AppKontroller::visVelkommen);
        QSignalSpy knappar(&rot, &AppKontroller::lagAddKnappar);
        rot.harVist();
        QCOMPARE(velkommen.count(), 1);
        QCOMPARE(knappar.count(), 0);
    }

    // However few navigation notifications arrive, the warm-up ends and the cover lifts.
    void oppvarmingaEndarAlltid() {
        QVERIFY(Lager::standard().set(Timeplanlager::harSettOppsett, true));
        AppKontroller rot;
        rot.lastaView();
        QSignalSpy knappar(&rot, &AppKontroller::lagAddKnappar);
        QSignalSpy loft(&rot, &AppKontroller::loftCover);
        QSignalSpy popp(&rot, &AppKontroller::poppUtanAnimasjon);
        rot.harVist();
        QCOMPARE(knappar.count(), 1);
        QCOMPARE(knappar.first().first().toBool(), false);
        QVERIFY(rot.mekkarDet());
        rot.navigasjonHarVist(0);
        QCOMPARE(popp.count(), 1);
        QVERIFY(loft.wait(10000));
        QVERIFY(!rot.mekkarDet());
        rot.coverLofta();
        QVERIFY(!rot.coverSynleg());
        QVERIFY(rot.menyKnappSynleg());
    }

    // A linked class's week is fetched at launch; the cover stays until it is stored, even
    // after the warm-up has ended.
    void medWebUntisVentarCoverPaaOppdateringa() {
        UntisTestTenar tenar;
        QVERIFY2(tenar.erKlar(), qPrintable(tenar.feil()));
        tenar.setSvarmåte(UntisTestTenar::Endepunkt::Timeplan, UntisTestTenar::Svarmåte::Seint);
        tenar.setSeinking(std::chrono::milliseconds(9000));
        Innstillingar::overstyrUntisAdresse(tenar.basisadresse().toString());
        QVERIFY(Lager::standard().set(Timeplanlager::harSettOppsett, true));
        QVERIFY(Timeplanlager::settUntiskonto(Lager::standard(), {"s", 1, "skule", "1A"}));
        AppKontroller rot;
        rot.lastaView();
        QSignalSpy knappar(&rot, &AppKontroller::lagAddKnappar);
        QSignalSpy loft(&rot, &AppKontroller::loftCover);
        rot.harVist();
        QCOMPARE(knappar.first().first().toBool(), true);
        QTRY_VERIFY_WITH_TIMEOUT(!rot.mekkarDet(), 10000);
        QVERIFY(!Oppdateringsflagg::oppdateringFerdig);
        QCOMPARE(loft.count(), 0);
        QVERIFY(loft.wait(15000));
        QVERIFY(Oppdateringsflagg::oppdateringFerdig);
        QCOMPARE(tenar.førespurnader().size(), 1);
    }

    void menyknappen() {
        QVERIFY(Lager::standard().set(Timeplanlager::harSettOppsett, true));
        AppKontroller rot;
        rot.lastaView();
        rot.harVist();
        rot.navigasjonVilVise(false, false);
        QCOMPARE(rot.menyKnappAlpha(), 1.0);
        QTRY_VERIFY_WITH_TIMEOUT(!rot.mekkarDet(), 10000);
        rot.navigasjonVilVise(false, false);
        QCOMPARE(rot.menyKnappAlpha(), 0.0);
        rot.navigasjonVilVise(true, false);
        QCOMPARE(rot.menyKnappAlpha(), 1.0);
        rot.interaksjonSlutt(true, true);
        QCOMPARE(rot.menyKnappAlpha(), 0.0);
        rot.interaksjonSlutt(false, true);
        QCOMPARE(rot.menyKnappAlpha(), 1.0);
        QCOMPARE(rot.opneDetalj(2, false), 2);
        QCOMPARE(rot.opneDetalj(2, true), -1);
        QTRY_COMPARE(rot.menyKnappAlpha(), 0.0);
    }
};

QTEST_GUILESS_MAIN(TstAppKontroller)
#include "tst_appkontroller.moc"
