// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMiljo.h"
#include "Testfag.h"
#include "Vindaugstest.h"
#include "brakvel/ModalActionsheetKontroller.h"
#include "day/TimeplanController.h"
#include "edit/DetaljController.h"
#include "model/Innstillingar.h"
#include "model/Lager.h"
#include "model/SkjulteFagMirror.h"
#include "model/Timeplanlager.h"
#include "model/WebUntisKonto.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <QtQml/qqmlextensionplugin.h>

// The QML text below imports Durmo. Naming the plugin class here makes the linker keep it when the
// module is linked statically; otherwise that import would not find its types.
Q_IMPORT_QML_PLUGIN(DurmoPlugin)

namespace {

// The editor page alone in a window, over the given controller.
const QByteArray vindaugeQml = R"(
import QtQuick
import Durmo
Window {
    id: vindauge
    required property DetaljController kontroller
    width: 430
    height: 800
    DetaljSide {
        anchors.fill: parent
        focus: true
        kontroller: vindauge.kontroller
    }
}
)";

// The editor on top of a navigation stack, with its menu button in the stack's bar, and the
// layer where the menu's action sheet shows: as the window shows them.
const QByteArray stabelQml = R"(
import QtQuick
import Durmo
Window {
    id: vindauge
    required property DetaljController kontroller
    width: 430
    height: 800
    NavigasjonsStabel {
        id: stabel
        anchors.fill: parent
        focus: true
        rot: Item {}
    }
    Presentasjonar {
        id: lag
        anchors.fill: parent
        Component.onCompleted: Plattform.presentasjonar = lag
    }
    DetaljSide {
        id: detalj
        kontroller: vindauge.kontroller
    }
    Component.onCompleted: {
        stabel.push(detalj, false)
        detalj.forceActiveFocus()
    }
}
)";

// A card's context menu over a card, with the preview of the card's editor.
const QByteArray kortmenyQml = R"(
import QtQuick
import QtQuick.Controls
import Durmo
Window {
    id: vindauge
    required property DetaljController kontroller
    property alias meny: meny
    width: 430
    height: 800
    Item { id: celle; x: 16; y: 100; width: 398; height: 100 }
    Component {
        id: detalj
        DetaljSide { kontroller: vindauge.kontroller }
    }
    KortMeny {
        id: meny
        detalj: detalj.createObject(null)
        celle: celle
        parent: Overlay.overlay
    }
    Component.onCompleted: meny.open()
}
)";

// The node under `node` (itself included) with `rolle` and `namn`, or null.
QAccessibleInterface *finnNode(QAccessibleInterface *node, QAccessible::Role rolle,
                               const QString &namn) {
    if (!node)
        return nullptr;
    if (node->role() == rolle && node->text(QAccessible::Name) == namn)
        return node;
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface *funne = finnNode(node->child(i), rolle, namn))
            return funne;
    }
    return nullptr;
}

// What a screen reader reads under `node`: "role: name" of every node on screen but the
// dialogs that hold them.
void lesSynlege(QAccessibleInterface *node, QStringList &ut) {
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface *barn = node->child(i);
        if (!barn || barn->state().invisible)
            continue;
        if (barn->role() != QAccessible::Dialog)
            ut.append(
                QStringLiteral("%1: %2").arg(barn->role()).arg(barn->text(QAccessible::Name)));
        lesSynlege(barn, ut);
    }
}

// Reduces a day to its names in list order, so one comparison covers which lessons are there and
// where they stand.
QStringList namn(const QList<FagCelleData> &liste) {
    QStringList ut;
    for (const FagCelleData &f : liste)
        ut.append(f.fagnavn);
    return ut;
}

