// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "brakvel/VarslingController.h"

#include <QSignalSpy>
#include <QTest>

#include <optional>

// The alert runs its completion once it has gone, and only when it was closed through the
// action button.
class TstBrakvelVarsling : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a way of closing, whether the alert is cancellable, and then whether it
    // closes and whether the completion runs.
    void fullforingBerreGjennomKnappen_data() {
        QTest::addColumn<QString>("korleis");
        QTest::addColumn<bool>("avbrytbar");
        QTest::addColumn<bool>("lukkar");
        QTest::addColumn<bool>("fullforer");
        QTest::newRow("knappen") << "knapp" << true << true << true;
        QTest::newRow("knappen, ikkje avbrytbar") << "knapp" << false << true << true;
        QTest::newRow("avbryt") << "avbryt" << true << true << false;
        QTest::newRow("utanfor boksen") << "utanfor" << true << true << false;
        // A touch outside closes the alert even when it is not cancellable; a touch on the box
        // closes it only when it is.
        QTest::newRow("utanfor boksen, ikkje avbrytbar") << "utanfor" << false << true << false;
        QTest::newRow("på boksen") << "boksen" << true << true << false;
        QTest::newRow("på boksen, ikkje avbrytbar") << "boksen" << false << false << false;
        // A touch that lands on the button closes nothing by itself. The button's own path is
        // lukkMedFullforing.
        QTest::newRow("rørt knappen") << "rørtKnappen" << true << false << false;
    }
    void fullforingBerreGjennomKnappen() {
        QFETCH(QString, korleis);
        QFETCH(bool, avbrytbar);
        QFETCH(bool, lukkar);
        QFETCH(bool, fullforer);
        // Keeps the alert passed to each call, so the later comparison checks both how often the
        // completion ran and which alert it was given.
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

        // Closing takes two steps: the state becomes Lukkar at once, but the completion waits for
        // vartLukka, so nothing may have run yet.
        QCOMPARE(varsling.tilstand(),
                 lukkar ? VarslingController::Lukkar : VarslingController::Vist);
        QVERIFY(fullfort.isEmpty());
        if (!lukkar)
            return;
        varsling.vartLukka();
        QCOMPARE(fullfort, fullforer ? QList<VarslingController *>{&varsling}
                                     : QList<VarslingController *>{});
        QCOMPARE(lukka.count(), 1);
        // The signal's first argument tells whether the alert was closed through the button, in
        // step with the completion.
        QCOMPARE(lukka.at(0).at(0).toBool(), fullforer);
    }

    // The first way of closing counts; later ones change nothing.
    void berreDenFyrsteLukkingaTel() {
        int fullfort = 0;
        VarslingController varsling(QStringLiteral("Whoops,"), QString(), QStringLiteral("Ok"),
                                    false, [&](VarslingController *) { ++fullfort; });
        varsling.viewWillAppear();
        varsling.lukkUtanFullforing();
        // The button comes while the alert is already closing without completion, so it must not
        // turn that into a completed closing.
        varsling.lukkMedFullforing();
        varsling.vartLukka();
        // A repeated vartLukka, and a button press after the alert is closed, must leave both the
        // count and the state as they were.
        varsling.vartLukka();
        varsling.lukkMedFullforing();
        QCOMPARE(fullfort, 0);
        QCOMPARE(varsling.tilstand(), VarslingController::Lukka);
    }

    // The same alert goes through three rounds, closed by the button, a touch outside and the
    // button again. The completion is kept between rounds and runs in the first and third, which
    // gives 2.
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

    // The button Enter presses as the alert opens: the chosen one while it is shown; with no
    // choice the cancel button for an action that destroys, else the action button, else the
    // cancel button.
    void standardknapp_data() {
        using S = VarslingController::Standardknapp;
        QTest::addColumn<QString>("knapp");
        QTest::addColumn<bool>("avbrytbar");
        QTest::addColumn<bool>("oydeleggjande");
        QTest::addColumn<std::optional<S>>("vald");
        QTest::addColumn<S>("venta");
        // Empty means that setStandardknapp is not called and the alert picks the button itself.
        // That differs from S::Ingen, which is a choice of no button.
        const std::optional<S> ingenVald;
        QTest::newRow("handling") << "Ok" << false << false << ingenVald << S::Handlingsknapp;
        QTest::newRow("handling og avbryt")
            << "Ja" << true << false << ingenVald << S::Handlingsknapp;
        QTest::newRow("øydeleggjande") << "Ja" << true << true << ingenVald << S::Avbrytknapp;
        // With no cancel button to fall back on, a destroying action gets no default at all, so
        // Enter does not trigger it.
        QTest::newRow("øydeleggjande utan avbryt")
            << "Ja" << false << true << ingenVald << S::Ingen;
        // An empty button text means that there is no action button, which leaves cancel as the
        // only candidate.
        QTest::newRow("berre avbryt") << "" << true << false << ingenVald << S::Avbrytknapp;
        QTest::newRow("utan knappar") << "" << false << false << ingenVald << S::Ingen;
        QTest::newRow("vald handling, øydeleggjande")
            << "Ja" << true << true << std::optional(S::Handlingsknapp) << S::Handlingsknapp;
        QTest::newRow("vald avbryt")
            << "Ja" << true << false << std::optional(S::Avbrytknapp) << S::Avbrytknapp;
        // A chosen button that is not shown gives Ingen; the alert does not go over to the action
        // button, though that one is shown.
        QTest::newRow("vald avbryt, ikkje vist")
            << "Ja" << false << false << std::optional(S::Avbrytknapp) << S::Ingen;
        // Without a choice the same settings give Handlingsknapp, as in the second row, so this
        // shows that a chosen Ingen wins.
        QTest::newRow("vald ingen") << "Ja" << true << false << std::optional(S::Ingen) << S::Ingen;
    }
    void standardknapp() {
        using S = VarslingController::Standardknapp;
        QFETCH(QString, knapp);
        QFETCH(bool, avbrytbar);
        QFETCH(bool, oydeleggjande);
        QFETCH(std::optional<S>, vald);
        QFETCH(S, venta);
        VarslingController varsling;
        // What a view bound to the default reads each time it hears of a change.
        QList<S> hoyrt{varsling.standardknapp()};
        // Connected before the setters, since the default can change along the way: for "Ja" with
        // cancel, turning on the destroying flag moves it from Handlingsknapp to Avbrytknapp.
        connect(&varsling, &VarslingController::standardknappChanged, this,
                [&] { hoyrt << varsling.standardknapp(); });
        varsling.setKnapp(knapp);
        varsling.setAvbrytbar(avbrytbar);
        varsling.setOydeleggjande(oydeleggjande);
        if (vald)
            varsling.setStandardknapp(*vald);
        QCOMPARE(varsling.standardknapp(), venta);
        // The last value heard must be the final one, or a bound view would be left showing an
        // outdated default.
        QCOMPARE(hoyrt.last(), venta);
        // Two equal neighbours would mean that the signal was sent without a change. The list
        // starts with the value from before the setters, so the first signal is checked too.
        for (qsizetype i = 1; i < hoyrt.size(); ++i)
            QVERIFY(hoyrt.at(i) != hoyrt.at(i - 1));
    }

    // An alert made without a completion must get through vartLukka without calling one, and still
    // report that the button closed it.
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
