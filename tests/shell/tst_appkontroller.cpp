// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DurmoKoyring.h"
#include "TestMiljo.h"
#include "Testfag.h"
#include "UntisTestTenar.h"
#include "console/PPAvsendar.h"
#include "day/TimeplanController.h"
#include "intents/Donasjon.h"
#include "model/Innstillingar.h"
#include "model/Lager.h"
#include "model/Tidskjelde.h"
#include "model/Timeplanlager.h"
#include "shell/AppKontroller.h"
#include "shell/Hentestatus.h"
#include "shell/Tenester.h"
#include "shell/Velkommen.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

// Each case has its own XDG folder and the services of a process over it.
class TstAppKontroller : public QObject {
    Q_OBJECT
    std::unique_ptr<TestMiljo> m_miljø;
    // Declared after m_miljø, so it is also destroyed before it should cleanup() not have run.
    std::unique_ptr<Tenester> m_tenester;

private slots:
    // The order matters: the services are to find the new folder when they are built, not the one
    // of the case before.
    void init() {
        m_miljø = std::make_unique<TestMiljo>();
        m_tenester = std::make_unique<Tenester>();
    }
    // The clock is global to the process, so the date that startside() sets would otherwise follow
    // into the next case.
    void cleanup() {
        m_tenester.reset();
        Tidskjelde::nullstill();
    }

