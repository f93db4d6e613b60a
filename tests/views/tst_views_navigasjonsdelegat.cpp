// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/NavBarKnappDelegateController.h"
#include "views/NavigasjonsDelegat.h"
#include "views/NavigationKnappSynlegheit.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// A navigation stack as its listeners see it: the two signals.
class FalskStabel : public QQuickItem {
    Q_OBJECT
signals:
    // The tests emit this by hand; `interaktiv` tells listeners whether a swipe drives the change,
    // and it ends up in the log as "ja" or "nei".
    void vilVise(QQuickItem *skjerm, bool interaktiv);
    void harVist(QQuickItem *skjerm);
};

// Writes every notification it hears into a shared log.
class Lyttar : public NavigasjonsDelegat {
    Q_OBJECT
public:
    // Keeps a reference to the log, not a copy, so lines from several listeners interleave in call
    // order and the log has to outlive each Lyttar.
    Lyttar(const QString &namn, QStringList &logg)
        : m_namn(namn)
        , m_logg(logg) {}
    void vilVise(QQuickItem *skjerm, bool interaktiv) override {
        // With the name "rot", a screen named "detalj" and an interactive change, this gives "rot
        // vilVise detalj ja". The screen is dereferenced, so it must not be null.
        m_logg.append(QStringLiteral("%1 vilVise %2 %3")
                          .arg(m_namn, skjerm->objectName(), interaktiv ? "ja" : "nei"));
    }
    void harVist(QQuickItem *skjerm) override {
        m_logg.append(QStringLiteral("%1 harVist %2").arg(m_namn, skjerm->objectName()));
    }

private:
    QString m_namn;
    QStringList &m_logg;
};

// A screen whose title and id can be read through Qt's property system, unlike the plain
// QQuickItem in `m_skjerm`, which declares neither property.
class Skjerm : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString tittel MEMBER tittel)
    Q_PROPERTY(QString restaurasjonsId MEMBER restaurasjonsId)
public:
    Skjerm(const QString &tittel, const QString &id)
        : tittel(tittel)
        , restaurasjonsId(id) {}
    QString tittel;
    QString restaurasjonsId;
};

} // namespace

// Qt Test calls `init` before every test function and again for each data row, so no row sees the
// log, stack or listener of the one before.
class TestNavigasjonsDelegat : public QObject {
    Q_OBJECT

private slots:
    // The stack has a listener of its own before any controller comes.
    void init() {
        m_logg.clear();
        // Assigning a new stack destroys the old one, and its connections go with it.
        m_stabel = std::make_unique<FalskStabel>();
        m_skjerm = std::make_unique<QQuickItem>();
        m_skjerm->setObjectName("detalj");
        m_rot = std::make_unique<Lyttar>("rot", m_logg);
        // Direct connections run in the order they were made, so connecting here, before a test
        // builds a controller, is what puts "rot" first in the expected logs.
        connect(m_stabel.get(), &FalskStabel::vilVise, m_rot.get(), &Lyttar::vilVise);
        connect(m_stabel.get(), &FalskStabel::harVist, m_rot.get(), &Lyttar::harVist);
    }

    void kontrollerenSenderIRekkjefolgjeOgToGongerTilDobbelt() {
        Lyttar a("a", m_logg);
        Lyttar b("b", m_logg);
        // Declared after its listeners, so it is destroyed before them when the test ends.
        NavBarKnappDelegateController kontroller(m_stabel.get());
        kontroller.leggTil(&a);
        kontroller.leggTil(&b);
        // The same listener is added twice on purpose: the list keeps duplicates, and `a` is
        // called once for each place it holds.
        kontroller.leggTil(&a);
        QCOMPARE(kontroller.delegatar(), QList<QObject *>({&a, &b, &a}));

        emit m_stabel->vilVise(m_skjerm.get(), true);
        emit m_stabel->harVist(m_skjerm.get());

        // Each signal gives four lines: "rot" from its own connection, then a, b, a from the
        // controller's list. All of vilVise is delivered before harVist starts, since the calls
        // are synchronous.
        QCOMPARE(m_logg,
                 QStringList({"rot vilVise detalj ja", "a vilVise detalj ja", "b vilVise detalj ja",
                              "a vilVise detalj ja", "rot harVist detalj", "a harVist detalj",
                              "b harVist detalj", "a harVist detalj"}));
    }

