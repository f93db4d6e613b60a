// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMiljo.h"
#include "UntisTestTenar.h"
#include "Vekesvar.h"
#include "day/TimeplanController.h"
#include "menu/Fagcellelagring.h"
#include "menu/untis/WebUntisOppdatering.h"
#include "model/Innstillingar.h"
#include "model/Lager.h"
#include "model/Tidskjelde.h"
#include "model/Timeplanlager.h"
#include "shell/Tenester.h"

#include <QTest>

#include <memory>
#include <optional>

using Endepunkt = UntisTestTenar::Endepunkt;
using Svarmaate = UntisTestTenar::Svarmåte;

namespace {

// This is the upper bound in milliseconds for the waits on a completion. The QTRY macros return as
// soon as their condition holds, so a passing case seldom comes near it.
constexpr int ventetid = 20000;
// The double quotes belong to the value. The server and the stored link are given the same text,
// since the link is compared as a whole later on.
const QByteArray skuleId = QByteArrayLiteral("\"dGVzdHNrdWxlbg==\"");

// Counts the calls of one completion and keeps the last outcome.
struct Fangar {
    // This is a count rather than a flag, so that a completion delivered twice shows up as 2.
    int tal = 0;
    // Stays empty until the completion has run, so wait for `tal` before reading it. `*f.utfall`
    // is the outcome itself, and its truth value tells success from failure, not whether it
    // arrived.
    std::optional<Importutfall> utfall;

    // The returned function holds a pointer to this object, so the object must outlive the request
    // it is handed to. It may be handed out again: the count then goes on from where it was and
    // the newer outcome replaces the older.
    WebUntisOppdatering::Fullføring fullføring() {
        return [this](const Importutfall &u) {
            ++tal;
            utfall = u;
        };
    }
};

// The server field is left out, so a link made here has no server of its own and follows the
// configured address. The school name is in lower case because that is the form in which velKlasse
// stores it.
WebUntisKonto konto(qint64 klasse, const QString &namn) {
    return {QString::fromLatin1(skuleId), klasse, QStringLiteral("testskulen"), namn};
}

// Only the subject name varies between these lessons, which is enough for fagnamn() to tell a
// lesson that was kept from one that was fetched.
FagCelleData handlaga(const QString &fagnavn) {
    return FagCelleData::ny("07:00", "07:45", "XX", "R1", fagnavn);
}

} // namespace

// The refresh, linking, class change and unlinking against a WebUntis test server, each case on
// the services of a process over a fresh XDG folder.
class TstWebUntisOppdatering : public QObject {
    Q_OBJECT
    std::unique_ptr<UntisTestTenar> m_tenar;
    // Declared before the services, so that on destruction the services go first and the
    // environment they were built over goes after them.
    std::unique_ptr<TestMiljo> m_miljø;
    // Null outside the span from init() to cleanup(). The accessors below dereference it without a
    // check, so they are for use within a case.
    std::unique_ptr<Tenester> m_tenester;

    WebUntisOppdatering &oppdatering() { return m_tenester->oppdatering(); }
    Lager &gruppe() { return m_tenester->gruppe(); }
    Lager &standard() { return m_tenester->standard(); }
    Innstillingar &innstillingar() { return m_tenester->innstillingar(); }

    // A day page over the same stores, as the window has one.
    std::unique_ptr<TimeplanController> side(const QString &dag) {
        // The page shares the stores of the services instead of having its own. A case that opens
        // it before a change can therefore check that the page follows the store without loading
        // again.
        auto side =
            std::make_unique<TimeplanController>(gruppe(), innstillingar(), m_tenester->skjulte());
        // The day is chosen before the load, so that the load reads the day that was asked for.
        side->setDag(dag);
        side->lastInn();
        return side;
    }

    // How many lessons the day has stored; -1 when it has no stored list.
    int talFag(const QString &dag) {
        // A day stored as an empty list and a day never stored are different states. After a week
        // with an empty Tuesday is saved, "tys" gives 0, while an untouched "ons" gives -1.
        const std::optional<QList<FagCelleData>> fag = Timeplanlager::lesDag(gruppe(), dag);
        return fag ? int(fag->size()) : -1;
    }

