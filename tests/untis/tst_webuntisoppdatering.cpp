/*
 * Runs the timetable refresh against a test server and checks what it leaves in the stores, the
 * flags and the callers' completions. The refresher, the stores and the flags are shared by the
 * whole process, so init resets the stores and flags before each test and cleanup requires that no
 * fetch is still running. A typical test stores a linked class, starts a refresh and lets the
 * event loop run until its completion has been counted. A refresh or class change that is refused
 * returns false and leaves the completion uncalled.
 */
#include "TestMiljo.h"
#include "UntisTestTenar.h"
#include "Vekesvar.h"
#include "day/TimeplanController.h"
#include "menu/Fagcelleimport.h"
#include "menu/Oppdateringsflagg.h"
#include "menu/WebUntisOppdatering.h"
#include "model/Innstillingar.h"
#include "model/Klokke.h"
#include "model/Lager.h"
#include "model/Timeplanlager.h"
#include "shell/AppKontroller.h"

#include <QTest>

#include <memory>
#include <optional>

using Endepunkt = UntisTestTenar::Endepunkt;
using Svarmaate = UntisTestTenar::Svarmåte;

namespace {

// Milliseconds, and an upper limit only: the waiting macros go on as soon as their condition
// holds.
constexpr int ventetid = 20000;
// The double quotes are part of the value. The server is given the same bytes as the link, so both
// must come from this constant.
const QByteArray skuleId = QByteArrayLiteral("\"dGVzdHNrdWxlbg==\"");

// Counts the calls of one completion and keeps the last outcome.
struct Fangar {
    // A count and not a flag, so that a completion called twice is caught as well as one never
    // called.
    int tal = 0;
    // Has no value until the first call, so wait for `tal` before reading through it.
    std::optional<Importutfall> utfall;

    // The function holds a pointer to this object, which must therefore stay in place and outlive
    // the fetch it is given to.
    WebUntisOppdatering::Fullføring fullføring() {
        return [this](const Importutfall &u) {
            ++tal;
            utfall = u;
        };
    }
};

// The school name is in lower case because that is the form velKlasse stores.
WebUntisKonto konto(qint64 klasse, const QString &namn) {
    return {QString::fromLatin1(skuleId), klasse, QStringLiteral("testskulen"), namn};
}

// The 07:00 start, teacher XX and room R1 occur in none of the server's weeks, so such a lesson
// can't be mistaken for a fetched one.
FagCelleData handlaga(const QString &fagnavn) {
    return FagCelleData::ny("07:00", "07:45", "XX", "R1", fagnavn);
}

// How many lessons the day has stored; -1 when it has no stored list.
int talFag(const QString &dag) {
    // The two cases matter: unlinking leaves each day as an empty list, which gives 0, while a day
    // that was never written gives -1.
    const std::optional<QList<FagCelleData>> fag = Timeplanlager::lesDag(Lager::gruppe(), dag);
    return fag ? int(fag->size()) : -1;
}

// A day without a stored list and a day with an empty one both give an empty list here; talFag
// tells them apart.
QStringList fagnamn(const QString &dag) {
    QStringList namn;
    for (const FagCelleData &fag :
         Timeplanlager::lesDag(Lager::gruppe(), dag).value_or(QList<FagCelleData>{}))
        namn.append(fag.fagnavn);
    return namn;
}

// An add button as the view gives one: a QObject with a visible property.
class Knapp : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool visible MEMBER m_synleg)
    bool m_synleg = true;
};

} // namespace

// The refresh, linking, class change and unlinking against a WebUntis test server, on the
// stores of the process.
class TstWebUntisOppdatering : public QObject {
    Q_OBJECT
    std::unique_ptr<TestMiljo> m_miljø;
    // Declared after the environment, so it is destroyed before it.
    std::unique_ptr<UntisTestTenar> m_tenar;

    WebUntisOppdatering &oppdatering() { return WebUntisOppdatering::delt(); }

private slots:
    void initTestCase() {
        m_miljø = std::make_unique<TestMiljo>();
        m_tenar = std::make_unique<UntisTestTenar>();
        QVERIFY2(m_tenar->erKlar(), qPrintable(m_tenar->feil()));
        m_tenar->leggTilSkule(QStringLiteral("Testskulen"), skuleId);
        m_tenar->setTimeplan(31, Vekesvar::veke31());
        m_tenar->setTimeplan(32, Vekesvar::veke32());
        // Must be set before the first refresh, so that the requests go to the test server.
        Innstillingar::overstyrUntisAdresse(m_tenar->basisadresse().toString());
        // A Wednesday in the week of the Vekesvar lessons, which run from Monday 27 to Friday 31
        // January 2020. The refresh takes its date from this clock.
        Klokke::set(QDateTime(QDate(2020, 1, 29), QTime(10, 0)));
    }