// Two day pages over one pair of stores, and an editor wired to a page as the day page does.
struct Oppsett {
    explicit Oppsett(const QString &mappe)
        : gruppe(mappe + "/gruppe.ini")
        , standard(mappe + "/standard.ini")
        , innstillingar(standard)
        , skjulte(gruppe)
        , man(gruppe, innstillingar, skjulte)
        , tys(gruppe, innstillingar, skjulte) {
        man.setDag(QStringLiteral("man"));
        tys.setDag(QStringLiteral("tys"));
        motor.addImportPath(QStringLiteral(DURMO_QML_MAPPE));
    }
    void lagre(TimeplanController &dag, const QList<FagCelleData> &fag) {
        QVERIFY(Timeplanlager::skrivDag(gruppe, dag.dag(), fag));
        dag.oppdaterTittel();
    }
    QList<FagCelleData> lagra(const QString &dag) const {
        return Timeplanlager::lesDag(Lager(gruppe.filsti()), dag).value_or(QList<FagCelleData>());
    }
    // An editor for the shown lesson `indeks` of `dag`, as a tap on its card opens it and
    // wired as the page wires it: a change the store did not keep is answered, a menu entry
    // carried out closes the editor.
    std::unique_ptr<DetaljController> opne(TimeplanController &dag, int indeks) {
        auto detalj = std::make_unique<DetaljController>();
        const FagCelleData &f = dag.celler().at(indeks);
        detalj->setCelledata(f);
        detalj->setProperty("skjult", skjulte.erSkjult(f));
        detalj->setProperty("harUntiskonto", dag.harUntiskonto());
        DetaljController *d = detalj.get();
        QObject::connect(d, &DetaljController::fagEndra, &dag,
                         [d, &dag](const FagCelleData &gammal, const FagCelleData &ny) {
                             if (!dag.endreFag(gammal, ny))
                                 d->endringFeila(gammal);
                         });
        QObject::connect(d, &DetaljController::fjernFag, &dag, [d, &dag](const FagCelleData &f) {
            if (dag.fjernFag(f))
                emit d->lukk();
        });
        QObject::connect(d, &DetaljController::vekslaSkjult, &dag,
                         [d, &dag](const FagCelleData &f) {
                             if (dag.vekslaSkjult(f))
                                 emit d->lukk();
                         });
        return detalj;
    }
    // A window made from `qml` over the editor `detalj`.
    std::unique_ptr<QQuickWindow> vis(const QByteArray &qml, DetaljController &detalj) {
        return opneVindauge(motor, qml, {{"kontroller", QVariant::fromValue(&detalj)}});
    }
    Lager gruppe;
    Lager standard;
    Innstillingar innstillingar;
    SkjulteFagMirror skjulte;
    TimeplanController man;
    TimeplanController tys;
    QQmlEngine motor;
};

} // namespace

class TstDetalj : public QObject {
    Q_OBJECT
    TestMiljo m_miljø;

private slots:
    // A six-character room number is edited as department, floor and room; any other in one
    // field. `endring` is put into the field named by `felt` before saving.
    void romnummer_data() {
        QTest::addColumn<QString>("rom");
        QTest::addColumn<bool>("delt");
        QTest::addColumn<QStringList>("felta");
        QTest::addColumn<QString>("felt");
        QTest::addColumn<QString>("endring");
        QTest::addColumn<QString>("lagra");
        QTest::newRow("seks teikn, ny etasje")
            << "BY2105" << true << QStringList{"BY", "2", "105"} << "etasjeField"
            << "3"
            << "BY3105";
        QTest::newRow("seks teikn, tom avdeling")
            << "BY2105" << true << QStringList{"BY", "2", "105"} << "avdelingField"
            << ""
            << "2105";
        QTest::newRow("tre teikn")
            << "A12" << false << QStringList{"A12", "", ""} << "avdelingField"
            << "B7"
            << "B7";
        QTest::newRow("sju teikn")
            << "BY21050" << false << QStringList{"BY21050", "", ""} << "avdelingField"
            << "BY21051"
            << "BY21051";
        QTest::newRow("tomt") << "" << false << QStringList{"", "", ""} << "avdelingField"
                              << "Aula"
                              << "Aula";
    }
    void romnummer() {
        QFETCH(QString, rom);
        QFETCH(bool, delt);
        QFETCH(QStringList, felta);
        QFETCH(QString, felt);
        QFETCH(QString, endring);
        QFETCH(QString, lagra);
        Oppsett o(m_miljø.nyMappe());
        o.lagre(o.man, {testfag("Norsk", {.rom = rom, .id = "1"})});
        auto detalj = o.opne(o.man, 0);
        QCOMPARE(detalj->delaRomnummer(), delt);
        QCOMPARE((QStringList{detalj->property("avdelingField").toString(),
                              detalj->property("etasjeField").toString(),
                              detalj->property("romField").toString()}),
                 felta);
        detalj->setProperty(felt.toUtf8(), endring);
        detalj->lagreFagCelle();
        QCOMPARE(o.lagra("man").at(0).romnummer, lagra);
    }