    // A day without a stored list and a day with an empty one both give an empty list here. Use
    // talFag() where the difference matters.
    QStringList fagnamn(const QString &dag) {
        QStringList namn;
        // value_or returns the list by value, so the loop keeps it alive even though the optional
        // it came from is a temporary.
        for (const FagCelleData &fag :
             Timeplanlager::lesDag(gruppe(), dag).value_or(QList<FagCelleData>{}))
            namn.append(fag.fagnavn);
        return namn;
    }

private slots:
    void initTestCase() {
        // One server serves the whole run, so its request and answer counters run on from case to
        // case. Cases that use them take the number first and compare with an offset from it.
        m_tenar = std::make_unique<UntisTestTenar>();
        QVERIFY2(m_tenar->erKlar(), qPrintable(m_tenar->feil()));
        m_tenar->leggTilSkule(QStringLiteral("Testskulen"), skuleId);
        // Classes 31 and 32 get different weeks, so the stored subjects show whose answer was
        // saved. Class 99 is given no week, and class 34 gets one in the case that needs it.
        m_tenar->setTimeplan(31, Vekesvar::veke31());
        m_tenar->setTimeplan(32, Vekesvar::veke32());
        // The clock is fixed on Wednesday 29 January 2020. The refresh takes its date from it, so
        // the request carries 20200129, and lessons dated 20200127 and 20200128 fall on Monday and
        // Tuesday of that week.
        Tidskjelde::set(QDateTime(QDate(2020, 1, 29), QTime(10, 0)));
    }

    void init() {
        // The environment has to be in place before the services are built, since they open their
        // stores in it.
        m_miljø = std::make_unique<TestMiljo>();
        m_tenester = std::make_unique<Tenester>();
        // Sends the fetches to the local test server whatever address is configured.
        // koplingaHuskarTenarenSin takes this override away again to test the configured address.
        m_tenester->untis().overstyrAdresse(m_tenar->basisadresse().toString());
        // The server outlives the case, so a failure mode set by an earlier case would otherwise
        // still be in force.
        m_tenar->setSvarmåte(Endepunkt::Timeplan, Svarmaate::Normalt);
    }

    void cleanup() {
        QVERIFY2(m_tenar->avvik().isEmpty(), qPrintable(m_tenar->avvik().join('\n')));
        // A case must wait for its fetches or cancel them. One still running here would be torn
        // down together with the services below.
        QVERIFY(!oppdatering().hentarTimeplan());
        // The services are destroyed now rather than by the next init(), which replaces the
        // environment first and would pull it away from under them.
        m_tenester.reset();
    }

    void lagringErstattarBerreDaganeIVeka_data() {
        QTest::addColumn<bool>("kopla");
        QTest::newRow("kopla") << true;
        QTest::newRow("ikkje kopla") << false;
    }
    void lagringErstattarBerreDaganeIVeka() {
        QFETCH(bool, kopla);
        // Monday is in the plan saved below and must be replaced. Friday and the list of hidden
        // lessons are not in it and must survive.
        QVERIFY(Timeplanlager::skrivDag(gruppe(), "man", {handlaga("Handlaga måndag")}));
        QVERIFY(Timeplanlager::skrivDag(gruppe(), "fre", {handlaga("Handlaga fredag")}));
        QVERIFY(gruppe().set(Timeplanlager::skjulteFag, QVariantList{QByteArray("x")}));
        // A class whose week has no periods: the root's launch refresh then stores nothing.
        if (kopla)
            QVERIFY(innstillingar().setUntiskonto(konto(99, "9X")));
        // Opened before the save, so the checks at the end show that an open page picks up the new
        // week by itself.
        const auto måndag = side("man");

        Vekeplan plan;
        plan[Dag::man] = {FagCelleData::ny("08:15", "09:00", "KN", "A101", "Matematikk")};
        // An empty day in the plan is not the same as a day left out: Tuesday is stored as an
        // empty list and gives 0 below, while Wednesday is not written at all and gives -1.
        plan[Dag::tys] = {};
        QVERIFY(Fagcellelagring::lagreFagceller(gruppe(), plan));

        QCOMPARE(fagnamn("man"), QStringList{"Matematikk"});
        QCOMPARE(talFag("tys"), 0);
        QCOMPARE(fagnamn("fre"), QStringList{"Handlaga fredag"});
        QCOMPARE(talFag("ons"), -1);
        QCOMPARE(gruppe().liste(Timeplanlager::skjulteFag)->size(), 1);
        QCOMPARE(måndag->celler().size(), 1);
        QCOMPARE(måndag->celler().first().fagnavn, QStringLiteral("Matematikk"));
        // The add button is hidden exactly when a link is stored, whatever the lessons of the day
        // came from.
        QCOMPARE(måndag->addKnappSkjult(), kopla);
    }

