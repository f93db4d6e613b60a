#include "brakvel/VarslingController.h"

#include <QSignalSpy>
#include <QTest>

// The alert runs its completion once it has gone, and only when it was closed through the
// action button.
class TstBrakvelVarsling : public QObject {
    Q_OBJECT

private slots:
    void fullforingBerreGjennomKnappen_data() {
        QTest::addColumn<QString>("korleis");
        QTest::addColumn<bool>("avbrytbar");
        QTest::addColumn<bool>("lukkar");
        QTest::addColumn<bool>("fullforer");
        QTest::newRow("knappen") << "knapp" << true << true << true;
        QTest::newRow("knappen, ikkje avbrytbar") << "knapp" << false << true << true;
        QTest::newRow("avbryt") << "avbryt" << true << true << false;
        QTest::newRow("utanfor boksen") << "utanfor" << true << true << false;
        QTest::newRow("utanfor boksen, ikkje avbrytbar") << "utanfor" << false << true << false;
        QTest::newRow("på boksen") << "boksen" << true << true << false;
        QTest::newRow("på boksen, ikkje avbrytbar") << "boksen" << false << false << false;
        QTest::newRow("rørt knappen") << "rørtKnappen" << true << false << false;
    }
    void fullforingBerreGjennomKnappen() {
        QFETCH(QString, korleis);
        QFETCH(bool, avbrytbar);
        QFETCH(bool, lukkar);
        QFETCH(bool, fullforer);
        QList<VarslingController *> fullfort;
        VarslingController varsling(QStringLiteral("Er du sikker"), QStringLiteral("Slette?"),
                                    QStringLiteral("Ja"), avbrytbar,
                                    [&](VarslingController *v) { fullfort << v; });
        QSignalSpy lukka(&varsling, &VarslingController::lukka);
        varsling.viewWillAppear();

        if (korleis == "knapp")
            varsling.lukkMedFullforing();
        else if (korleis == "avbryt")
            varsling.lukkUtanFullforing();
        else if (korleis == "utanfor")
            varsling.touchesBegan(VarslingController::Utanfor);
        else if (korleis == "boksen")
            varsling.touchesBegan(VarslingController::Boksen);
        else
            varsling.touchesBegan(VarslingController::Knappen);

        QCOMPARE(varsling.tilstand(),
                 lukkar ? VarslingController::Lukkar : VarslingController::Vist);
        QVERIFY(fullfort.isEmpty());
        if (!lukkar)
            return;
        varsling.vartLukka();
        QCOMPARE(fullfort, fullforer ? QList<VarslingController *>{&varsling}
                                     : QList<VarslingController *>{});
        QCOMPARE(lukka.count(), 1);
        QCOMPARE(lukka.at(0).at(0).toBool(), fullforer);
    }

    // The first way of closing counts; later ones change nothing.
    void berreDenFyrsteLukkingaTel() {
        int fullfort = 0;
        VarslingController varsling(QStringLiteral("Whoops,"), QString(), QStringLiteral("Ok"),
                                    false, [&](VarslingController *) { ++fullfort; });
        varsling.viewWillAppear();
        varsling.lukkUtanFullforing();
        varsling.lukkMedFullforing();
        varsling.vartLukka();
        varsling.vartLukka();
        varsling.lukkMedFullforing();
        QCOMPARE(fullfort, 0);
        QCOMPARE(varsling.tilstand(), VarslingController::Lukka);
    }

    void kanVisastAtt() {
        int fullfort = 0;
        VarslingController varsling(QStringLiteral("Whoops,"), QString(), QStringLiteral("Ok"),
                                    false, [&](VarslingController *) { ++fullfort; });
        varsling.viewWillAppear();
        varsling.lukkMedFullforing();
        varsling.vartLukka();
        varsling.viewWillAppear();
        QCOMPARE(varsling.tilstand(), VarslingController::Vist);
        varsling.touchesBegan(VarslingController::Utanfor);
        varsling.vartLukka();
        varsling.viewWillAppear();
        varsling.lukkMedFullforing();
        varsling.vartLukka();
        QCOMPARE(fullfort, 2);
    }

    void utanFullforingVertIngentingKoyrt() {
        VarslingController varsling;
        QSignalSpy lukka(&varsling, &VarslingController::lukka);
        varsling.lukkMedFullforing();
        varsling.vartLukka();
        QCOMPARE(lukka.count(), 1);
        QVERIFY(lukka.at(0).at(0).toBool());
    }
};

QTEST_GUILESS_MAIN(TstBrakvelVarsling)
#include "tst_brakvel_varsling.moc"
