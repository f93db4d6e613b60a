// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arkvend/SideController.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

// Writes down every operation it hears, as "namn(argument,...)".
class Lyttar : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // One entry per call in the order the calls came, so a comparison with a list checks names,
    // arguments and order together.
    QStringList hoyrt;
};

// Declares the operations with the exact types int and double. It has all three that a swipe
// sends, so its log shows the full sequence.
class TypaLyttar : public Lyttar {
    Q_OBJECT
public:
    using Lyttar::Lyttar;
public slots:
    void startaSveiping() { hoyrt << QStringLiteral("startaSveiping()"); }
    void sveipar(int mot, double progresjon) {
        hoyrt << QStringLiteral("sveipar(%1,%2)").arg(mot).arg(progresjon);
    }
    void fullforteSveiping(int til) { hoyrt << QStringLiteral("fullforteSveiping(%1)").arg(til); }
};

// Shaped like a listener written in QML: untyped parameters arrive as QVariant.
class VariantLyttar : public Lyttar {
    Q_OBJECT
public:
    using Lyttar::Lyttar;
    // Both arguments must come wrapped in QVariant; toString() then gives the same text as in
    // TypaLyttar, so one expected list serves both.
    Q_INVOKABLE void sveipar(const QVariant &mot, const QVariant &progresjon) {
        hoyrt << QStringLiteral("sveipar(%1,%2)").arg(mot.toString(), progresjon.toString());
    }
    Q_INVOKABLE void fullforteSveiping(QVariant til) {
        hoyrt << QStringLiteral("fullforteSveiping(%1)").arg(til.toString());
    }
};

// Has only some operations, one taking fewer arguments than given, and one of a type no
// argument converts to.
class DelvisLyttar : public Lyttar {
    Q_OBJECT
public:
    using Lyttar::Lyttar;
public slots:
    void fullforteSveiping() { hoyrt << QStringLiteral("fullforteSveiping()"); }
    // Has the right name but a parameter that an int cannot become, so the pager must pass over
    // it; a call would show up in the log.
    void sveipar(QObject *) { hoyrt << QStringLiteral("sveipar(QObject*)"); }
    void tillatSveiping(bool) { hoyrt << QStringLiteral("tillatSveiping"); }
};

// Writes its object name into a log shared with other listeners when a swipe starts.
class NamnLyttar : public QObject {
    Q_OBJECT
public:
    // The log is borrowed, not owned. The object name is the listener's only mark in it.
    NamnLyttar(const QString &namn, QStringList *logg, QObject *parent)
        : QObject(parent)
        , m_logg(logg) {
        setObjectName(namn);
    }
public slots:
    void startaSveiping() { *m_logg << objectName(); }

private:
    QStringList *m_logg;
};

// Drives the pager through one swipe from page 2 to page 3 (pages 400 wide).
void sveipFraSide2TilSide3(SideController &pager) {
    // The steps follow a real drag: start, movement, rest. With page 2 at 800, an offset of 1000
    // is (1000 - 800) / 400 = 0.5 of the way to page 3, and 1200 / 400 = 3 is where it stops.
    pager.scrollViewWillBeginDragging();
    pager.scrollViewDidScroll(1000);
    pager.scrollViewDidEndDecelerating(1200);
}

// Gives a pager with five pages, 400 wide, resting on page 2. With a null owner the caller must
// delete it.
SideController *lagPager(QObject *eigar) {
    auto *pager = new SideController(eigar);
    pager->setTalSider(5);
    pager->setBreidd(400);
    // Choosing a page is reported after a delay. The spy is made before setSide() and the report
    // is waited out here, so that listeners added afterwards hear just their own swipe.
    QSignalSpy meldt(pager, &SideController::fullforteSveiping);
    pager->setSide(2);
    meldt.wait();
    return pager;
}

} // namespace

class TestSideControllerDelegat : public QObject {
    Q_OBJECT

private slots:
    void lyttarar_hoyrerOperasjonaneDeiHar();
    void lyttarar_hoyrerISameRekkjefoljeSomDeiVartLagdeTil();
    void lyttarUtanForelder_levesaaLengePageren();
    void lyttarMedForelder_blirHjaaForelderen();
    void slettaLyttar_vertHoppaOver();
};