    void oppdateringHentarOgLagrarVeka() {
        QVERIFY(Timeplanlager::skrivDag(gruppe(), "man", {handlaga("Handlaga")}));
        QVERIFY(Timeplanlager::skrivDag(gruppe(), "fre", {handlaga("Fredag")}));
        QVERIFY(innstillingar().setUntiskonto(konto(31, "2STA")));
        Fangar f;
        // The return value says only that the request was accepted. The outcome comes later
        // through the completion, which is why the started state can be checked in between.
        QVERIFY(oppdatering().oppdaterTimeplan(std::nullopt, f.fullføring()));
        QVERIFY(oppdatering().oppdateringStarta());
        QVERIFY(!oppdatering().oppdateringFerdig());
        QTRY_COMPARE_WITH_TIMEOUT(f.tal, 1, ventetid);

        QVERIFY(*f.utfall);
        // The fetched week holds four days and Friday is not one of them, so the Friday stored
        // above is still there afterwards.
        QCOMPARE(f.utfall->verdi().size(), std::size_t(4));
        QCOMPARE(fagnamn("man"), (QStringList{"Matematikk", "Norsk"}));
        QCOMPARE(fagnamn("tor"), QStringList{"Matematikk"});
        QCOMPARE(fagnamn("fre"), QStringList{"Fredag"});
        const FagCelleData fyrste = Timeplanlager::lesDag(gruppe(), "man")->first();
        QCOMPARE(fyrste.id, std::optional<QString>("3101"));
        QCOMPARE(fyrste.timestart, QStringLiteral("08:15"));
        QCOMPARE(fyrste.lerarkode, QStringLiteral("KN"));
        QCOMPARE(fyrste.romnummer, QStringLiteral("A101"));
        QVERIFY(oppdatering().oppdateringFerdig());
        QVERIFY(!oppdatering().oppdateringStarta());

        // The week around "now" is the one asked for.
        const QByteArray kropp = m_tenar->førespurnader().last().kropp;
        // The ampersand after the date closes the field, so a longer value that merely starts with
        // 20200129 would not match.
        QVERIFY2(kropp.contains("elementId=31&date=20200129&"), kropp.constData());
    }

    void oppdateringUtanKopling() {
        Fangar f;
        // Without a link the false return is the whole answer: the completion is not called and
        // the state never leaves finished. A caller that waits for the completion has to check the
        // return value first.
        QVERIFY(!oppdatering().oppdaterTimeplan(std::nullopt, f.fullføring()));
        QVERIFY(oppdatering().oppdateringFerdig());
        QVERIFY(!oppdatering().oppdateringStarta());
        QCOMPARE(f.tal, 0);
    }