    // Renaming and then changing the start changes one and the same lesson in its place;
    // a teacher's name shown in the field is stored as the code.
    void lagrarSameFagetEtterNyttNamn() {
        Oppsett o(m_miljø.nyMappe());
        FagCelleData kjemi = testfag("Kjemi", {.start = "09:00", .id = "2"});
        kjemi.lerarnavn = "Kari Nordmann";
        o.lagre(o.man, {testfag("Norsk", {.id = "1"}), kjemi,
                        testfag("Tysk", {.start = "11:00", .id = "3"})});
        auto detalj = o.opne(o.man, 1);
        QCOMPARE(detalj->property("lerarField").toString(), "Kari Nordmann");
        QSignalSpy tittel(detalj.get(), &DetaljController::celledataEndra);

        detalj->setProperty("fagnavnField", "Fysikk");
        detalj->lagreFagCelle();
        QCOMPARE(detalj->tittel(), "Fysikk");
        detalj->startField()->setTekst("10:15");
        detalj->lagreFagCelle();

        const QList<FagCelleData> lagra = o.lagra("man");
        QCOMPARE(namn(lagra), (QStringList{"Norsk", "Fysikk", "Tysk"}));
        QCOMPARE(lagra.at(1).timestart, "10:15");
        QCOMPARE(lagra.at(1).lerarkode, "Kari Nordmann");
        QCOMPARE(lagra.at(1).lerarnavn, "Kari Nordmann");
        QCOMPARE(namn(o.man.celler()), (QStringList{"Norsk", "Fysikk", "Tysk"}));
        QCOMPARE(tittel.count(), 2);
    }

    // A time field keeps the lesson's time unless editing ends on a whole time that leaves
    // the end after the start; the field then shows the kept time again.
    void tidHeldSegHeil_data() {
        QTest::addColumn<QString>("felt");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("slutt");
        QTest::newRow("ny start") << "startField"
                                  << "08:45"
                                  << "08:45"
                                  << "09:00";
        QTest::newRow("ny slutt") << "sluttField"
                                  << "10:30"
                                  << "08:00"
                                  << "10:30";
        QTest::newRow("halv start") << "startField"
                                    << "12:"
                                    << "08:00"
                                    << "09:00";
        QTest::newRow("tom start") << "startField"
                                   << ""
                                   << "08:00"
                                   << "09:00";
        QTest::newRow("halv slutt") << "sluttField"
                                    << "1"
                                    << "08:00"
                                    << "09:00";
        QTest::newRow("start etter slutt") << "startField"
                                           << "09:30"
                                           << "08:00"
                                           << "09:00";
        QTest::newRow("slutt lik start") << "sluttField"
                                         << "08:00"
                                         << "08:00"
                                         << "09:00";
        QTest::newRow("slutt før start") << "sluttField"
                                         << "07:59"
                                         << "08:00"
                                         << "09:00";
    }
    void tidHeldSegHeil() {
        QFETCH(QString, felt);
        QFETCH(QString, tekst);
        QFETCH(QString, start);
        QFETCH(QString, slutt);
        Oppsett o(m_miljø.nyMappe());
        FagCelleData norsk = testfag("Norsk", {.id = "1"});
        norsk.timeslutt = "09:00";
        o.lagre(o.man, {norsk});
        auto detalj = o.opne(o.man, 0);
        detalj->property(felt.toUtf8()).value<TextFelt *>()->setTekst(tekst);
        detalj->lagreFagCelle();
        const FagCelleData lagra = o.lagra("man").at(0);
        QCOMPARE((QStringList{lagra.timestart, lagra.timeslutt}), (QStringList{start, slutt}));
        QCOMPARE((QStringList{detalj->startField()->tekst(), detalj->sluttField()->tekst()}),
                 (QStringList{start, slutt}));
        QCOMPARE(detalj->celledata().timestart, start);
    }

