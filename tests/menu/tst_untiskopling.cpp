// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The WebUntis linking screen's controller against the WebUntis test server: search by login
// name, pasted address and school search, the failure lines, stale answers, and linking a
// class under the loading overlay, each case on the services of a process over a fresh XDG
// folder.
#include "TestMiljo.h"
#include "UntisTestTenar.h"
#include "Vekesvar.h"
#include "menu/untis/UntisKoplingKontroller.h"
#include "menu/untis/UntisOppslag.h"
#include "model/Innstillingar.h"
#include "model/Lager.h"
#include "model/Tidskjelde.h"
#include "model/Timeplanlager.h"
#include "shell/Tenester.h"
#include "views/LoadingKontroller.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using Endepunkt = UntisTestTenar::Endepunkt;
using Svarmaate = UntisTestTenar::Svarmåte;

namespace {

constexpr int ventetid = 20000;
const QByteArray skuleId = QByteArrayLiteral("\"dGVzdHNrdWxlbg==\"");
// A server that never answers: only a school's own server can.
const QString dødTenar = QStringLiteral("http://127.0.0.1:1");

} // namespace

class TstUntisKopling : public QObject {
    Q_OBJECT
    std::unique_ptr<UntisTestTenar> m_tenar;
    std::unique_ptr<TestMiljo> m_miljø;
    std::unique_ptr<Tenester> m_tenester;
    std::unique_ptr<UntisKoplingKontroller> m_kopling;
    std::unique_ptr<QAbstractItemModelTester> m_modelltestar;

    UntisKoplingKontroller &kopling() { return *m_kopling; }
    Lager &standard() { return m_tenester->standard(); }

    void bruk(const QString &untisAdresse) {
        QVERIFY(standard().set(Innstillingar::untisAdresseNøkkel, untisAdresse));
    }

    QStringList klassenamn() {
        QStringList namn;
        for (const Elements::Klasse &k : kopling().celler())
            namn.append(k.name);
        return namn;
    }

    QStringList fagnamn(const QString &dag) {
        QStringList namn;
        for (const FagCelleData &fag :
             Timeplanlager::lesDag(m_tenester->gruppe(), dag).value_or(QList<FagCelleData>{}))
            namn.append(fag.fagnavn);
        return namn;
    }

    // Types `tekst` and presses Return, then waits until the lookup has ended.
    void søk(const QString &tekst) {
        kopling().setSokeTekst(tekst);
        kopling().sok();
        QTRY_VERIFY_WITH_TIMEOUT(!kopling().sokjer(), ventetid);
    }

    // Types `tekst` and waits for the school search that follows the pause to start and end.
    void skriv(const QString &tekst) {
        QSignalSpy sokjer(&kopling(), &UntisKoplingKontroller::sokjerEndra);
        kopling().setSokeTekst(tekst);
        QTRY_COMPARE_WITH_TIMEOUT(sokjer.count(), 2, ventetid);
    }