    // A second request while a fetch runs starts none of its own: it waits and ends with it.
    void andreOppdateringVentarPaaDenFyrste() {
        QVERIFY(innstillingar().setUntiskonto(konto(31, "2STA")));
        // Taken before the first request, so the total can prove that three requests led to a
        // single fetch.
        const int før = m_tenar->talVekespurnader();
        Fangar utan, med, vald;
        int vist = 0;
        std::function<void()> lukka;
        // The first function shows the overlay and is given a way to cancel, which is ignored
        // here. The second is told to close it and is given what must run once it has gone.
        // Keeping that in `lukka` lets the test decide when the overlay is gone.
        WebUntisOppdatering::Lasting lasting{[&](std::function<void()>) { ++vist; },
                                             [&](std::function<void()> etterpå) {
                                                 // A failed QVERIFY here returns from the lambda and
                                                 // not from the test, but the case is still marked as
                                                 // failed. It catches an overlay that is closed
                                                 // twice.
                                                 QVERIFY(!lukka);
                                                 lukka = std::move(etterpå);
                                             }};
        QVERIFY(oppdatering().oppdaterTimeplan(std::nullopt, utan.fullføring()));
        QVERIFY(oppdatering().hentarTimeplan());
        // Returns true although no new request is sent, because the caller will still get an
        // outcome from the running fetch.
        QVERIFY(oppdatering().oppdaterTimeplan(lasting, med.fullføring()));
        QCOMPARE(vist, 1);
        // The chosen class is the one already linked, so the running fetch answers this too.
        // Another class would need a week of its own.
        oppdatering().velKlasse(31, QString::fromLatin1(skuleId), "Testskulen", "2STA",
                                std::nullopt, vald.fullføring());

        // The two waiters without an overlay have been answered by the time the overlay is asked
        // to close. The third one is held back until `lukka` is run.
        QTRY_VERIFY_WITH_TIMEOUT(lukka, ventetid);
        QCOMPARE(utan.tal, 1);
        QCOMPARE(vald.tal, 1);
        QCOMPARE(med.tal, 0); // not before the overlay has gone
        lukka();
        QCOMPARE(med.tal, 1);
        QVERIFY(*utan.utfall && *med.utfall && *vald.utfall);
        QCOMPARE(m_tenar->talVekespurnader(), før + 1);

        // One more round trip: nothing of the first arrives twice.
        Fangar neste;
        // A waiter left in the queue after the first fetch would be called again by this one, and
        // the sum below would then be more than 3.
        QVERIFY(oppdatering().oppdaterTimeplan(std::nullopt, neste.fullføring()));
        QTRY_COMPARE_WITH_TIMEOUT(neste.tal, 1, ventetid);
        QCOMPARE(utan.tal + med.tal + vald.tal, 3);
        QCOMPARE(vist, 1);
        QCOMPARE(m_tenar->talVekespurnader(), før + 2);
    }

    // A class changed while a refresh runs is linked once its own week has come; the
    // refresh's answer for the old class never lands over it (it is dropped and the new
    // class's week fetched for everyone waiting, or it lands first).
    void klasseEndraUnderHenting() {
        QVERIFY(innstillingar().setUntiskonto(konto(31, "2STA")));
        Fangar launch, endra;
        QVERIFY(oppdatering().oppdaterTimeplan(std::nullopt, launch.fullføring()));
        // The second field is the class name that ends up in the link: "2STB", not the longer text
        // after it.
        QVERIFY(oppdatering().endreKlasseForWebUntis({32, "2STB", "2STB Vg2"}, std::nullopt,
                                                     endra.fullføring()));
        // Unlike velKlasse, which stores the link at once, a class change keeps the old link until
        // the new week has come.
        QCOMPARE(innstillingar().untiskonto()->klasse, 31);
        QTRY_COMPARE_WITH_TIMEOUT(endra.tal, 1, ventetid);
        QTRY_COMPARE_WITH_TIMEOUT(launch.tal, 1, ventetid);
        QVERIFY(*endra.utfall);
        QVERIFY(*launch.utfall);
        // Class 31 has Matematikk and Norsk on Monday, so a lone Norsk shows that the week of
        // class 32 was the last one stored.
        QCOMPARE(fagnamn("man"), QStringList{"Norsk"});
        QCOMPARE(fagnamn("fre"), QStringList{"Matematikk"});
        const WebUntisKonto no = *innstillingar().untiskonto();
        QCOMPARE(no.klasse, 32);
        QCOMPARE(no.klassenavn, QStringLiteral("2STB"));
        // The class change is given no school, so the id and the name of the school must be
        // carried over from the old link.
        QCOMPARE(no.skule, QString::fromLatin1(skuleId));
        QCOMPARE(no.skulenavn, QStringLiteral("testskulen"));
    }

    void koplingFjernaUnderHenting() {
        QVERIFY(innstillingar().setUntiskonto(konto(31, "2STA")));
        Fangar f;
        QVERIFY(oppdatering().oppdaterTimeplan(std::nullopt, f.fullføring()));
        // The link goes while the answer is still on its way. The waiter must still be told, and
        // gets an outcome saying that there is no link.
        QVERIFY(oppdatering().fjernWebUntis());
        QTRY_COMPARE_WITH_TIMEOUT(f.tal, 1, ventetid);
        QVERIFY(!*f.utfall);
        QCOMPARE(f.utfall->feil().kasus, Importfeil::ingenKopling);
        for (Dag dag : alleDagar)
            QCOMPARE(talFag(dagTekst(dag)), 0);
        QVERIFY(oppdatering().oppdateringFerdig());
    }