    void init() {
        // Keys would otherwise live on from test to test: oppdateringUtanKopling, for one, needs a
        // store without the link of the test before it.
        QVERIFY(Lager::gruppe().skrivFleire({}, true));
        QVERIFY(Lager::standard().skrivFleire({}, true));
        // A finished flag left over from the previous test would end the waits for a launch
        // refresh before that refresh was done.
        Oppdateringsflagg::hentarTimeplan = false;
        Oppdateringsflagg::oppdateringStarta = false;
        Oppdateringsflagg::oppdateringFerdig = false;
        // mislukkaHentingLagrarIngenting changes the answer mode, and the server is shared by all
        // the tests.
        m_tenar->setSvarmåte(Endepunkt::Timeplan, Svarmaate::Normalt);
    }

    void cleanup() {
        QVERIFY2(m_tenar->avvik().isEmpty(), qPrintable(m_tenar->avvik().join('\n')));
        // A fetch still running here would write into the stores of the next test.
        QVERIFY(!Oppdateringsflagg::hentarTimeplan);
    }

    // The stored days must come out the same in both rows; only the add button differs.
    void lagringErstattarBerreDaganeIVeka_data() {
        QTest::addColumn<bool>("kopla");
        QTest::newRow("kopla") << true;
        QTest::newRow("ikkje kopla") << false;
    }
    void lagringErstattarBerreDaganeIVeka() {
        QFETCH(bool, kopla);
        QVERIFY(Timeplanlager::skrivDag(Lager::gruppe(), "man", {handlaga("Handlaga måndag")}));
        QVERIFY(Timeplanlager::skrivDag(Lager::gruppe(), "fre", {handlaga("Handlaga fredag")}));
        QVERIFY(Lager::gruppe().set(Timeplanlager::skjulteFag, QVariantList{QByteArray("x")}));
        // A class whose week has no periods: the root's launch refresh then stores nothing.
        if (kopla)
            QVERIFY(Timeplanlager::settUntiskonto(Lager::standard(), konto(99, "9X")));
        // Without a link the launch refresh fetches nothing but still sets the finished flag, so
        // the wait below serves both rows.
        AppKontroller rot;
        rot.lastaView();
        // The root's launch refresh runs too when a class is linked; let it finish first.
        QTRY_VERIFY(Oppdateringsflagg::oppdateringFerdig);
        Knapp knapp;
        // The controllers stand in weekday order: 0 is Monday, and 2, used in later tests, is
        // Wednesday.
        TimeplanController *måndag = rot.timeplanar().at(0);
        måndag->setAddKnapp(&knapp);

        // Monday has a lesson, Tuesday is present but empty, and the other days are absent. So
        // Monday is replaced, Tuesday is stored with 0 lessons, Friday keeps its handmade lesson
        // and Wednesday stays at -1.
        Vekeplan plan;
        plan[Dag::man] = {FagCelleData::ny("08:15", "09:00", "KN", "A101", "Matematikk")};
        plan[Dag::tys] = {};
        QVERIFY(Fagcelleimport::lagreFagceller(Lager::gruppe(), Lager::standard(), plan));

        QCOMPARE(fagnamn("man"), QStringList{"Matematikk"});
        QCOMPARE(talFag("tys"), 0);
        QCOMPARE(fagnamn("fre"), QStringList{"Handlaga fredag"});
        QCOMPARE(talFag("ons"), -1);
        QCOMPARE(Lager::gruppe().liste(Timeplanlager::skjulteFag)->size(), 1);
        // No event loop has run since the save, so the controller must have taken in the new day
        // during the call itself.
        QCOMPARE(måndag->celler().size(), 1);
        QCOMPARE(måndag->celler().first().fagnavn, QStringLiteral("Matematikk"));
        QCOMPARE(knapp.property("visible").toBool(), !kopla);
    }

