// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window keeps the pupil's lessons safe: the editor's menu acts on that editor's lesson
// only, what is faded out takes no input, failed saves are said and keep what was typed, a
// deletion can be undone, and the add buttons follow the WebUntis link both ways. Offscreen,
// with real mouse and key events.
#include "TestMiljo.h"
#include "Testfag.h"
#include "Vindaugstest.h"
#include "arkvend/SideController.h"
#include "day/FagKort.h"
#include "day/TimeplanController.h"
#include "edit/DetaljController.h"
#include "edit/NyttFagController.h"
#include "menu/MenyController.h"
#include "model/Innstillingar.h"
#include "model/Lager.h"
#include "model/Timeplanlager.h"
#include "shell/AppKontroller.h"
#include "shell/Tenester.h"

#include <QAccessible>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(DurmoPlugin)

namespace {

QStringList lagraNamn(const char *dag) {
    QStringList ut;
    for (const FagCelleData &f :
         Timeplanlager::lesDag(Lager(Lager::gruppeSti()), dag).value_or(QList<FagCelleData>()))
        ut.append(f.fagnavn);
    return ut;
}

// Whether the item is drawn at all: visible, no item on its way up faded to nothing, and its
// middle inside the window.
bool teikna(const QQuickItem *item) {
    for (const QQuickItem *i = item; i; i = i->parentItem()) {
        if (!i->isVisible() || i->opacity() <= 0)
            return false;
    }
    const QRectF stad = item->mapRectToScene(item->boundingRect());
    return item->window() && QRectF(QPointF(), item->window()->size()).contains(stad.center());
}

void klikk(QQuickWindow *vindauge, QQuickItem *item, QPointF stad = {-1, -1}) {
    if (stad.x() < 0)
        stad = QPointF(item->width() / 2, item->height() / 2);
    QTest::mouseClick(vindauge, Qt::LeftButton, {}, item->mapToScene(stad).toPoint());
}

// The items that are visible but faded to nothing, and yet would take a click, the keys or a
// screen reader's attention.
QStringList usynlegeMenTilgjengelege(QQuickWindow *vindauge) {
    QStringList ut;
    const auto falma = [](const QQuickItem *item) {
        if (!item->isVisible())
            return false;
        for (const QQuickItem *i = item; i; i = i->parentItem()) {
            if (i->opacity() <= 0)
                return true;
        }
        return false;
    };
    for (QQuickItem *item : alle(vindauge->contentItem(), falma)) {
        bool handsamar = false;
        bool tilgjengeleg = false;
        for (QObject *barn : item->children()) {
            if (barn->inherits("QQuickPointerHandler") && barn->property("enabled").toBool())
                handsamar = true;
            if (barn->inherits("QQuickAccessibleAttached") && !barn->property("ignored").toBool() &&
                barn->property("role").toInt() != QAccessible::NoRole)
                tilgjengeleg = true;
        }
        const bool tek = item->isEnabled() &&
                         (handsamar || item->acceptedMouseButtons() || item->activeFocusOnTab());
        if (tek || tilgjengeleg)
            ut.append(QString::fromLatin1(item->metaObject()->className()) + u' ' +
                      item->objectName() + (tek ? QStringLiteral(" tek imot") : QString()) +
                      (tilgjengeleg ? QStringLiteral(" i treet") : QString()));
    }
    return ut;
}

} // namespace

class TstVindaugstillit : public QObject {
    Q_OBJECT
    TestMiljo m_miljø;
    std::unique_ptr<Tenester> m_tenester;
    QQmlApplicationEngine *m_motor = nullptr;
    QQuickWindow *m_vindauge = nullptr;

    AppKontroller *rot() const { return m_vindauge->findChild<AppKontroller *>(); }