    void mislukkaHentingLagrarIngenting_data() {
        QTest::addColumn<Svarmaate>("maate");
        QTest::addColumn<QString>("detalj");
        QTest::newRow("404") << Svarmaate::IkkjeFunne << "tenaren svarte med ein feil";
        QTest::newRow("html") << Svarmaate::Html << "svaret frå tenaren kunne ikkje lesast";
        QTest::newRow("tomt svar") << Svarmaate::TomtSvar << "svaret frå tenaren var tomt";
        // The empty detail means that the wording is not compared. The case still requires that
        // there is some detail.
        QTest::newRow("lukka kopling") << Svarmaate::LukkUtanSvar << "";
        QTest::newRow("heng") << Svarmaate::Heng << "tenaren svarte ikkje i tide";
    }
    void mislukkaHentingLagrarIngenting() {
        QFETCH(Svarmaate, maate);
        QFETCH(QString, detalj);
        QVERIFY(Timeplanlager::skrivDag(gruppe(), "man", {handlaga("Handlaga")}));
        QVERIFY(innstillingar().setUntiskonto(konto(31, "2STA")));
        // The names of the stored keys are compared afterwards, which catches a day written where
        // there was none. The content of Monday is checked separately.
        const QStringList nøklarFør = gruppe().nøklar();
        m_tenar->setSvarmåte(Endepunkt::Timeplan, maate);
        // The short limit makes the hanging row end after 300 ms. It is set on the services of
        // this case, so the next init() starts without it.
        m_tenester->untis().setTidsgrense(std::chrono::milliseconds(300));
        const auto onsdag = side("ons");

        Fangar f;
        QVERIFY(oppdatering().oppdaterTimeplan(std::nullopt, f.fullføring()));
        QTRY_COMPARE_WITH_TIMEOUT(f.tal, 1, ventetid);
        QVERIFY(!*f.utfall);
        QCOMPARE(f.utfall->feil().kasus, Importfeil::hentingFeila);
        // Checked before the detail is dereferenced below.
        QVERIFY(f.utfall->feil().detalj);
        if (!detalj.isEmpty())
            QCOMPARE(*f.utfall->feil().detalj, detalj);
        QCOMPARE(gruppe().nøklar(), nøklarFør);
        QCOMPARE(fagnamn("man"), QStringList{"Handlaga"});
        QVERIFY(oppdatering().oppdateringFerdig());
        // The link stands, so the add buttons hide even though no week came.
        QVERIFY(onsdag->addKnappSkjult());
    }

    // A week with a day longer than a day can hold is not stored, by a refresh or a link: the
    // fetch fails with what was wrong, and the stored week and link stay. A full day is stored.
    void forLangDagVertIkkjeLagra_data() {
        QTest::addColumn<int>("timar");
        QTest::addColumn<bool>("kople");
        // 200 is the most a day can hold and must pass, while 201 is the first number that must be
        // refused. The linking path is tested only with the refused number.
        QTest::newRow("200, oppdatering") << 200 << false;
        QTest::newRow("201, oppdatering") << 201 << false;
        QTest::newRow("201, kopling") << 201 << true;
    }
    void forLangDagVertIkkjeLagra() {
        QFETCH(int, timar);
        QFETCH(bool, kople);
        // The single Tuesday lesson is valid in itself. When Monday is too long it must still not
        // be stored, which shows that the week is refused as a whole.
        QList<Vekesvar::Time> veke{{20200128, 3400, 800, 845, 61}};
        for (int i = 0; i < timar; ++i)
            veke.append({20200127, 3401 + i, 800 + i % 10, 845, 62});
        m_tenar->setTimeplan(34, Vekesvar::veke(34, veke));
        QVERIFY(Timeplanlager::skrivDag(gruppe(), "man", {handlaga("Handlaga")}));
        // A refresh fetches the linked class, so the link must already be 34. When linking, the
        // old link is to 31, so that a wrongly stored new one would show as a difference.
        QVERIFY(innstillingar().setUntiskonto(konto(kople ? 31 : 34, "2STA")));
        const std::optional<WebUntisKonto> før = innstillingar().untiskonto();

        Fangar f;
        if (kople)
            oppdatering().kopleKlasse(34, QString::fromLatin1(skuleId), "Testskulen", "2STA",
                                      std::nullopt, std::nullopt, f.fullføring());
        else
            QVERIFY(oppdatering().oppdaterTimeplan(std::nullopt, f.fullføring()));
        QTRY_COMPARE_WITH_TIMEOUT(f.tal, 1, ventetid);
        // The row with 200 lessons ends here. What follows holds for the two rows with 201, which
        // is why the message below can have that number written out.
        if (timar <= Timeplanlager::flestPerDag) {
            QVERIFY(*f.utfall);
            QCOMPARE(talFag("man"), timar);
            return;
        }
        QVERIFY(!*f.utfall);
        QCOMPARE(f.utfall->feil().kasus, Importfeil::hentingFeila);
        QCOMPARE(
            f.utfall->feil().detalj,
            std::optional<QString>("veka har 201 timar på «man», og ein dag kan ha høgst 200"));
        QCOMPARE(fagnamn("man"), QStringList{"Handlaga"});
        QCOMPARE(talFag("tys"), -1);
        QCOMPARE(innstillingar().untiskonto(), før);
    }