    // In the page: a start left half-typed shows the lesson's start again when Tab leaves it,
    // and a whole one is kept.
    void tidsfeltetViserTidaIgjen() {
        Oppsett o(m_miljø.nyMappe());
        FagCelleData norsk = testfag("Norsk", {.id = "1"});
        norsk.timeslutt = "09:00";
        o.lagre(o.man, {norsk});
        auto detalj = o.opne(o.man, 0);
        const auto vindauge = o.vis(vindaugeQml, *detalj);
        QVERIFY(vindauge);
        QQuickItem *start = finn(vindauge->contentItem(), [&](QQuickItem *i) {
            return i->property("tilstand").value<TextFelt *>() == detalj->startField();
        });
        QVERIFY(start);
        QTRY_VERIFY(vindauge->activeFocusItem());
        QTest::keyClick(vindauge.get(), Qt::Key_Tab);
        QCOMPARE(vindauge->activeFocusItem(), start);

        QTest::keyClick(vindauge.get(), Qt::Key_A, Qt::ControlModifier);
        skriv(vindauge.get(), "12");
        QCOMPARE(start->property("text").toString(), "12:");
        QTest::keyClick(vindauge.get(), Qt::Key_Tab);
        QCOMPARE(start->property("text").toString(), "08:00");
        QCOMPARE(o.lagra("man").at(0).timestart, "08:00");

        QTest::keyClick(vindauge.get(), Qt::Key_Backtab);
        QTest::keyClick(vindauge.get(), Qt::Key_A, Qt::ControlModifier);
        skriv(vindauge.get(), "845");
        QTest::keyClick(vindauge.get(), Qt::Key_Tab);
        QCOMPARE(start->property("text").toString(), "08:45");
        QCOMPARE(o.lagra("man").at(0).timestart, "08:45");
    }

    // Tab walks the fields, the reminder button and the menu button in the bar, and comes
    // back round; Backtab from the subject goes to the menu button. The button is named after
    // the lesson and shows that it has the keys.
    void menyknappenIFokusrekkja() {
        Oppsett o(m_miljø.nyMappe());
        o.lagre(o.man, {testfag("Norsk", {.slutt = "09:00", .rom = "A12", .id = "1"})});
        auto detalj = o.opne(o.man, 0);
        const auto vindauge = o.vis(stabelQml, *detalj);
        QVERIFY(vindauge);
        QQuickItem *knapp = finn(vindauge->contentItem(), [](QQuickItem *i) {
            return i->objectName() == QLatin1String("detaljMenyKnapp");
        });
        QVERIFY(knapp);
        QQuickItem *flate = knapp->childItems().value(0);
        QVERIFY(flate);
        QAccessibleInterface *lesar = QAccessible::queryAccessibleInterface(flate);
        QVERIFY(lesar);
        QCOMPARE(lesar->text(QAccessible::Name), QStringLiteral("Fleire val for «Norsk»"));
        QCOMPARE(lesar->role(), QAccessible::Button);

        QTRY_VERIFY(vindauge->activeFocusItem());
        QQuickItem *fagnavn = vindauge->activeFocusItem();
        QCOMPARE(fagnavn->property("text").toString(), QStringLiteral("Norsk"));
        QStringList rekkje;
        for (int i = 0; i < 8 && (i == 0 || vindauge->activeFocusItem() != fagnavn); ++i) {
            QTest::keyClick(vindauge.get(), Qt::Key_Tab);
            QQuickItem *fokus = vindauge->activeFocusItem();
            rekkje.append(fokus == flate ? QStringLiteral("⋮")
                                         : fokus->property("text").toString());
        }
        QCOMPARE(rekkje,
                 (QStringList{"08:00", "09:00", "A12", "KN", "Få påminning", "⋮", "Norsk"}));
        QTest::keyClick(vindauge.get(), Qt::Key_Backtab);
        QCOMPARE(vindauge->activeFocusItem(), flate);
        QVERIFY(flate->property("visualFocus").toBool());
        QTest::keyClick(vindauge.get(), Qt::Key_Backtab);
        QCOMPARE(vindauge->activeFocusItem()->property("text").toString(), "Få påminning");
    }