    // Chooses class row `klasse` and plays the view's part: presents the overlay, closes it
    // when told to, then closes the screen.
    void velKlasseOgVent(int klasse) {
        QSignalSpy lasting(&kopling(), &UntisKoplingKontroller::visLasting);
        QSignalSpy lukk(&kopling(), &UntisKoplingKontroller::lukk);
        QSignalSpy kopla(&kopling(), &UntisKoplingKontroller::kopla);
        kopling().valdeRad(int(kopling().skular().size()) + klasse);
        QCOMPARE(lasting.count(), 1);
        auto *overlegg = lasting.first().first().value<LoadingKontroller *>();
        QVERIFY(overlegg);
        QVERIFY(overlegg->spinnerAktiv());
        // A second choice while the link is made does nothing.
        kopling().valdeRad(int(kopling().skular().size()) + klasse);
        QCOMPARE(lasting.count(), 1);

        QTRY_VERIFY_WITH_TIMEOUT(overlegg->lukkar(), ventetid);
        QCOMPARE(lukk.count(), 0); // not before the overlay has gone
        overlegg->lukka();
        QCOMPARE(lukk.count(), 1);
        QCOMPARE(kopla.count(), 0); // not before the screen has gone
        kopling().lukka();
        QCOMPARE(kopla.count(), 1);
    }

private slots:
    void initTestCase() {
        m_tenar = std::make_unique<UntisTestTenar>();
        QVERIFY2(m_tenar->erKlar(), qPrintable(m_tenar->feil()));
        m_tenar->leggTilSkule(QStringLiteral("Testskulen"), skuleId);
        m_tenar->leggTilSøkeskule("Ole Vig vidaregåande skule", "7500 Stjørdal", "ole-vig");
        m_tenar->leggTilSøkeskule("Olav Duun vidaregåande skule", "7800 Namsos", "olav-duun");
        m_tenar->setTimeplan(31, Vekesvar::veke31());
        Tidskjelde::set(QDateTime(QDate(2020, 1, 29), QTime(10, 0)));
    }