    void lagreVeke() {
        Lager gruppe(Lager::gruppeSti());
        QVERIFY(gruppe.skrivFleire({}, true));
        QVERIFY(Timeplanlager::skrivDag(
            gruppe, "man",
            {testfag("Matte", {.start = "08:15"}), testfag("Norsk", {.start = "09:15"})}));
        QVERIFY(Timeplanlager::skrivDag(
            gruppe, "tys",
            {testfag("Norsk", {.start = "10:15"}), testfag("Kjemi", {.start = "11:15"})}));
        Lager standard(Lager::standardSti());
        QVERIFY(standard.set(Innstillingar::harSettOppsettNøkkel, true));
        QVERIFY(standard.set(QStringLiteral("currentLanguageKey"), QStringLiteral("nn")));
        QVERIFY(standard.set(QStringLiteral("klokkePort"), 0));
    }

    // A fresh window over the stored week, its launch cover lifted.
    void opne(QSize storleik) {
        lukk();
        m_motor = new QQmlApplicationEngine;
        m_motor->addImportPath(QStringLiteral(DURMO_QML_MAPPE));
        m_motor->load(QUrl(QStringLiteral("qrc:/Durmo/shell/Main.qml")));
        QVERIFY(m_motor->rootObjects().size() == 1);
        m_vindauge = qobject_cast<QQuickWindow *>(m_motor->rootObjects().first());
        QVERIFY(m_vindauge);
        m_vindauge->resize(storleik);
        QVERIFY(QTest::qWaitFor([&] { return rot() && !rot()->coverSynleg(); }, 15000));
        QTest::qWait(300);
    }
    void lukk() {
        delete m_motor;
        m_motor = nullptr;
        m_vindauge = nullptr;
    }

    TimeplanController *dag(int i) const { return rot()->timeplanar().at(i); }

    // Shows page `side` and opens the editor of its card `fagnavn` with a click.
    QQuickItem *opneKort(int side, const QString &fagnavn) {
        QQuickItem *kort = nullptr;
        const QQuickItem *pager = finn(m_vindauge->contentItem(), [](QQuickItem *i) {
            return i->property("kontroller").value<SideController *>() != nullptr;
        });
        if (!pager)
            return nullptr;
        pager->property("kontroller").value<SideController *>()->setSide(side);
        // The pager slides to the page: the card is clicked once it has stood still for a
        // few frames.
        QPointF sist(-1, -1);
        QElapsedTimer stille;
        const bool funne = QTest::qWaitFor(
            [&] {
                const QList<QQuickItem *> treff =
                    alle(m_vindauge->contentItem(), [&](QQuickItem *i) {
                        const QVariant k = i->property("kort");
                        return teikna(i) &&
                               i->property("modell").value<QObject *>() == dag(side)->rader() &&
                               k.isValid() &&
                               i->property("kort").value<FagKort>().fagnavn() == fagnavn;
                    });
                kort = treff.value(0);
                const QPointF stad = kort ? kort->mapToScene(QPointF()) : QPointF(-1, -1);
                if (!kort || stad != sist)
                    stille.start();
                sist = stad;
                return kort && stille.elapsed() >= 150;
            },
            5000);
        if (!funne)
            return nullptr;
        klikk(m_vindauge, kort);
        QQuickItem *detalj = nullptr;
        if (!QTest::qWaitFor([&] { return (detalj = synlegDetalj()) != nullptr; }, 5000))
            return nullptr;
        QTest::qWait(400);
        return detalj;
    }

    QQuickItem *synlegDetalj() const {
        return alle(m_vindauge->contentItem(),
                    [](QQuickItem *i) {
                        return teikna(i) && i->property("erDagsside").isValid() &&
                               i->property("kontroller").value<DetaljController *>();
                    })
            .value(0);
    }

    QList<QQuickItem *> synlege(const QString &namn) const {
        return alle(m_vindauge->contentItem(),
                    [&](QQuickItem *i) { return i->objectName() == namn && teikna(i); });
    }

    // The visible item whose text is `tekst`.
    QQuickItem *tekst(const QString &tekst) const {
        return alle(m_vindauge->contentItem(),
                    [&](QQuickItem *i) {
                        return teikna(i) && i->property("text").toString() == tekst;
                    })
            .value(0);
    }

private slots:
    void initTestCase() {
        lagreVeke();
        m_tenester = std::make_unique<Tenester>();
        m_tenester->registrerForQml();
    }
    void init() { lagreVeke(); }
    void cleanup() { lukk(); }