    void oppdateringHentarOgLagrarVeka() {
        QVERIFY(Timeplanlager::skrivDag(Lager::gruppe(), "man", {handlaga("Handlaga")}));
        QVERIFY(Timeplanlager::skrivDag(Lager::gruppe(), "fre", {handlaga("Fredag")}));
        QVERIFY(Timeplanlager::settUntiskonto(Lager::standard(), konto(31, "2STA")));
        Fangar f;
        QVERIFY(oppdatering().oppdaterTimeplan(std::nullopt, f.fullføring()));
        // The flag is set before the call returns, while the answer can't arrive until the event
        // loop runs.
        QVERIFY(Oppdateringsflagg::oppdateringStarta);
        QVERIFY(!Oppdateringsflagg::oppdateringFerdig);
        QTRY_COMPARE_WITH_TIMEOUT(f.tal, 1, ventetid);

        // The star opens the optional, and the outcome inside is then tested for success. Without
        // it the check would only say that the completion had run.
        QVERIFY(*f.utfall);
        // Class 31 has lessons on four days, Monday to Thursday. Friday is not in the result, so
        // its stored lesson survives.
        QCOMPARE(f.utfall->verdi().size(), std::size_t(4));
        QCOMPARE(fagnamn("man"), (QStringList{"Matematikk", "Norsk"}));
        QCOMPARE(fagnamn("tor"), QStringList{"Matematikk"});
        QCOMPARE(fagnamn("fre"), QStringList{"Fredag"});
        const FagCelleData fyrste = Timeplanlager::lesDag(Lager::gruppe(), "man")->first();
        // The id comes from the lesson, 3101, and not from the period, 31010. The start time 815
        // has become 08:15.
        QCOMPARE(fyrste.id, std::optional<QString>("3101"));
        QCOMPARE(fyrste.timestart, QStringLiteral("08:15"));
        QCOMPARE(fyrste.lerarkode, QStringLiteral("KN"));
        QCOMPARE(fyrste.romnummer, QStringLiteral("A101"));
        QVERIFY(Oppdateringsflagg::oppdateringFerdig);
        QVERIFY(!Oppdateringsflagg::oppdateringStarta);

        // The week around "now" is the one asked for.
        const QByteArray kropp = m_tenar->førespurnader().last().kropp;
        QVERIFY2(kropp.contains("elementId=31&date=20200129&"), kropp.constData());
    }

    void oppdateringUtanKopling() {
        Fangar f;
        // The return value tells the caller whether a completion will come. With no link it won't,
        // yet the finished flag is set.
        QVERIFY(!oppdatering().oppdaterTimeplan(std::nullopt, f.fullføring()));
        QVERIFY(Oppdateringsflagg::oppdateringFerdig);
        QVERIFY(!Oppdateringsflagg::oppdateringStarta);
        QCOMPARE(f.tal, 0);
    }

    // A second request while a fetch runs starts none of its own: it waits and ends with it.
    void andreOppdateringVentarPaaDenFyrste() {
        QVERIFY(Timeplanlager::settUntiskonto(Lager::standard(), konto(31, "2STA")));
        // The server counts over the whole run, so only the difference from here means anything.
        const int før = m_tenar->talVekespurnader();
        Fangar utan, med, vald;
        int vist = 0;
        std::function<void()> lukka;
        // The first function shows the overlay. The second hides it and is handed what to run
        // afterwards, which the test keeps in `lukka` so that it decides when the overlay is gone.
        WebUntisOppdatering::Lasting lasting{[&] { ++vist; },
                                             [&](std::function<void()> etterpå) {
                                                 QVERIFY(!lukka);
                                                 lukka = std::move(etterpå);
                                             }};
        QVERIFY(oppdatering().oppdaterTimeplan(std::nullopt, utan.fullføring()));
        QVERIFY(Oppdateringsflagg::hentarTimeplan);
        // Returns true although no fetch of its own starts, since its completion will still be
        // called.
        QVERIFY(oppdatering().oppdaterTimeplan(lasting, med.fullføring()));
        QCOMPARE(vist, 1);
        // The school name is stored in lower case, so this makes the same link as the one above
        // and the answer under way still fits.
        oppdatering().velKlasse(31, QString::fromLatin1(skuleId), "Testskulen", "2STA",
                                vald.fullføring());

        // Waits for the request to hide and not for `med`, whose completion is held back until
        // `lukka` is called.
        QTRY_VERIFY_WITH_TIMEOUT(lukka, ventetid);
        QCOMPARE(utan.tal, 1);
        QCOMPARE(vald.tal, 1);
        QCOMPARE(med.tal, 0); // not before the overlay has gone
        lukka();
        QCOMPARE(med.tal, 1);
        QVERIFY(*utan.utfall && *med.utfall && *vald.utfall);
        // Three callers, one request.
        QCOMPARE(m_tenar->talVekespurnader(), før + 1);

        // One more round trip: nothing of the first arrives twice.
        Fangar neste;
        QVERIFY(oppdatering().oppdaterTimeplan(std::nullopt, neste.fullføring()));
        QTRY_COMPARE_WITH_TIMEOUT(neste.tal, 1, ventetid);
        QCOMPARE(utan.tal + med.tal + vald.tal, 3);
        QCOMPARE(vist, 1);
        QCOMPARE(m_tenar->talVekespurnader(), før + 2);
    }