    // A link made with the school's own server goes there every time, whatever server is
    // configured; one made without keeps following the configured one.
    void koplingaHuskarTenarenSin() {
        // With the override in place every request would reach the test server, and the configured
        // address would never be tried.
        m_tenester->untis().overstyrAdresse({});
        // Nothing is expected to answer at this address, so a request sent there fails, while one
        // sent to the link's own server succeeds.
        QVERIFY(standard().set(Innstillingar::untisAdresseNøkkel,
                               QStringLiteral("http://127.0.0.1:1")));
        const QString tenar = m_tenar->basisadresse().toString();
        const int før = m_tenar->talVekespurnader();
        Fangar f;
        oppdatering().velKlasse(31, QString::fromLatin1(skuleId), "Testskulen", "2STA", tenar,
                                f.fullføring());
        QTRY_COMPARE_WITH_TIMEOUT(f.tal, 1, ventetid);
        QVERIFY(*f.utfall);
        QCOMPARE(innstillingar().untiskonto()->tenar, std::optional(tenar));
        // The same catcher is used for three requests in a row, so the expected count rises from 1
        // to 3 and `utfall` is that of the latest one.
        QVERIFY(oppdatering().oppdaterTimeplan(std::nullopt, f.fullføring()));
        QTRY_COMPARE_WITH_TIMEOUT(f.tal, 2, ventetid);
        QVERIFY(*f.utfall);
        QCOMPARE(m_tenar->talVekespurnader(), før + 2);

        // Replaces the link with one that has no server. The next refresh goes to the configured
        // address and fails, and the counter of the test server stays at two more than at the
        // start.
        QVERIFY(innstillingar().setUntiskonto(konto(31, "2STA")));
        QVERIFY(oppdatering().oppdaterTimeplan(std::nullopt, f.fullføring()));
        QTRY_COMPARE_WITH_TIMEOUT(f.tal, 3, ventetid);
        QVERIFY(!*f.utfall);
        QCOMPARE(f.utfall->feil().kasus, Importfeil::hentingFeila);
        QCOMPARE(m_tenar->talVekespurnader(), før + 2);
    }

    void velKlasseLagrarKoplingaOgVeka() {
        Fangar f;
        oppdatering().velKlasse(31, QString::fromLatin1(skuleId), "Ål Vidaregåande", "2STA",
                                std::nullopt, f.fullføring());
        // Read before the event loop has run, so the link must have been stored by the call itself
        // and not when the week arrives.
        const WebUntisKonto lagra = *innstillingar().untiskonto();
        // The school name is stored in lower case, also outside ASCII: "Ål" becomes "ål". The
        // server is left out here and must be empty, since none was given.
        QCOMPARE(lagra, (WebUntisKonto{QString::fromLatin1(skuleId), 31,
                                       QStringLiteral("ål vidaregåande"), QStringLiteral("2STA")}));
        QTRY_COMPARE_WITH_TIMEOUT(f.tal, 1, ventetid);
        QVERIFY(*f.utfall);
        QCOMPARE(fagnamn("man"), (QStringList{"Matematikk", "Norsk"}));
    }