    // Monday's "Norsk", Esc, Tuesday's "Norsk": one ⋮, and its delete takes Tuesday's lesson
    // and closes that editor.
    void eittMenyvalPerRedigering_data() { storleikar(); }
    void eittMenyvalPerRedigering() {
        QFETCH(QSize, storleik);
        opne(storleik);
        QVERIFY(opneKort(0, "Norsk"));
        QTest::keyClick(m_vindauge, Qt::Key_Escape);
        QTRY_VERIFY(!synlegDetalj());
        QVERIFY(opneKort(1, "Norsk"));
        // The bar button fades in with its editor.
        QTRY_COMPARE(synlege("detaljMenyKnapp").size(), 1);
        const QList<QQuickItem *> menyknappar = synlege("detaljMenyKnapp");
        lagreBilete(m_vindauge,
                    QStringLiteral("durmo-detalj-") + QString::fromUtf8(QTest::currentDataTag()));
        QCOMPARE(menyknappar.size(), 1);
        klikk(m_vindauge, menyknappar.first());
        QQuickItem *fjern = nullptr;
        QTRY_VERIFY((fjern = tekst(QStringLiteral("Fjern “Norsk”"))));
        QTest::qWait(400);
        klikk(m_vindauge, fjern);
        QTRY_COMPARE(lagraNamn("tys"), QStringList{"Kjemi"});
        QCOMPARE(lagraNamn("man"), (QStringList{"Matte", "Norsk"}));
        QTRY_VERIFY(!synlegDetalj());
        QTRY_COMPARE(synlege("detaljMenyKnapp").size(), 0);
    }

    // A renamed lesson keeps its ⋮ after a trip to the reminder screen and back.
    void menyvaletOverleverNyttNamn() {
        opne(QSize(1366, 768));
        QQuickItem *detalj = opneKort(0, "Matte");
        QVERIFY(detalj);
        QTest::keyClick(m_vindauge, Qt::Key_A, Qt::ControlModifier);
        skriv(m_vindauge, "Fysikk");
        QTest::keyClick(m_vindauge, Qt::Key_Tab);
        QTRY_COMPARE(lagraNamn("man"), (QStringList{"Fysikk", "Norsk"}));
        QVERIFY(QMetaObject::invokeMethod(detalj, "faaPaaminning"));
        QTRY_COMPARE(synlege("detaljMenyKnapp").size(), 0);
        QTest::qWait(400);
        QTest::keyClick(m_vindauge, Qt::Key_Escape);
        QTRY_COMPARE(synlege("detaljMenyKnapp").size(), 1);
    }

    // Over the pager the menu button has faded out: a click where it stands (on the back
    // link) goes back, and nothing faded out takes input or is read out anywhere.
    void falmaTekIkkjeImot() {
        opne(QSize(1366, 768));
        QCOMPARE(usynlegeMenTilgjengelege(m_vindauge), QStringList());
        QVERIFY(opneKort(0, "Matte"));
        QTest::qWait(400);
        QCOMPARE(usynlegeMenTilgjengelege(m_vindauge), QStringList());
        QTest::mouseClick(m_vindauge, Qt::LeftButton, {}, QPoint(14, 20));
        QTRY_VERIFY(!synlegDetalj());
        QTest::qWait(500);
        QVERIFY(!finn(m_vindauge->contentItem(), [](QQuickItem *i) {
            return teikna(i) && i->property("kontroller").value<MenyController *>();
        }));
    }