    void init() {
        m_miljø = std::make_unique<TestMiljo>();
        m_tenester = std::make_unique<Tenester>();
        m_tenester->untis().overstyrSøkeadresse(m_tenar->søkeadresse().toString());
        bruk(m_tenar->basisadresse().toString());
        m_tenar->setKlasseliste(Vekesvar::klassar());
        m_tenar->setSøkegrense(10);
        for (Endepunkt e : {Endepunkt::Innlogging, Endepunkt::Klasseliste, Endepunkt::Timeplan,
                            Endepunkt::Skulesok})
            m_tenar->setSvarmåte(e, Svarmaate::Normalt);
        m_kopling = std::make_unique<UntisKoplingKontroller>(m_tenester->untis(),
                                                             m_tenester->oppdatering());
        m_modelltestar = std::make_unique<QAbstractItemModelTester>(
            m_kopling->rader(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    void cleanup() {
        QVERIFY2(m_tenar->avvik().isEmpty(), qPrintable(m_tenar->avvik().join('\n')));
        m_modelltestar.reset();
        m_kopling.reset();
        // Late answers land while the services still stand.
        QTest::qWait(50);
        m_tenester.reset();
    }

    // The Part's own way: a login name on the configured server, Return, a class.
    void loginnamnGjevKlassaneOgKoplar() {
        QSignalSpy sokjer(&kopling(), &UntisKoplingKontroller::sokjerEndra);
        kopling().setSokeTekst(QStringLiteral("Testskulen"));
        kopling().sok();
        QVERIFY(kopling().sokjer());
        QTRY_VERIFY_WITH_TIMEOUT(!kopling().sokjer(), ventetid);
        QCOMPARE(klassenamn(), (QStringList{"2STA", "2STB"}));
        QCOMPARE(kopling().skuleid(), std::optional(QString::fromLatin1(skuleId)));
        QVERIFY(!kopling().statusSynleg());
        QCOMPARE(kopling().rader()->talKlassar(), 2);
        QCOMPARE(kopling().rader()->rowCount(), 2);
        QCOMPARE(kopling().rader()->index(0).data(Koplingsrader::TittelRolle).toString(),
                 QStringLiteral("2STA"));
        QCOMPARE(kopling().rader()->index(1).data(Koplingsrader::SeksjonRolle).toString(),
                 QStringLiteral("klasse"));

        velKlasseOgVent(0);
        const WebUntisKonto konto = *m_tenester->innstillingar().untiskonto();
        QCOMPARE(konto, (WebUntisKonto{QString::fromLatin1(skuleId), 31,
                                       QStringLiteral("testskulen"), QStringLiteral("2STA")}));
        QCOMPARE(fagnamn("man"), (QStringList{"Matematikk", "Norsk"}));
    }

    void feillinjer_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("retur");
        QTest::addColumn<Endepunkt>("endepunkt");
        QTest::addColumn<Svarmaate>("maate");
        QTest::addColumn<QByteArray>("klasseliste");
        QTest::addColumn<QString>("status");
        const QByteArray klassar = Vekesvar::klassar();
        const Svarmaate normalt = Svarmaate::Normalt;
        QTest::newRow("ukjend skule") << "Ukjendskulen" << true << Endepunkt::Innlogging << normalt
                                      << klassar << "Fann ingen skule med det navnet.";
        QTest::newRow("innlogging med 404")
            << "Testskulen" << true << Endepunkt::Innlogging << Svarmaate::IkkjeFunne << klassar
            << "Fann ingen skule med det navnet. Tenaren svarte med ein feil.";
        QTest::newRow("tom klasseliste")
            << "Testskulen" << true << Endepunkt::Klasseliste << normalt
            << QByteArray(R"({"elements":[]})") << "Kunne ikkje laste inn klassar";
        QTest::newRow("klasseliste med 404")
            << "Testskulen" << true << Endepunkt::Klasseliste << Svarmaate::IkkjeFunne << klassar
            << "Kunne ikkje laste inn klassar. Tenaren svarte med ein feil.";
        QTest::newRow("skulesøket finn ingen")
            << "Ingen slik skule" << false << Endepunkt::Skulesok << normalt << klassar
            << "Fann ingen skule med det navnet.";
        QTest::newRow("skulesøket nede")
            << "vidaregåande" << false << Endepunkt::Skulesok << Svarmaate::IkkjeFunne << klassar
            << "Skulesøket svarar ikkje. Sjå at du er på nett, og prøv att. Tenaren svarte med ein "
               "feil.";
        QTest::newRow("for mange skular")
            << "skule" << false << Endepunkt::Skulesok << normalt << klassar
            << "For mange skular passar til søket. Skriv meir av namnet.";
        QTest::newRow("inga skuleadresse")
            << "https://127.0.0.1/WebUntis/" << true << Endepunkt::Skulesok << normalt << klassar
            << "Dette er inga WebUntis-adresse til ein skule. Kopier adressa frå nettlesaren "
               "når timeplanen til skulen er open.";
    }
    void feillinjer() {
        QFETCH(QString, tekst);
        QFETCH(bool, retur);
        QFETCH(Endepunkt, endepunkt);
        QFETCH(Svarmaate, maate);
        QFETCH(QByteArray, klasseliste);
        QFETCH(QString, status);
        m_tenar->setSvarmåte(endepunkt, maate);
        m_tenar->setKlasseliste(klasseliste);
        m_tenar->setSøkegrense(1);
        if (retur) {
            søk(tekst);
        } else {
            skriv(tekst);
        }
        QVERIFY(kopling().statusSynleg());
        QCOMPARE(kopling().status(), status);
        QVERIFY(kopling().celler().isEmpty());
        QCOMPARE(kopling().rader()->talKlassar(), 0);
        // The line goes as soon as the text changes.
        kopling().setSokeTekst(tekst + QLatin1Char('x'));
        QVERIFY(!kopling().statusSynleg());
    }

    // A school's WebUntis address as the browser shows it: its server and login name, whatever
    // server is configured; the link keeps that server and is named by the login name.
    void limtInnAdresse() {
        bruk(dødTenar);
        const QString adresse =
            m_tenar->basisadresse().toString() + "/WebUntis/?school=Testskulen#/basic/timetable";
        søk(adresse);
        QVERIFY2(!kopling().statusSynleg(), qPrintable(kopling().status()));
        QCOMPARE(klassenamn(), (QStringList{"2STA", "2STB"}));
        // An address is no school name: the school search is not asked.
        QCOMPARE(kopling().rader()->talSkular(), 0);

        velKlasseOgVent(0);
        const WebUntisKonto konto = *m_tenester->innstillingar().untiskonto();
        QCOMPARE(konto.skulenavn, QStringLiteral("testskulen"));
        QCOMPARE(konto.tenar, std::optional(m_tenar->basisadresse().toString()));
        QCOMPARE(fagnamn("man"), (QStringList{"Matematikk", "Norsk"}));
    }

    // Typing lists the schools the search finds; one of them lists its classes on its own
    // server, and the link takes that server and the school's name.
    void skuleFraaSoeket() {
        bruk(dødTenar);
        QSignalSpy endra(kopling().rader(), &Koplingsrader::talEndra);
        kopling().setSokeTekst(QStringLiteral("vi"));
        QTest::qWait(UntisKoplingKontroller::skulesøkPause + 100);
        QVERIFY(!kopling().sokjer()); // too short to ask
        skriv(QStringLiteral("vidaregåande"));
        QCOMPARE(kopling().skular().size(), 2);
        QCOMPARE(kopling().rader()->index(0).data(Koplingsrader::TittelRolle).toString(),
                 QStringLiteral("Ole Vig vidaregåande skule"));
        QCOMPARE(kopling().rader()->index(0).data(Koplingsrader::UndertittelRolle).toString(),
                 QStringLiteral("7500 Stjørdal"));
        QCOMPARE(kopling().rader()->talKlassar(), 0);

        m_tenar->setKlasseliste(Vekesvar::klassar());
        kopling().valdeRad(0);
        QTRY_VERIFY_WITH_TIMEOUT(!kopling().sokjer(), ventetid);
        QVERIFY2(!kopling().statusSynleg(), qPrintable(kopling().status()));
        QCOMPARE(klassenamn(), (QStringList{"2STA", "2STB"}));
        QCOMPARE(kopling().rader()->rowCount(), 4);
        QVERIFY(kopling().rader()->index(0).data(Koplingsrader::ValdRolle).toBool());
        QVERIFY(!kopling().rader()->index(1).data(Koplingsrader::ValdRolle).toBool());

        velKlasseOgVent(1);
        const WebUntisKonto konto = *m_tenester->innstillingar().untiskonto();
        QCOMPARE(konto.klasse, 32);
        QCOMPARE(konto.skulenavn, QStringLiteral("ole vig vidaregåande skule"));
        QCOMPARE(konto.tenar, std::optional(m_tenar->basisadresse().toString()));
    }

    // Of the schools a search found, the one it names is the only one, or the one whose name is
    // the text, in any case and with spaces around; otherwise every one is left to choose from.
    void valdSkuleAvSoeket_data() {
        QTest::addColumn<QStringList>("treff");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QStringList>("venta");
        QTest::addColumn<bool>("valt");
        const QStringList to{"Ål vidaregåande skule", "Ål ungdomsskule"};
        QTest::newRow("eitt treff") << QStringList{"Ål vidaregåande skule"} << "Ål"
                                    << QStringList{"Ål vidaregåande skule"} << true;
        QTest::newRow("heile namnet")
            << to << "Ål ungdomsskule" << QStringList{"Ål ungdomsskule"} << true;
        QTest::newRow("små bokstavar og mellomrom")
            << to << " ål ungdomsskule " << QStringList{"Ål ungdomsskule"} << true;
        QTest::newRow("del av namnet") << to << "Ål" << to << false;
        QTest::newRow("to med same namn")
            << (to + QStringList{"ål ungdomsskule"}) << "Ål ungdomsskule"
            << (to + QStringList{"ål ungdomsskule"}) << false;
        QTest::newRow("ingen") << QStringList{} << "Ål" << QStringList{} << false;
    }
    void valdSkuleAvSoeket() {
        QFETCH(QStringList, treff);
        QFETCH(QString, tekst);
        QFETCH(QStringList, venta);
        QFETCH(bool, valt);
        QList<Skuletreff> skular;
        for (const QString &namn : treff)
            skular.append(
                Skuletreff{namn, {}, "nessa.webuntis.com", namn.toLower(), skular.size(), {}});
        const Resultat<Skuletreff, QList<Skuletreff>> svar =
            UntisOppslag::skuleFråSøk(skular, tekst);
        QCOMPARE(bool(svar), valt);
        QStringList namn;
        for (const Skuletreff &s : svar ? QList<Skuletreff>{svar.verdi()} : svar.feil())
            namn.append(s.displayName);
        QCOMPARE(namn, venta);
    }

    // Return on a name the search listed takes that school rather than a login name.
    void returPaaEitNamnISoeket() {
        bruk(dødTenar);
        skriv(QStringLiteral("Olav Duun vidaregåande skule"));
        QCOMPARE(kopling().skular().size(), 1);
        søk(QStringLiteral("Olav Duun vidaregåande skule"));
        QVERIFY2(!kopling().statusSynleg(), qPrintable(kopling().status()));
        QCOMPARE(klassenamn(), (QStringList{"2STA", "2STB"}));
        QVERIFY(kopling().rader()->index(0).data(Koplingsrader::ValdRolle).toBool());
    }

    // Answers to a text the user has typed on from change nothing.
    void gamleSvarVertIgnorerte() {
        m_tenar->setSeinking(std::chrono::milliseconds(1000));
        m_tenar->setSvarmåte(Endepunkt::Klasseliste, Svarmaate::Seint);
        m_tenar->setSvarmåte(Endepunkt::Skulesok, Svarmaate::Seint);
        const int svarFør = m_tenar->talSvar();
        kopling().setSokeTekst(QStringLiteral("Testskulen"));
        kopling().sok();
        // The school search starts after the pause, while the class list is slow.
        QTest::qWait(UntisKoplingKontroller::skulesøkPause + 100);
        QVERIFY(kopling().sokjer());
        kopling().setSokeTekst(QStringLiteral("Te"));
        QVERIFY(!kopling().sokjer());
        // The login, the class list and the school search all answer.
        QTRY_VERIFY_WITH_TIMEOUT(m_tenar->talSvar() >= svarFør + 3, ventetid);
        QTest::qWait(100);
        QVERIFY(kopling().celler().isEmpty());
        QVERIFY(!kopling().skuleid());
        QCOMPARE(kopling().rader()->rowCount(), 0);
        QVERIFY(!kopling().statusSynleg());
        QVERIFY(!kopling().sokjer());
    }

    // No text empties the list without asking the server.
    void tomTekstToemerUtanTenar() {
        søk(QStringLiteral("Testskulen"));
        QCOMPARE(klassenamn().size(), 2);
        kopling().setSokeTekst(QString());
        const int før = int(m_tenar->førespurnader().size());
        kopling().sok();
        QVERIFY(!kopling().sokjer());
        QVERIFY(kopling().celler().isEmpty());
        QVERIFY(!kopling().statusSynleg());
        QTest::qWait(UntisKoplingKontroller::skulesøkPause + 100);
        QCOMPARE(int(m_tenar->førespurnader().size()), før);
    }

    // A week that does not come links nothing: the screen stays open and says why, the old
    // link and week stay, and choosing the class again links it once the server answers.
    void vekaKomIkkjeOgIngentingErKopla_data() {
        QTest::addColumn<Svarmaate>("maate");
        QTest::addColumn<bool>("gamalKopling");
        QTest::addColumn<QString>("grunn");
        QTest::newRow("404") << Svarmaate::IkkjeFunne << false << "tenaren svarte med ein feil";
        QTest::newRow("heng, gamal kopling")
            << Svarmaate::Heng << true << "tenaren svarte ikkje i tide";
    }
    void vekaKomIkkjeOgIngentingErKopla() {
        QFETCH(Svarmaate, maate);
        QFETCH(bool, gamalKopling);
        QFETCH(QString, grunn);
        if (gamalKopling)
            QVERIFY(m_tenester->innstillingar().setUntiskonto({"gamal", 7, "gamal skule", "1A"}));
        QVERIFY(Timeplanlager::skrivDag(m_tenester->gruppe(), "man",
                                        {FagCelleData::ny("07:00", "07:45", "XX", "R1", "Gamal")}));
        const std::optional<WebUntisKonto> før = m_tenester->innstillingar().untiskonto();
        m_tenester->untis().setTidsgrense(std::chrono::milliseconds(300));
        m_tenar->setSvarmåte(Endepunkt::Timeplan, maate);
        søk(QStringLiteral("Testskulen"));
        QSignalSpy lasting(&kopling(), &UntisKoplingKontroller::visLasting);
        QSignalSpy lukk(&kopling(), &UntisKoplingKontroller::lukk);
        kopling().valdeRad(0);
        QCOMPARE(lasting.count(), 1);
        auto *overlegg = lasting.first().first().value<LoadingKontroller *>();
        QTRY_VERIFY_WITH_TIMEOUT(overlegg->lukkar(), ventetid);
        overlegg->lukka();

        QCOMPARE(lukk.count(), 0);
        QVERIFY(kopling().statusSynleg());
        QCOMPARE(kopling().status(),
                 QStringLiteral("Kunne ikkje hente veka til klassen: %1. Klassen er ikkje kopla "
                                "til. Vel han att for å prøve på nytt.")
                     .arg(grunn));
        QCOMPARE(m_tenester->innstillingar().untiskonto(), før);
        QCOMPARE(fagnamn("man"), QStringList{"Gamal"});
        QCOMPARE(klassenamn(), (QStringList{"2STA", "2STB"}));

        m_tenar->setSvarmåte(Endepunkt::Timeplan, Svarmaate::Normalt);
        velKlasseOgVent(0);
        QCOMPARE(m_tenester->innstillingar().untiskonto()->klasse, 31);
        QCOMPARE(fagnamn("man"), (QStringList{"Matematikk", "Norsk"}));
    }

    // Cancelling the overlay stops the wait: the screen is as it was, nothing is linked, and
    // the class can be chosen again.
    void avbrotenLastingKoplarIngenting() {
        m_tenar->setSvarmåte(Endepunkt::Timeplan, Svarmaate::Heng);
        søk(QStringLiteral("Testskulen"));
        QSignalSpy lasting(&kopling(), &UntisKoplingKontroller::visLasting);
        QSignalSpy lukk(&kopling(), &UntisKoplingKontroller::lukk);
        kopling().valdeRad(1);
        QCOMPARE(lasting.count(), 1);
        auto *overlegg = lasting.first().first().value<LoadingKontroller *>();
        overlegg->avbryt();
        QVERIFY(overlegg->lukkar());
        overlegg->lukka();
        QCOMPARE(lukk.count(), 0);
        QVERIFY(!kopling().statusSynleg());
        QVERIFY(!m_tenester->innstillingar().untiskonto());
        QVERIFY(!m_tenester->oppdatering().hentarTimeplan());

        kopling().valdeRad(1);
        QCOMPARE(lasting.count(), 2);
        lasting.last().first().value<LoadingKontroller *>()->avbryt();
    }

    void avbrytLukkarUtanKopling() {
        søk(QStringLiteral("Testskulen"));
        QSignalSpy lukk(&kopling(), &UntisKoplingKontroller::lukk);
        QSignalSpy kopla(&kopling(), &UntisKoplingKontroller::kopla);
        QSignalSpy avbroten(&kopling(), &UntisKoplingKontroller::avbroten);
        kopling().avbryt();
        QCOMPARE(lukk.count(), 1);
        kopling().lukka();
        kopling().lukka();
        QCOMPARE(avbroten.count(), 1);
        QCOMPARE(kopla.count(), 0);
        QVERIFY(!m_tenester->innstillingar().untiskonto());
    }
};

QTEST_GUILESS_MAIN(TstUntisKopling)
#include "tst_untiskopling.moc"