    // Linking from the window stores the link only together with a week that came: a week that
    // does not come leaves the link and the week as they were, with or without an old link,
    // and so does a class change.
    void koplingUtanVekeLagrarIngenting_data() {
        QTest::addColumn<Svarmaate>("maate");
        QTest::addColumn<bool>("gamalKopling");
        QTest::addColumn<bool>("endreKlasse");
        QTest::newRow("404, ingen kopling") << Svarmaate::IkkjeFunne << false << false;
        QTest::newRow("404, gamal kopling") << Svarmaate::IkkjeFunne << true << false;
        QTest::newRow("heng, gamal kopling") << Svarmaate::Heng << true << false;
        // The class change rows need an old link. Without one the call returns false and there is
        // no outcome to wait for.
        QTest::newRow("404, endra klasse") << Svarmaate::IkkjeFunne << true << true;
        QTest::newRow("heng, endra klasse") << Svarmaate::Heng << true << true;
    }
    void koplingUtanVekeLagrarIngenting() {
        QFETCH(Svarmaate, maate);
        QFETCH(bool, gamalKopling);
        QFETCH(bool, endreKlasse);
        QVERIFY(Timeplanlager::skrivDag(gruppe(), "man", {handlaga("Handlaga")}));
        if (gamalKopling)
            QVERIFY(innstillingar().setUntiskonto(konto(31, "2STA")));
        // Taken after the optional link is stored, so it is empty in the row without a link, and
        // the comparison below then demands that there is still none.
        const std::optional<WebUntisKonto> før = innstillingar().untiskonto();
        const QStringList nøklarFør = gruppe().nøklar();
        m_tenar->setSvarmåte(Endepunkt::Timeplan, maate);
        m_tenester->untis().setTidsgrense(std::chrono::milliseconds(300));

        Fangar f;
        if (endreKlasse)
            QVERIFY(oppdatering().endreKlasseForWebUntis({32, "2STB", "2STB Vg2"}, std::nullopt,
                                                         f.fullføring()));
        else
            oppdatering().kopleKlasse(32, QString::fromLatin1(skuleId), "Testskulen", "2STB",
                                      std::nullopt, std::nullopt, f.fullføring());
        // Both ways must have started a fetch by the time they return. Otherwise the unchanged
        // store below would prove nothing.
        QVERIFY(oppdatering().hentarTimeplan());
        QTRY_COMPARE_WITH_TIMEOUT(f.tal, 1, ventetid);
        QVERIFY(!*f.utfall);
        QCOMPARE(f.utfall->feil().kasus, Importfeil::hentingFeila);
        QVERIFY(f.utfall->feil().detalj);
        QCOMPARE(innstillingar().untiskonto(), før);
        QCOMPARE(gruppe().nøklar(), nøklarFør);
        QCOMPARE(fagnamn("man"), QStringList{"Handlaga"});
    }