    void einLyttarSomForsvinnFellUt() {
        auto a = std::make_unique<Lyttar>("a", m_logg);
        Lyttar b("b", m_logg);
        NavBarKnappDelegateController kontroller(m_stabel.get());
        QSignalSpy endra(&kontroller, &NavBarKnappDelegateController::delegatarEndra);
        kontroller.leggTil(a.get());
        kontroller.leggTil(&b);
        // Null is ignored without a notification: three calls to leggTil give two
        // `delegatarEndra`.
        kontroller.leggTil(nullptr);
        QCOMPARE(endra.count(), 2);

        // The listener is destroyed while still in the list, with no call to remove it first. The
        // list must drop it, and the next signal must reach only "rot" and `b`.
        a.reset();
        emit m_stabel->vilVise(m_skjerm.get(), false);

        QCOMPARE(kontroller.delegatar(), QList<QObject *>({&b}));
        QCOMPARE(m_logg, QStringList({"rot vilVise detalj nei", "b vilVise detalj nei"}));
    }

    void toKontrollararPaaEinStabelHoyrerBeggeIRekkjefolgje() {
        Lyttar a("a", m_logg);
        Lyttar b("b", m_logg);
        NavBarKnappDelegateController fyrste(m_stabel.get());
        NavBarKnappDelegateController andre(m_stabel.get());
        // Filled in the opposite order to construction. The log still has `a` before `b`, so the
        // order between controllers follows when each was attached to the stack, not when its
        // listeners were added.
        andre.leggTil(&b);
        fyrste.leggTil(&a);
        QCOMPARE(andre.delegatar(), QList<QObject *>({&b}));

        emit m_stabel->vilVise(m_skjerm.get(), false);

        QCOMPARE(m_logg, QStringList({"rot vilVise detalj nei", "a vilVise detalj nei",
                                      "b vilVise detalj nei"}));
    }

    void einStabelPerKontroller() {
        FalskStabel annan;
        Lyttar a("a", m_logg);
        NavBarKnappDelegateController kontroller(m_stabel.get());
        kontroller.leggTil(&a);
        // A controller stays with the first stack it got; the second assignment leaves it
        // unchanged.
        kontroller.setNavBarController(&annan);
        QCOMPARE(kontroller.navBarController(), m_stabel.get());

        // Nothing is logged at all: "rot" is connected only to `m_stabel`, and the controller
        // never attached to `annan`.
        emit annan.vilVise(m_skjerm.get(), false);
        QVERIFY(m_logg.isEmpty());
    }

    void lyttaraneHoyrerVidareNaarEinKnappForsvinn_data() {
        QTest::addColumn<bool>("fyrsteForst");
        QTest::newRow("den siste fyrst") << false;
        QTest::newRow("den fyrste fyrst") << true;
    }

    // A button owns its controller: both go together, the button first.
    void lyttaraneHoyrerVidareNaarEinKnappForsvinn() {
        QFETCH(bool, fyrsteForst);
        auto a = std::make_unique<Lyttar>("a", m_logg);
        auto fyrste = std::make_unique<NavBarKnappDelegateController>(m_stabel.get());
        fyrste->leggTil(a.get());
        auto b = std::make_unique<Lyttar>("b", m_logg);
        auto andre = std::make_unique<NavBarKnappDelegateController>(m_stabel.get());
        andre->leggTil(b.get());

        // Either end of the chain can go first. The listener dies while its controller still lists
        // it, then the controller goes too, and the remaining pair must keep hearing both signals.
        if (fyrsteForst) {
            a.reset();
            fyrste.reset();
        } else {
            b.reset();
            andre.reset();
        }
        emit m_stabel->vilVise(m_skjerm.get(), false);
        emit m_stabel->harVist(m_skjerm.get());
        // With `fyrsteForst` true, the pair around "a" is gone, so "b" is the one expected after
        // "rot".
        const QString attverande = fyrsteForst ? "b" : "a";
        QCOMPARE(m_logg, QStringList({"rot vilVise detalj nei", attverande + " vilVise detalj nei",
                                      "rot harVist detalj", attverande + " harVist detalj"}));
    }