    // With a folder where the store file must go, adding a lesson says "Oisann," and the form
    // stays open with what was typed; the page shows what the store holds.
    void mislukkaLagringHeldSkjemaet() {
        opne(QSize(1366, 768));
        const QString fil = Lager::gruppeSti();
        QVERIFY(QFile::rename(fil, fil + ".borte"));
        QVERIFY(QDir().mkdir(fil));
        dag(0)->trykktePaAdd();
        NyttFagController *skjema = nullptr;
        QTRY_VERIFY((skjema = m_vindauge->findChild<NyttFagController *>()) ||
                    (skjema = finnSkjema()));
        QTest::qWait(400);
        skriv(m_vindauge, "1200");
        QTest::keyClick(m_vindauge, Qt::Key_Tab);
        skriv(m_vindauge, "1245");
        QTest::keyClick(m_vindauge, Qt::Key_Tab);
        skriv(m_vindauge, "Kjemi");
        QQuickItem *leggTil = tekst(QStringLiteral("Legg til"));
        QVERIFY(leggTil);
        klikk(m_vindauge, leggTil);
        QTRY_VERIFY(tekst(QStringLiteral("Oisann,")));
        QCOMPARE(skjema->property("fagnavnInput").toString(), QStringLiteral("Kjemi"));
        QTest::qWait(400);
        QVERIFY(tekst(QStringLiteral("Legg til")));
        QStringList vist;
        for (const FagCelleData &f : dag(0)->celler())
            vist.append(f.fagnavn);
        QCOMPARE(vist, (QStringList{"Matte", "Norsk"}));
        QVERIFY(QDir().rmdir(fil));
        QVERIFY(QFile::rename(fil + ".borte", fil));
        QCOMPARE(lagraNamn("man"), (QStringList{"Matte", "Norsk"}));
    }

    // A delete from the editor's menu shows "«Norsk» er fjerna"; "Angre" puts it back in its
    // place.
    void fjerningKanAngrast() {
        opne(QSize(430, 900));
        QVERIFY(opneKort(0, "Matte"));
        QVERIFY(QMetaObject::invokeMethod(synlegDetalj()->property("kontroller").value<QObject *>(),
                                          "slettFag"));
        QTRY_VERIFY(!synlegDetalj());
        QCOMPARE(lagraNamn("man"), QStringList{"Norsk"});
        QTRY_VERIFY(tekst(QStringLiteral("«Matte» er fjerna")));
        QQuickItem *angre = nullptr;
        QTRY_VERIFY((angre = tekst(QStringLiteral("Angre"))));
        lagreBilete(m_vindauge, QStringLiteral("durmo-angre"));
        klikk(m_vindauge, angre);
        QTRY_COMPARE(lagraNamn("man"), (QStringList{"Matte", "Norsk"}));
        QTRY_VERIFY(!tekst(QStringLiteral("Angre")));
    }

    // Removing the WebUntis link while the window is open brings every add button back.
    void addKnappaneFylgjerKoplinga() {
        Lager standard(Lager::standardSti());
        QVERIFY(Innstillingar(standard).setUntiskonto(WebUntisKonto{"s", 1, "skule", "1A"}));
        opne(QSize(1366, 768));
        const auto addKnappar = [&] {
            return alle(m_vindauge->contentItem(),
                        [](QQuickItem *i) {
                            return teikna(i) &&
                                   i->property("icon").toString() == "round_add_black_48pt";
                        })
                .size();
        };
        QCOMPARE(addKnappar(), 0);
        QVERIFY(m_tenester->innstillingar().fjernUntiskonto());
        QTRY_COMPARE(addKnappar(), 5);
        QVERIFY(m_tenester->innstillingar().setUntiskonto(WebUntisKonto{"s", 1, "skule", "1A"}));
        QTRY_COMPARE(addKnappar(), 0);
        QVERIFY(m_tenester->innstillingar().fjernUntiskonto());
    }

private:
    static void storleikar() {
        QTest::addColumn<QSize>("storleik");
        QTest::newRow("regular") << QSize(1366, 768);
        QTest::newRow("kompakt") << QSize(430, 900);
    }

    NyttFagController *finnSkjema() const {
        QQuickItem *item = finn(m_vindauge->contentItem(), [](QQuickItem *i) {
            return i->property("kontroller").value<NyttFagController *>() != nullptr;
        });
        return item ? item->property("kontroller").value<NyttFagController *>() : nullptr;
    }
};

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TstVindaugstillit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_vindaugstillit.moc"