    // Pages count from 0 on Monday, so Thursday is 3. Saturday and Sunday have no page and stay on
    // Friday, 4.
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
        // Set before the controller is built, so the date holds whether it is read in the
        // constructor or in startside().
        Tidskjelde::set(QDateTime(dato, QTime(12, 0)));
        QCOMPARE(AppKontroller(*m_tenester).startside(), side);
    }

    void sidene() {
        AppKontroller rot(*m_tenester);
        rot.lastaView();
        QCOMPARE(rot.timeplanar().size(), 5);
        QCOMPARE(rot.timeplanar().first()->dag(), QStringLiteral("man"));
        QVERIFY(!rot.timeplanar().first()->skalTeikneStrek());
        // Starts at 1 because the first page, checked above, is the one without the line.
        for (int i = 1; i < 5; ++i)
            QVERIFY(rot.timeplanar()[i]->skalTeikneStrek());
    }

    // A page's refresh of a day with lessons offers the desktop its shortcuts and points the
    // console sender at the stored address.
    void oppfriskingaNaarSkrivebordetOgKonsollen() {
        const QString konsoll = QStringLiteral("http://127.0.0.1:9/konsoll/");
        // Both the address and the Tuesday lesson are stored before the controller exists, so that
        // loading the view finds them in place.
        QVERIFY(m_tenester->standard().set(Innstillingar::konsollAdresseNøkkel, konsoll));
        QVERIFY(Timeplanlager::skrivDag(m_tenester->gruppe(), QStringLiteral("tys"),
                                        {testfag("Lagra")}));
        AppKontroller rot(*m_tenester);
        rot.lastaView();
        QVERIFY(QFile::exists(Donasjon::registreringsfil()));
        QCOMPARE(PPAvsendar::delt()->hostUrl(), QUrl(konsoll));
    }

    // A fresh environment has no mark that the setup has been seen, so harVist() asks for the
    // welcome page and holds lagAddKnappar back until that page is closed.
    void velkomstsidaFoerOppvarminga() {
        AppKontroller rot(*m_tenester);
        rot.lastaView();
        // A spy counts only what is emitted after it is made, so both must stand before harVist().
        QSignalSpy velkommen(&rot, &AppKontroller::visVelkommen);
        QSignalSpy knappar(&rot, &AppKontroller::lagAddKnappar);
        rot.harVist();
        QCOMPARE(velkommen.count(), 1);
        QCOMPARE(knappar.count(), 0);
        // Passing the page stores it and runs the appearance step again.
        auto *side = velkommen.first().first().value<Velkommen *>();
        // Passing and closing are two steps: this one stores the mark, and lukka() below is what
        // lets the add buttons be made.
        side->gaaVidare();
        QVERIFY(m_tenester->innstillingar().harSettOppsett());
        side->lukka();
        QCOMPARE(knappar.count(), 1);
    }

    // However few navigation notifications arrive, the warm-up ends and the cover lifts.
    void oppvarmingaEndarAlltid() {
        // With the setup marked as seen, harVist() goes straight to the warm-up instead of to the
        // welcome page.
        QVERIFY(m_tenester->standard().set(Innstillingar::harSettOppsettNøkkel, true));
        AppKontroller rot(*m_tenester);
        rot.lastaView();
        QSignalSpy knappar(&rot, &AppKontroller::lagAddKnappar);
        QSignalSpy loft(&rot, &AppKontroller::loftCover);
        QSignalSpy popp(&rot, &AppKontroller::poppUtanAnimasjon);
        rot.harVist();
        QCOMPARE(knappar.count(), 1);
        QVERIFY(!rot.timeplanar().first()->addKnappSkjult());
        QVERIFY(rot.mekkarDet());
        // The only navigation notification the test sends. It gives one pop, and after it the
        // controller must reach loftCover with nothing more from outside than a running event
        // loop.
        rot.navigasjonHarVist(0);
        QCOMPARE(popp.count(), 1);
        QVERIFY(loft.wait(10000));
        QVERIFY(!rot.mekkarDet());
        // The view's answer to loftCover. The cover is checked as gone, and the menu button as
        // shown, only after it.
        rot.coverLofta();
        QVERIFY(!rot.coverSynleg());
        QVERIFY(rot.menyKnappSynleg());
    }

    // A linked class's week is fetched at launch behind the stored week: with a server that
    // takes the request and never answers, the cover still lifts when the warm-up ends, and
    // the progress mark shows while the fetch waits. When the wait ends in failure (here the
    // server goes away), the status line says why, and the stored week stays.
    void hengandeTenarHeldIkkjeAttCoveret() {
        // Held by pointer so that the server can be taken away in the middle of the test while the
        // controller lives on.
        auto tenar = std::make_unique<UntisTestTenar>();
        QVERIFY2(tenar->erKlar(), qPrintable(tenar->feil()));
        tenar->setSvarmåte(UntisTestTenar::Endepunkt::Timeplan, UntisTestTenar::Svarmåte::Heng);
        // The address, the account and the stored Monday must be in place before lastaView(),
        // since the fetch is already under way when it returns.
        m_tenester->untis().overstyrAdresse(tenar->basisadresse().toString());
        QVERIFY(m_tenester->standard().set(Innstillingar::harSettOppsettNøkkel, true));
        QVERIFY(m_tenester->innstillingar().setUntiskonto({"s", 1, "skule", "1A"}));
        QVERIFY(Timeplanlager::skrivDag(m_tenester->gruppe(), "man", {testfag("Lagra")}));
        AppKontroller rot(*m_tenester);
        rot.lastaView();
        Hentestatus &status = *rot.hentestatus();
        QVERIFY(status.hentar());
        QSignalSpy loft(&rot, &AppKontroller::loftCover);
        rot.harVist();
        // With a class linked the pages hide their add buttons; in oppvarmingaEndarAlltid, where
        // none is linked, the first page shows its own.
        for (TimeplanController *side : rot.timeplanar())
            QVERIFY(side->addKnappSkjult());
        QVERIFY(loft.wait(15000));
        QVERIFY(!rot.mekkarDet());
        QVERIFY(status.hentar());
        QVERIFY(!status.feilSynleg());
        // One request came in and no answer went out, so it cannot be an answer that lifted the
        // cover.
        QCOMPARE(tenar->talVekespurnader(), 1);
        QCOMPARE(tenar->talSvar(), 0);

        // Destroying the server breaks the waiting request. The client needs the event loop to
        // notice, hence the wait on the next line.
        tenar.reset();
        QTRY_VERIFY_WITH_TIMEOUT(!status.hentar(), 20000);
        QVERIFY(status.feilSynleg());
        // Only the two ends of the message are fixed; the reason between them comes from the
        // broken connection and may vary.
        QVERIFY2(status.feilmelding().startsWith(
                     QStringLiteral("Kunne ikkje hente veka frå WebUntis: ")) &&
                     status.feilmelding().endsWith(QStringLiteral(". Viser den lagra veka.")),
                 qPrintable(status.feilmelding()));
        // The single lesson written to Monday before the launch is still the one shown.
        QCOMPARE(rot.timeplanar().first()->celler().size(), 1);
    }

    // The status line names the reason (here the client's timeout), goes when the pupil
    // closes it, and goes when a later fetch stores a week.
    void statuslinja() {
        UntisTestTenar tenar;
        QVERIFY2(tenar.erKlar(), qPrintable(tenar.feil()));
        // The second argument, quotes included, must equal the first field of the account set
        // below, so that server and account mean the same school.
        tenar.leggTilSkule(QStringLiteral("skule"), "\"c2t1bGU=\"");
        tenar.setSvarmåte(UntisTestTenar::Endepunkt::Timeplan, UntisTestTenar::Svarmåte::Heng);
        m_tenester->untis().overstyrAdresse(tenar.basisadresse().toString());
        // Here the server stays up and silent, so it is this short limit that ends the fetch and
        // gives the message about time.
        m_tenester->untis().setTidsgrense(std::chrono::milliseconds(300));
        QVERIFY(m_tenester->innstillingar().setUntiskonto({"\"c2t1bGU=\"", 1, "skule", "1A"}));
        AppKontroller rot(*m_tenester);
        Hentestatus &status = *rot.hentestatus();
        rot.lastaView();
        // Made after lastaView() but before the event loop runs again, so the first failure is
        // still counted in the total at the end.
        QSignalSpy feil(&status, &Hentestatus::feilEndra);
        QTRY_VERIFY_WITH_TIMEOUT(!status.hentar(), 20000);
        QCOMPARE(status.feilmelding(),
                 QStringLiteral("Kunne ikkje hente veka frå WebUntis: "
                                "tenaren svarte ikkje i tide. Viser den lagra "
                                "veka."));
        status.lukkFeil();
        QVERIFY(!status.feilSynleg());
        QVERIFY(status.feilmelding().isEmpty());

        // Another failure brings the line back; a stored week takes it away.
        status.start();
        // The server still hangs, so the fetch just started fails in the same way. Only then is
        // the server set to answer normally; done earlier, the line might never come back.
        QTRY_VERIFY_WITH_TIMEOUT(status.feilSynleg(), 20000);
        tenar.setSvarmåte(UntisTestTenar::Endepunkt::Timeplan, UntisTestTenar::Svarmåte::Normalt);
        bool ferdig = false;
        // This fetch goes to the services directly and not through status.start(), so the status
        // line must follow the outcome of fetches it did not start. The callback holds a reference
        // to ferdig, which the wait below keeps in scope until it is called.
        m_tenester->oppdatering().oppdaterTimeplan(std::nullopt,
                                                   [&](const Importutfall &) { ferdig = true; });
        QTRY_VERIFY_WITH_TIMEOUT(ferdig, 20000);
        QVERIFY(!status.feilSynleg());
        // Four changes: the timeout shows the line, lukkFeil() removes it, the second failure
        // shows it again, and the stored week removes it.
        QCOMPARE(feil.count(), 4);
        QVERIFY2(tenar.avvik().isEmpty(), qPrintable(tenar.avvik().join('\n')));
    }

    // A week imported by another process (the command line) shows on the open pages.
    void sideneFylgjerEinAnnanProsess() {
        // The other cases change the store from within this process; this one needs the files
        // themselves watched, and from before the other process writes.
        m_tenester->følgLagerfilene();
        AppKontroller rot(*m_tenester);
        rot.lastaView();
        // Index 1 is Tuesday, the day under "tys" in the file written below.
        TimeplanController *tysdag = rot.timeplanar().at(1);
        QVERIFY(tysdag->celler().isEmpty());
        const QString fil = m_miljø->nyMappe() + QStringLiteral("/veke.json");
        QFile ut(fil);
        QVERIFY(ut.open(QIODevice::WriteOnly));
        ut.write(R"({"tys":[{"timestart":"09:00","timeslutt":"09:45","fagnavn":"Kjemi",)"
                 R"("lerarkode":"TR","romnummer":"Lab"}]})");
        // Closing flushes the bytes to disk, so that the program started next reads the whole
        // file.
        ut.close();
        // The program gets the same environment and so writes to the store this process watches.
        // After it has ended, the page has one second to change.
        QCOMPARE(
            koyrDurmo(QStringLiteral(DURMO), *m_miljø, {QStringLiteral("importer"), fil}).status,
            0);
        QTRY_COMPARE_WITH_TIMEOUT(tysdag->celler().size(), 1, 1000);
        QCOMPARE(tysdag->celler().first().fagnavn, QStringLiteral("Kjemi"));
        QCOMPARE(koyrDurmo(QStringLiteral(DURMO), *m_miljø, {QStringLiteral("nullstill")}).status,
                 0);
        QTRY_VERIFY_WITH_TIMEOUT(tysdag->celler().isEmpty(), 1000);
    }

    void menyknappen() {
        QVERIFY(m_tenester->standard().set(Innstillingar::harSettOppsettNøkkel, true));
        AppKontroller rot(*m_tenester);
        rot.lastaView();
        rot.harVist();
        // During the warm-up a request to hide the button has no effect. The same call after
        // mekkarDet() has turned false takes the alpha from 1.0 to 0.0.
        rot.navigasjonVilVise(false, false);
        QCOMPARE(rot.menyKnappAlpha(), 1.0);
        QTRY_VERIFY_WITH_TIMEOUT(!rot.mekkarDet(), 10000);
        rot.navigasjonVilVise(false, false);
        QCOMPARE(rot.menyKnappAlpha(), 0.0);
        rot.navigasjonVilVise(true, false);
        QCOMPARE(rot.menyKnappAlpha(), 1.0);
        // The first argument decides here: true hides the button and false brings it back, with
        // the second argument true both times.
        rot.interaksjonSlutt(true, true);
        QCOMPARE(rot.menyKnappAlpha(), 0.0);
        rot.interaksjonSlutt(false, true);
        QCOMPARE(rot.menyKnappAlpha(), 1.0);
        // The answer is the index to open, or -1 when the second argument is true. The button
        // fades only after the call has returned, so the last check has to wait for it.
        QCOMPARE(rot.opneDetalj(2, false), 2);
        QCOMPARE(rot.opneDetalj(2, true), -1);
        QTRY_COMPARE(rot.menyKnappAlpha(), 0.0);
    }
};

// Gives a QCoreApplication without a display. Its event loop is what the spies and the QTRY waits
// run.
QTEST_GUILESS_MAIN(TstAppKontroller)
#include "tst_appkontroller.moc"