void TestSideControllerDelegat::lyttarar_hoyrerOperasjonaneDeiHar() {
    QObject eigar;
    SideController *pager = lagPager(&eigar);
    auto *typa = new TypaLyttar(&eigar);
    auto *variant = new VariantLyttar(&eigar);
    auto *delvis = new DelvisLyttar(&eigar);
    // Listeners add up: a new one does not replace those before it, and the null at the end
    // neither adds one nor clears the others.
    pager->setDelegat(typa);
    pager->setDelegat(variant);
    pager->setDelegat(delvis);
    pager->setDelegat(nullptr);

    sveipFraSide2TilSide3(*pager);

    const QStringList venta{QStringLiteral("startaSveiping()"), QStringLiteral("sveipar(3,0.5)"),
                            QStringLiteral("fullforteSveiping(3)")};
    QCOMPARE(typa->hoyrt, venta);
    // VariantLyttar has no startaSveiping(), so its log lacks the first entry and is otherwise the
    // same.
    QCOMPARE(variant->hoyrt, venta.mid(1));
    // The int argument is dropped to fit the operation without parameters, while sveipar(QObject
    // *) is not called.
    QCOMPARE(delvis->hoyrt, QStringList{QStringLiteral("fullforteSveiping()")});

    // The end of the swipe is reported twice, at once and again after a delay. The fourth entry is
    // that second report, which is why it has to be waited for.
    QTRY_COMPARE(typa->hoyrt.size(), 4);
    QCOMPARE(typa->hoyrt.last(), QStringLiteral("fullforteSveiping(3)"));
    QCOMPARE(variant->hoyrt.last(), QStringLiteral("fullforteSveiping(3)"));
    QCOMPARE(delvis->hoyrt.size(), 2);
}

void TestSideControllerDelegat::lyttarar_hoyrerISameRekkjefoljeSomDeiVartLagdeTil() {
    QObject eigar;
    SideController *pager = lagPager(&eigar);
    QStringList rekkjefolje;
    // Three listeners of one class differ in name alone, so the shared log shows the order of
    // calls and nothing else.
    for (const QString &namn : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")})
        pager->setDelegat(new NamnLyttar(namn, &rekkjefolje, &eigar));

    pager->scrollViewWillBeginDragging();

    QCOMPARE(rekkjefolje,
             (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
}

void TestSideControllerDelegat::lyttarUtanForelder_levesaaLengePageren() {
    auto *pager = lagPager(nullptr);
    // QPointer turns null when its object is deleted, which lets the test look at the listener
    // after the pager has gone.
    QPointer<TypaLyttar> lyttar = new TypaLyttar;

    pager->setDelegat(lyttar);
    // A listener without a parent is adopted by the pager and therefore deleted with it.
    QCOMPARE(lyttar->parent(), pager);
    sveipFraSide2TilSide3(*pager);
    QCOMPARE(lyttar->hoyrt.size(), 3);

    delete pager;
    QVERIFY(lyttar.isNull());
}

void TestSideControllerDelegat::lyttarMedForelder_blirHjaaForelderen() {
    QObject forelder;
    QPointer<TypaLyttar> lyttar = new TypaLyttar(&forelder);
    auto *pager = lagPager(nullptr);

    pager->setDelegat(lyttar);
    delete pager;

    // The listener already had a parent, so the pager must not take it over; deleting the pager
    // leaves both listener and parent as they were.
    QVERIFY(!lyttar.isNull());
    QCOMPARE(lyttar->parent(), &forelder);
}

void TestSideControllerDelegat::slettaLyttar_vertHoppaOver() {
    QObject eigar;
    SideController *pager = lagPager(&eigar);
    auto *sletta = new TypaLyttar(&eigar);
    auto *levande = new TypaLyttar(&eigar);
    pager->setDelegat(sletta);
    pager->setDelegat(levande);

    // The deleted listener was added first, so the pager has to get past its place to reach the
    // living one.
    delete sletta;
    sveipFraSide2TilSide3(*pager);

    QCOMPARE(levande->hoyrt.size(), 3);
}

QTEST_GUILESS_MAIN(TestSideControllerDelegat)
#include "tst_arkvend_sidecontrollerdelegat.moc"