    // The menu opens from the keyboard: the Menu key or Shift+F10 in any field, Enter or
    // Space on the menu button. Its first row has the keys, and Esc gives them back.
    void menyenOpnarFraTastaturet_data() {
        QTest::addColumn<int>("tabar");
        QTest::addColumn<int>("tast");
        QTest::addColumn<int>("modifikator");
        QTest::newRow("Menu i fagnamnet") << 0 << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("Shift+F10 i fagnamnet") << 0 << int(Qt::Key_F10) << int(Qt::ShiftModifier);
        QTest::newRow("Shift+F10 i læraren") << 4 << int(Qt::Key_F10) << int(Qt::ShiftModifier);
        QTest::newRow("Menu på påminningsknappen") << 5 << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("Enter på menyknappen") << 6 << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("mellomrom på menyknappen") << 6 << int(Qt::Key_Space) << int(Qt::NoModifier);
        QTest::newRow("Menu på menyknappen") << 6 << int(Qt::Key_Menu) << int(Qt::NoModifier);
    }
    void menyenOpnarFraTastaturet() {
        QFETCH(int, tabar);
        QFETCH(int, tast);
        QFETCH(int, modifikator);
        Oppsett o(m_miljø.nyMappe());
        o.lagre(o.man, {testfag("Norsk", {.slutt = "09:00", .rom = "A12", .id = "1"})});
        auto detalj = o.opne(o.man, 0);
        const auto vindauge = o.vis(stabelQml, *detalj);
        QVERIFY(vindauge);
        QTRY_VERIFY(vindauge->activeFocusItem());
        for (int i = 0; i < tabar; ++i)
            QTest::keyClick(vindauge.get(), Qt::Key_Tab);
        QQuickItem *fokus = vindauge->activeFocusItem();
        const QString tekst = fokus->property("text").toString();

        QTest::keyClick(vindauge.get(), Qt::Key(tast), Qt::KeyboardModifiers(modifikator));
        auto synleg = [&](const char *namn) {
            return finn(vindauge->contentItem(), [&](QQuickItem *i) {
                return i->objectName() == QLatin1String(namn) && i->isVisible();
            });
        };
        QTRY_VERIFY(synleg("modalView"));
        QTRY_COMPARE(vindauge->activeFocusItem()->property("text").toString(), "Fjern “Norsk”");
        QCOMPARE(fokus->property("text").toString(), tekst);

        QTest::keyClick(vindauge.get(), Qt::Key_Escape);
        QTRY_VERIFY(!synleg("modalView"));
        QTRY_COMPARE(vindauge->activeFocusItem(), fokus);
        QCOMPARE(namn(o.lagra("man")), QStringList{"Norsk"});
    }