    // An answer for a class that is no longer linked is dropped; the linked class's week is
    // fetched for everyone waiting.
    void koplingEndraUnderHenting() {
        QVERIFY(Timeplanlager::settUntiskonto(Lager::standard(), konto(31, "2STA")));
        const int før = m_tenar->talVekespurnader();
        Fangar launch, endra;
        QVERIFY(oppdatering().oppdaterTimeplan(std::nullopt, launch.fullføring()));
        // The link changes before the event loop has delivered the answer for class 31, so that
        // answer arrives for the wrong class.
        QVERIFY(oppdatering().endreKlasseForWebUntis({32, "2STB", "2STB Vg2"}, std::nullopt,
                                                     endra.fullføring()));
        QTRY_COMPARE_WITH_TIMEOUT(endra.tal, 1, ventetid);
        QCOMPARE(launch.tal, 1);
        // One request for class 31, whose answer is dropped, and one for class 32. The launch
        // caller also succeeds, with the week of class 32.
        QCOMPARE(m_tenar->talVekespurnader(), før + 2);
        QVERIFY(*launch.utfall);
        QCOMPARE(fagnamn("man"), QStringList{"Norsk"});
        QCOMPARE(fagnamn("fre"), QStringList{"Matematikk"});
        QCOMPARE(talFag("tys"), -1); // the Tuesday of class 31 is never stored
        const WebUntisKonto no = *Timeplanlager::untiskonto(Lager::standard());
        QCOMPARE(no.klasse, 32);
        QCOMPARE(no.klassenavn, QStringLiteral("2STB"));
        // Only the class number and short name are replaced; the school carries over from the old
        // link.
        QCOMPARE(no.skule, QString::fromLatin1(skuleId));
        QCOMPARE(no.skulenavn, QStringLiteral("testskulen"));
    }

    void koplingFjernaUnderHenting() {
        QVERIFY(Timeplanlager::settUntiskonto(Lager::standard(), konto(31, "2STA")));
        Fangar f;
        QVERIFY(oppdatering().oppdaterTimeplan(std::nullopt, f.fullføring()));
        QVERIFY(oppdatering().fjernWebUntis());
        QTRY_COMPARE_WITH_TIMEOUT(f.tal, 1, ventetid);
        // The waiting caller is not forgotten: its completion comes with an error saying that
        // there is no link.
        QVERIFY(!*f.utfall);
        QCOMPARE(f.utfall->feil().kasus, Importfeil::ingenKopling);
        for (Dag dag : alleDagar)
            QCOMPARE(talFag(dagTekst(dag)), 0);
        QVERIFY(Oppdateringsflagg::oppdateringFerdig);
    }