    // A cancelled wait ends once the overlay has gone, and the answer that comes after it is
    // not stored: not the refreshed week, not a new link. A request after the cancel does not
    // wait for the dropped fetch.
    void avbrotenVentingLagrarIkkjeDetSeineSvaret_data() {
        QTest::addColumn<QString>("kva");
        QTest::newRow("oppdatering") << "oppdatering";
        QTest::newRow("kopling") << "kopling";
        QTest::newRow("endra klasse") << "endra klasse";
    }
    void avbrotenVentingLagrarIkkjeDetSeineSvaret() {
        QFETCH(QString, kva);
        QVERIFY(Timeplanlager::skrivDag(gruppe(), "man", {handlaga("Handlaga")}));
        // The linking row starts without a link, so that a link stored by the late answer would
        // show up against an empty `før`.
        if (kva != "kopling")
            QVERIFY(innstillingar().setUntiskonto(konto(31, "2STA")));
        const std::optional<WebUntisKonto> før = innstillingar().untiskonto();
        // The answer is held back for half a second, which leaves time to cancel before it comes.
        m_tenar->setSeinking(std::chrono::milliseconds(500));
        m_tenar->setSvarmåte(Endepunkt::Timeplan, Svarmaate::Seint);
        // This counts answers sent, not requests received, so the test can tell when the delayed
        // answer has left the server.
        const int svarFør = m_tenar->talSvar();
        const int spurnaderFør = m_tenar->talVekespurnader();

        std::function<void()> avbryt;
        std::function<void()> lukka;
        WebUntisOppdatering::Lasting lasting{
            [&](std::function<void()> avbroten) { avbryt = std::move(avbroten); },
            [&](std::function<void()> etterpå) { lukka = std::move(etterpå); }};
        Fangar f;
        if (kva == "oppdatering")
            QVERIFY(oppdatering().oppdaterTimeplan(lasting, f.fullføring()));
        else if (kva == "kopling")
            oppdatering().kopleKlasse(31, QString::fromLatin1(skuleId), "Testskulen", "2STA",
                                      std::nullopt, lasting, f.fullføring());
        else
            QVERIFY(oppdatering().endreKlasseForWebUntis({32, "2STB", "2STB Vg2"}, lasting,
                                                         f.fullføring()));
        // The overlay is shown during the call itself, so the way to cancel is there without the
        // event loop having run.
        QVERIFY(avbryt);
        avbryt();
        // Cancelling lets go of the fetch at once, although the server has not answered yet. The
        // waiter is not told until the overlay is gone.
        QVERIFY(!oppdatering().hentarTimeplan());
        QVERIFY(lukka);
        QCOMPARE(f.tal, 0); // not before the overlay has gone
        lukka();
        QCOMPARE(f.tal, 1);
        QVERIFY(!*f.utfall);
        QCOMPARE(f.utfall->feil().kasus, Importfeil::avbroten);

        QTRY_VERIFY_WITH_TIMEOUT(m_tenar->talSvar() > svarFør, ventetid);
        // The server has now sent its answer, but the client may not have handled it. The event
        // loop runs a little longer, so that a wrongly stored week has time to appear.
        QTest::qWait(100);
        QCOMPARE(f.tal, 1);
        QCOMPARE(innstillingar().untiskonto(), før);
        QCOMPARE(fagnamn("man"), QStringList{"Handlaga"});

        // Only this row goes on with a plain refresh. It still has the link to class 31, whose
        // week is expected below.
        if (kva == "oppdatering") {
            m_tenar->setSvarmåte(Endepunkt::Timeplan, Svarmaate::Normalt);
            Fangar neste;
            QVERIFY(oppdatering().oppdaterTimeplan(std::nullopt, neste.fullføring()));
            QVERIFY(oppdatering().hentarTimeplan());
            QTRY_COMPARE_WITH_TIMEOUT(neste.tal, 1, ventetid);
            QVERIFY(*neste.utfall);
            // Two more than at the start: the cancelled request and this one. One more would mean
            // that the new refresh had joined the dropped fetch.
            QCOMPARE(m_tenar->talVekespurnader(), spurnaderFør + 2);
            QCOMPARE(fagnamn("man"), (QStringList{"Matematikk", "Norsk"}));
        }
    }

    void endreKlasseUtanKoplingGjerIngenting() {
        Fangar f;
        const int før = m_tenar->talVekespurnader();
        // There is no school to take the new class from, so the call is refused: no link is made,
        // no request is sent and the completion is not called.
        QVERIFY(!oppdatering().endreKlasseForWebUntis({32, "2STB", "2STB Vg2"}, std::nullopt,
                                                      f.fullføring()));
        QVERIFY(!innstillingar().untiskonto());
        QCOMPARE(f.tal, 0);
        QCOMPARE(m_tenar->talVekespurnader(), før);
    }

    void fjernTomVekaOgKoplinga() {
        QVERIFY(innstillingar().setUntiskonto(konto(31, "2STA")));
        QVERIFY(Timeplanlager::skrivDag(gruppe(), "ons", {handlaga("Importert")}));
        QVERIFY(gruppe().set(Timeplanlager::skjulteFag, QVariantList{QByteArray("x")}));
        // The page is open with one lesson before the unlinking, so the last check shows that it
        // empties without being loaded again.
        const auto onsdag = side("ons");
        QCOMPARE(onsdag->celler().size(), 1);

        QVERIFY(oppdatering().fjernWebUntis());
        QVERIFY(!innstillingar().untiskonto());
        for (Dag dag : alleDagar)
            QCOMPARE(talFag(dagTekst(dag)), 0);
        // Unlinking clears the lessons but leaves the list of hidden ones in the store.
        QVERIFY(gruppe().har(Timeplanlager::skjulteFag));
        QVERIFY(onsdag->celler().isEmpty());
    }
};

// Runs the cases on a QCoreApplication: the event loop that the network needs is there, but no
// window system is required.
QTEST_GUILESS_MAIN(TstWebUntisOppdatering)
#include "tst_webuntisoppdatering.moc"