    // A card's context menu reads as its preview and its rows (the dialog and its name are read
    // over AT-SPI, in tilgjenge_meny.py). The preview is one button that reads the lesson, not
    // the editor's fields, and has the keys; the editor is still drawn.
    void kortmenyenForSkjermlesar() {
        Oppsett o(m_miljø.nyMappe());
        o.lagre(o.man, {testfag("Norsk", {.slutt = "09:00", .rom = "A12", .id = "1"})});
        auto detalj = o.opne(o.man, 0);
        const auto vindauge = o.vis(kortmenyQml, *detalj);
        QVERIFY(vindauge);
        QObject *meny = vindauge->property("meny").value<QObject *>();
        QTRY_VERIFY(meny->property("opened").toBool());

        QAccessibleInterface *rot = QAccessible::queryAccessibleInterface(vindauge.get());
        QStringList lese;
        lesSynlege(rot, lese);
        const auto knapp = [](const char *namn) {
            return QStringLiteral("%1: %2").arg(QAccessible::Button).arg(QString::fromUtf8(namn));
        };
        QCOMPARE(lese, (QStringList{knapp("Opne Norsk"), knapp("Fjern “Norsk”"),
                                    knapp("Skjul “Norsk”")}));
        QAccessibleInterface *opne =
            finnNode(rot, QAccessible::Button, QStringLiteral("Opne Norsk"));
        QCOMPARE(opne->text(QAccessible::Description), "08:00 - 09:00, lærar KN, rom A12");
        QTRY_VERIFY(opne->state().focused);
        QVERIFY(!vindauge->activeFocusItem()->inherits("QQuickTextInput"));

        QQuickItem *bilete = finn(vindauge->contentItem(), [](QQuickItem *i) {
            return i->objectName() == QLatin1String("forhandsbilete");
        });
        QVERIFY(bilete);
        const QRectF flate = bilete->mapRectToScene(bilete->boundingRect());
        QSet<QRgb> fargar;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const QImage bilde = vindauge->grabWindow().copy(flate.toRect());
                fargar.clear();
                for (int y = 0; y < bilde.height(); y += 2)
                    for (int x = 0; x < bilde.width(); x += 2)
                        fargar.insert(bilde.pixel(x, y));
                return fargar.size() > 20;
            }(),
            5000);
        lagreBilete(vindauge.get(), QStringLiteral("kortmeny"));
    }

    // Another writer took the lesson away while the editor was open: saving leaves the day's
    // list alone and the editor keeps its own copy.
    void fagSomErBorteVertIkkjeLagra() {
        Oppsett o(m_miljø.nyMappe());
        o.lagre(o.man,
                {testfag("Norsk", {.id = "1"}), testfag("Kjemi", {.start = "09:00", .id = "2"})});
        auto detalj = o.opne(o.man, 0);
        o.lagre(o.man, {testfag("Kjemi", {.start = "09:00", .id = "2"})});
        detalj->setProperty("fagnavnField", "Nynorsk");
        detalj->lagreFagCelle();
        QCOMPARE(namn(o.lagra("man")), QStringList{"Kjemi"});
        QCOMPARE(detalj->celledata().fagnavn, "Nynorsk");
    }

    // A change the store could not keep stays in the fields, and the next save, once the store
    // works again, still finds the stored lesson.
    void mislukkaLagringKanProvastAtt() {
        Oppsett o(m_miljø.nyMappe());
        o.lagre(o.man, {testfag("Norsk", {.id = "1"})});
        auto detalj = o.opne(o.man, 0);
        const QString fil = o.gruppe.filsti();
        QVERIFY(QFile::rename(fil, fil + ".borte"));
        QVERIFY(QDir().mkdir(fil));
        detalj->setProperty("fagnavnField", "Nynorsk");
        detalj->lagreFagCelle();
        QCOMPARE(detalj->property("fagnavnField").toString(), "Nynorsk");
        QCOMPARE(detalj->celledata().fagnavn, "Norsk");
        QVERIFY(QDir().rmdir(fil));
        QVERIFY(QFile::rename(fil + ".borte", fil));
        detalj->lagreFagCelle();
        QCOMPARE(namn(o.lagra("man")), QStringList{"Nynorsk"});
    }

    void slettarFagetOgLukkar() {
        Oppsett o(m_miljø.nyMappe());
        o.lagre(o.man,
                {testfag("Norsk", {.id = "1"}), testfag("Kjemi", {.start = "09:00", .id = "2"})});
        auto detalj = o.opne(o.man, 1);
        QSignalSpy lukk(detalj.get(), &DetaljController::lukk);
        detalj->slettFag();
        QCOMPARE(namn(o.lagra("man")), QStringList{"Norsk"});
        QCOMPARE(namn(o.man.celler()), QStringList{"Norsk"});
        QCOMPARE(lukk.count(), 1);
    }

    // The menu: delete only without a WebUntis link, then hide or show by the hidden list.
    void meny_data() {
        QTest::addColumn<bool>("lenkja");
        QTest::addColumn<bool>("skjult");
        QTest::addColumn<QStringList>("rader");
        QTest::newRow("utan lenkje")
            << false << false << QStringList{"Fjern “Matte”", "Skjul “Matte”"};
        QTest::newRow("utan lenkje, skjult")
            << false << true << QStringList{"Fjern “Matte”", "Vis “Matte”"};
        QTest::newRow("lenkja") << true << false << QStringList{"Skjul “Matte”"};
    }
    void meny() {
        QFETCH(bool, lenkja);
        QFETCH(bool, skjult);
        QFETCH(QStringList, rader);
        Oppsett o(m_miljø.nyMappe());
        if (lenkja)
            QVERIFY(o.innstillingar.setUntiskonto(WebUntisKonto{}));
        o.lagre(o.man, {testfag("Matte", {.id = "1"})});
        if (skjult)
            QVERIFY(o.skjulte.leggTil(testfag("Matte", {.id = "1"})));
        QVERIFY(o.innstillingar.setSkalViseSkjulteFag(true));
        auto detalj = o.opne(o.man, 0);
        QStringList tekstar;
        ModalActionsheetKontroller *ark = detalj->lagMeny();
        QCOMPARE(ark->tittel(), "Fleire val for «Matte»");
        for (const ActionsheetAction &rad : ark->actions()) {
            tekstar.append(rad.tekst);
            QCOMPARE(rad.erOydeleggjande, rad.tekst.startsWith(QStringLiteral("Fjern")));
        }
        QCOMPARE(tekstar, rader);
    }

    // Hiding goes by id, so it reaches every page with that lesson; showing brings it back.
    void skjulOgVisOverSidene() {
        Oppsett o(m_miljø.nyMappe());
        o.lagre(o.man,
                {testfag("Kor", {.id = "7"}), testfag("Norsk", {.start = "09:00", .id = "1"})});
        o.lagre(o.tys, {testfag("Kor", {.id = "7"})});
        auto detalj = o.opne(o.man, 0);
        QSignalSpy lukk(detalj.get(), &DetaljController::lukk);
        detalj->skjulFag();
        QCOMPARE(lukk.count(), 1);
        QCOMPARE(namn(o.man.celler()), QStringList{"Norsk"});
        QVERIFY(o.tys.celler().isEmpty());
        QCOMPARE(namn(o.lagra("tys")), QStringList{"Kor"});

        QVERIFY(o.innstillingar.setSkalViseSkjulteFag(true));
        auto igjen = o.opne(o.tys, 0);
        QCOMPARE(igjen->menytekst(DetaljController::Menyval::SkjulEllerVis), "Vis “Kor”");
        igjen->skjulFag();
        QCOMPARE(o.skjulte.hentSkjulte(), QStringList());
        QVERIFY(o.innstillingar.setSkalViseSkjulteFag(false));
        QCOMPARE(namn(o.man.celler()), (QStringList{"Kor", "Norsk"}));
        QCOMPARE(namn(o.tys.celler()), QStringList{"Kor"});
    }
};

// The page test opens a window, so this needs a GUI application object, which the guiless variant
// does not create.
QTEST_MAIN(TstDetalj)
#include "tst_detalj.moc"