    // The button's synlegheit hears the stack through the controller.
    void synlegheitaHoyrerStabelenGjennomKontrolleren() {
        NavigationKnappSynlegheit synlegheit;
        synlegheit.setSynlegeKontrollerar({"man"});
        QSignalSpy vis(&synlegheit, &NavigationKnappSynlegheit::skalVisast);
        QSignalSpy fad(&synlegheit, &NavigationKnappSynlegheit::skalFadast);
        NavBarKnappDelegateController kontroller(m_stabel.get());
        kontroller.leggTil(&synlegheit);
        Skjerm eigen("Måndag", "man");

        // `m_skjerm` has an object name but no title or id, so it does not match "man" and a fade
        // is asked for. The harVist that follows adds no second one, which is why the count stays
        // at 1.
        emit m_stabel->vilVise(m_skjerm.get(), false);
        emit m_stabel->harVist(m_skjerm.get());
        QCOMPARE(fad.count(), 1);
        emit m_stabel->vilVise(&eigen, false);
        QCOMPARE(vis.count(), 1);
    }

    void identifikator_data() {
        QTest::addColumn<QString>("tittel");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("namn");
        // The id wins when both are set; the title is used only when the id is empty, and "--"
        // when both are.
        QTest::newRow("restaurasjonsId fyrst") << "Måndag"
                                               << "man"
                                               << "man";
        QTest::newRow("tittel utan id") << "Måndag"
                                        << ""
                                        << "Måndag";
        QTest::newRow("ingen av dei") << ""
                                      << ""
                                      << "--";
    }

    void identifikator() {
        QFETCH(QString, tittel);
        QFETCH(QString, id);
        QFETCH(QString, namn);
        Skjerm skjerm(tittel, id);
        NavigationKnappSynlegheit synlegheit;
        // Screens are turned into their identifiers here, so `synlegeKontrollerar` afterwards
        // returns names, not items.
        synlegheit.settSynlegeSkjermar({&skjerm});
        QCOMPARE(synlegheit.synlegeKontrollerar(), QStringList({namn}));
        QCOMPARE(NavigationKnappSynlegheit::identifikator(nullptr), "--");
    }

    void passarPaaIdEllerTittel_data() {
        QTest::addColumn<QString>("tittel");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("passar");
        QTest::newRow("id lista") << "Anna"
                                  << "man" << true;
        QTest::newRow("id ikkje lista, tittel lista") << "Måndag"
                                                      << "x" << true;
        QTest::newRow("ingenting lista") << "Anna"
                                         << "x" << false;
        // The list in this test contains "--", the identifier of a nameless screen, yet such a
        // screen must not match: the placeholder does not count as a name.
        QTest::newRow("utan namn") << ""
                                   << "" << false;
    }

    void passarPaaIdEllerTittel() {
        QFETCH(QString, tittel);
        QFETCH(QString, id);
        QFETCH(bool, passar);
        NavigationKnappSynlegheit synlegheit;
        // Both an id and a title are listed, because a match on either is enough: "Måndag" with
        // the id "x" passes by its title, while "Anna" with "x" fails on both.
        synlegheit.setSynlegeKontrollerar({"man", "Måndag", "--"});
        Skjerm skjerm(tittel, id);
        QCOMPARE(synlegheit.passar(&skjerm), passar);
    }