    void mislukkaHentingLagrarIngenting_data() {
        QTest::addColumn<Svarmaate>("maate");
        QTest::addColumn<QString>("detalj");
        QTest::newRow("404") << Svarmaate::IkkjeFunne << "TjenarFeil";
        QTest::newRow("html") << Svarmaate::Html << "DekodingsFeil";
        QTest::newRow("tomt svar") << Svarmaate::TomtSvar << "UgyldigData";
        // The empty text means that the wording is left open for a closed connection; the test
        // then only requires that some detail is given.
        QTest::newRow("lukka kopling") << Svarmaate::LukkUtanSvar << "";
    }
    void mislukkaHentingLagrarIngenting() {
        QFETCH(Svarmaate, maate);
        QFETCH(QString, detalj);
        QVERIFY(Timeplanlager::skrivDag(Lager::gruppe(), "man", {handlaga("Handlaga")}));
        QVERIFY(Timeplanlager::settUntiskonto(Lager::standard(), konto(31, "2STA")));
        const QStringList nøklarFør = Lager::gruppe().nøklar();
        // Must come before the root is loaded, or its launch refresh would fetch and store the
        // week of class 31.
        m_tenar->setSvarmåte(Endepunkt::Timeplan, maate);
        AppKontroller rot;
        rot.lastaView();
        // The root's launch refresh runs too when a class is linked; let it finish first.
        QTRY_VERIFY(Oppdateringsflagg::oppdateringFerdig);
        Knapp knapp;
        rot.timeplanar().at(2)->setAddKnapp(&knapp);

        Fangar f;
        QVERIFY(oppdatering().oppdaterTimeplan(std::nullopt, f.fullføring()));
        QTRY_COMPARE_WITH_TIMEOUT(f.tal, 1, ventetid);
        QVERIFY(!*f.utfall);
        QCOMPARE(f.utfall->feil().kasus, Importfeil::hentingFeila);
        QVERIFY(f.utfall->feil().detalj);
        if (!detalj.isEmpty())
            QCOMPARE(*f.utfall->feil().detalj, detalj);
        // Same keys as before: a failed fetch creates no empty days either.
        QCOMPARE(Lager::gruppe().nøklar(), nøklarFør);
        QCOMPARE(fagnamn("man"), QStringList{"Handlaga"});
        QVERIFY(Oppdateringsflagg::oppdateringFerdig);
        // The link stands, so the add buttons hide even though no week came.
        QVERIFY(!knapp.property("visible").toBool());
    }

    void velKlasseLagrarKoplingaOgVeka() {
        Fangar f;
        oppdatering().velKlasse(31, QString::fromLatin1(skuleId), "Ål Vidaregåande", "2STA",
                                f.fullføring());
        // Read before the event loop runs, so the link is stored at once and does not wait for the
        // week. Ål becomes ål, so letters outside ASCII are lowered too.
        const WebUntisKonto lagra = *Timeplanlager::untiskonto(Lager::standard());
        QCOMPARE(lagra, (WebUntisKonto{QString::fromLatin1(skuleId), 31,
                                       QStringLiteral("ål vidaregåande"), QStringLiteral("2STA")}));
        QTRY_COMPARE_WITH_TIMEOUT(f.tal, 1, ventetid);
        QVERIFY(*f.utfall);
        QCOMPARE(fagnamn("man"), (QStringList{"Matematikk", "Norsk"}));
    }

    void endreKlasseUtanKoplingGjerIngenting() {
        Fangar f;
        const int før = m_tenar->talVekespurnader();
        // Changing class needs a stored link to take the school from; without one nothing is
        // written and the completion is not called.
        QVERIFY(!oppdatering().endreKlasseForWebUntis({32, "2STB", "2STB Vg2"}, std::nullopt,
                                                      f.fullføring()));
        QVERIFY(!Timeplanlager::untiskonto(Lager::standard()));
        QCOMPARE(f.tal, 0);
        QCOMPARE(m_tenar->talVekespurnader(), før);
    }

    void fjernTomVekaOgKoplinga() {
        QVERIFY(Timeplanlager::settUntiskonto(Lager::standard(), konto(31, "2STA")));
        QVERIFY(Timeplanlager::skrivDag(Lager::gruppe(), "ons", {handlaga("Importert")}));
        QVERIFY(Lager::gruppe().set(Timeplanlager::skjulteFag, QVariantList{QByteArray("x")}));
        AppKontroller rot;
        rot.lastaView();
        // The root's launch refresh runs too when a class is linked; let it finish first.
        QTRY_VERIFY(Oppdateringsflagg::oppdateringFerdig);
        // Class 31 has one Wednesday lesson, 3104, so the count is 1 after the launch refresh has
        // replaced the handmade lesson.
        QCOMPARE(rot.timeplanar().at(2)->celler().size(), 1);

        QVERIFY(oppdatering().fjernWebUntis());
        QVERIFY(!Timeplanlager::untiskonto(Lager::standard()));
        for (Dag dag : alleDagar)
            QCOMPARE(talFag(dagTekst(dag)), 0);
        // Hidden subjects are kept when the week is emptied.
        QVERIFY(Lager::gruppe().har(Timeplanlager::skjulteFag));
        QVERIFY(rot.timeplanar().at(2)->celler().isEmpty());
    }
};

// Gives the tests a QCoreApplication, whose event loop the waits and the server need. The moc
// output is included below because classes with Q_OBJECT are defined in this source file.
QTEST_GUILESS_MAIN(TstWebUntisOppdatering)
#include "tst_webuntisoppdatering.moc"