    // An empty list means no opinion, so a screen that would otherwise fail to match causes
    // neither a showing nor a fade.
    void tomListeVurderarIngenting() {
        NavigationKnappSynlegheit synlegheit;
        QSignalSpy vis(&synlegheit, &NavigationKnappSynlegheit::skalVisast);
        QSignalSpy fad(&synlegheit, &NavigationKnappSynlegheit::skalFadast);
        Skjerm skjerm("Måndag", "man");
        synlegheit.vilVise(&skjerm, false);
        QCOMPARE(vis.count() + fad.count(), 0);
    }

    void visingOgFadingFolgjerSkjermen() {
        NavigationKnappSynlegheit synlegheit;
        synlegheit.setSynlegeKontrollerar({"man"});
        QSignalSpy vis(&synlegheit, &NavigationKnappSynlegheit::skalVisast);
        QSignalSpy fad(&synlegheit, &NavigationKnappSynlegheit::skalFadast);
        Skjerm eigen("Måndag", "man");
        Skjerm annan("Detalj", "detalj");

        synlegheit.vilVise(&annan, false);
        QCOMPARE(fad.count(), 1);
        // Asking for a fade does not hide anything yet; `erSkjult` turns true only when
        // `harFadaUt` reports that the fade has finished.
        QVERIFY(!synlegheit.erSkjult());
        synlegheit.harFadaUt();
        QVERIFY(synlegheit.erSkjult());

        synlegheit.setSkalSkjule(true);
        synlegheit.vilVise(&eigen, false);
        QCOMPARE(vis.count(), 1);
        QCOMPARE(vis.at(0).at(0).toBool(), true);
        // Showing is not symmetric with fading: the hidden state is cleared at once in vilVise,
        // without waiting for a report back.
        QVERIFY(!synlegheit.erSkjult());
    }

    void avbroteSveipVurderarSkjermenDetStartaPaa_data() {
        QTest::addColumn<bool>("interaktiv");
        QTest::addColumn<bool>("avbroten");
        QTest::addColumn<int>("fadingar");
        // The swipe heads for `eigen`, which matches, so vilVise asks for no fade. Cancelling it
        // returns to `detalj`, which does not match, giving one fade. A completed swipe or a
        // change that was not interactive evaluates nothing at its end, hence 0.
        QTest::newRow("avbroten") << true << true << 1;
        QTest::newRow("fullført") << true << false << 0;
        QTest::newRow("ikkje interaktiv") << false << true << 0;
    }

    void avbroteSveipVurderarSkjermenDetStartaPaa() {
        QFETCH(bool, interaktiv);
        QFETCH(bool, avbroten);
        QFETCH(int, fadingar);
        NavigationKnappSynlegheit synlegheit;
        synlegheit.setSynlegeKontrollerar({"man"});
        QSignalSpy fad(&synlegheit, &NavigationKnappSynlegheit::skalFadast);
        Skjerm eigen("Måndag", "man");
        Skjerm detalj("Detalj", "detalj");

        synlegheit.vilVise(&eigen, interaktiv);
        synlegheit.interaksjonSlutt(avbroten, &detalj);
        QCOMPARE(fad.count(), fadingar);
        // The end of a swipe is taken once.
        synlegheit.interaksjonSlutt(avbroten, &detalj);
        // The cancelled row stays at 1 rather than reaching 2, since the first call used up the
        // pending swipe.
        QCOMPARE(fad.count(), fadingar);
    }

private:
    // Declared first so that it is destroyed last: `m_rot` holds a reference to it.
    QStringList m_logg;
    std::unique_ptr<FalskStabel> m_stabel;
    std::unique_ptr<QQuickItem> m_skjerm;
    std::unique_ptr<Lyttar> m_rot;
};

QTEST_MAIN(TestNavigasjonsDelegat)
#include "tst_views_navigasjonsdelegat.moc"
