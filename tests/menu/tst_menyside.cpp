// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu's file dialogs in the real window. Run with "portal" on a bus where a file chooser
// portal answers (falskportal.py), export and import go through the portal; without one they
// use Qt's own dialog, in the interface language. With DURMO_SKJERMBILETE set to a folder it
// saves screenshots there.
#include "TestMiljo.h"
#include "Testfag.h"
#include "Vindaugstest.h"
#include "menu/MenyController.h"
#include "menu/Timeplanfil.h"
#include "model/Innstillingar.h"
#include "model/Lager.h"
#include "model/Timeplanlager.h"
#include "shell/AppKontroller.h"
#include "shell/Tenester.h"
#include "sync/Omsetjing.h"
#include "views/Portaldialogar.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

// Drives the menu against a loaded Main.qml and checks what comes out of it. main() readies the
// process before any Qt application exists: it picks out its own argument, starts the script that
// plays the portal if asked, and lets Portaldialogar choose. The test class then stores settings
// and builds the services once, while each test gets a new engine and window with the menu already
// open. Tests call the MenyController directly and read the outcome from the script's log, the
// written file or items found in the window. medPortal decides which of the two dialog tests runs;
// the other skips itself.
Q_IMPORT_QML_PLUGIN(DurmoPlugin)

namespace {

// Upper limit in milliseconds for the slow waits. The waits poll, so a passing run goes on as soon
// as the condition holds.
constexpr int ventetid = 20000;
bool medPortal = false;
// What the fake portal logs and which file it answers with.
QString portallogg;
QString portalsvar;

// The calls the portal has had, each as its JSON object.
QList<QJsonObject> portalkall() {
    QFile fil(portallogg);
    // Until the log exists there are no calls to report, so callers can poll the size from 0
    // upwards.
    if (!fil.open(QIODevice::ReadOnly))
        return {};
    QList<QJsonObject> kall;
    // The log holds one JSON object per line. A closing newline leaves an empty last piece after
    // the split, which must not count as a call.
    for (const QByteArray &linje : fil.readAll().split('\n')) {
        if (!linje.isEmpty())
            kall.append(QJsonDocument::fromJson(linje).object());
    }
    return kall;
}

// isVisible() is the effective state: an item inside a hidden parent is passed over even if its
// own flag is on. `passar` is asked only about items that show.
QQuickItem *synleg(QQuickItem *rot, const std::function<bool(QQuickItem *)> &passar) {
    return finn(rot, [&](QQuickItem *i) { return i->isVisible() && passar(i); });
}

// Qt's own file dialog, when it shows in `vindauge`.
QObject *qtSinDialog(QQuickWindow *vindauge) {
    // Matches on the class name as text, since the type is private to Qt and has no public header.
    // The search goes through all descendants of the window, not just its direct children.
    for (QObject *o : vindauge->findChildren<QObject *>()) {
        if (o->inherits("QQuickFileDialogImpl") && o->property("visible").toBool())
            return o;
    }
    return nullptr;
}

// The name a screen reader would get for the item; empty when the item is null or has no
// accessible interface.
QString namn(QQuickItem *item) {
    QAccessibleInterface *lesar = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return lesar ? lesar->text(QAccessible::Name) : QString();
}

} // namespace

class TstMenyside : public QObject {
    Q_OBJECT
    TestMiljo m_miljø;
    // Declared after m_miljø and therefore destroyed before it, so the services are gone before
    // the test environment is torn down.
    std::unique_ptr<Tenester> m_tenester;
    // Made in init() and deleted in cleanup(). The window is the engine's root object and goes
    // with it, so m_vindauge is good only between those two calls.
    QQmlApplicationEngine *m_motor = nullptr;
    QQuickWindow *m_vindauge = nullptr;
    MenyController *m_meny = nullptr;

    // Opens the menu and keeps its controller for the tests. It returns false if the button is
    // missing, has no "trykt" to invoke, or no menu shows in time.
    bool opneMeny() {
        QQuickItem *knapp = finn(m_vindauge->contentItem(), [](QQuickItem *i) {
            return i->property("icon").toString() == QStringLiteral("round_menu_black_48pt");
        });
        if (!knapp || !QMetaObject::invokeMethod(knapp, "trykt"))
            return false;
        QQuickItem *meny = nullptr;
        if (!QTest::qWaitFor([&] {
                return (meny = synleg(m_vindauge->contentItem(), [](QQuickItem *i) {
                            // An item without this property gives an invalid QVariant, which
                            // converts to a null pointer. Only an item that really carries a menu
                            // controller matches.
                            return i->property("kontroller").value<MenyController *>() != nullptr;
                        }));
            }))
            return false;
        m_meny = meny->property("kontroller").value<MenyController *>();
        QTest::qWait(400);
        return true;
    }

private slots:
    void initTestCase() {
        Lager gruppe(Lager::gruppeSti());
        QVERIFY(Timeplanlager::skrivDag(gruppe, "man", {testfag("Matte")}));
        Lager standard(Lager::standardSti());
        QVERIFY(standard.set(Innstillingar::harSettOppsettNøkkel, true));
        QVERIFY(standard.set(Innstillingar::klokkePortNøkkel, 0));
        // Lets the same tests run in another language. Unset and empty both give "nn"; with "en"
        // stored, the dialog test looks for "Save" where "nn" has "Lagre".
        const QByteArray språk = qgetenv("DURMO_SPRAAK");
        QVERIFY(standard.set(Innstillingar::språkNøkkel,
                             språk.isEmpty() ? QStringLiteral("nn") : QString::fromUtf8(språk)));
        // The start folder for the dialogs has to exist on disk before it is stored as the last
        // export folder; both dialog tests compare against this path.
        QVERIFY(QDir().mkpath(m_miljø.sti("sist")));
        QVERIFY(standard.set(Innstillingar::eksportMappeNøkkel, m_miljø.sti("sist")));
        // Built after all the settings are stored, and registered before init() loads QML that may
        // use the services.
        m_tenester = std::make_unique<Tenester>();
        m_tenester->registrerForQml();
    }
    void init() {
        m_motor = new QQmlApplicationEngine;
        m_motor->addImportPath(QStringLiteral(DURMO_QML_MAPPE));
        m_motor->load(QUrl(QStringLiteral("qrc:/Durmo/shell/Main.qml")));
        // A QML file that fails to load leaves no root object, so the test stops here and first()
        // is never called on an empty list.
        QCOMPARE(m_motor->rootObjects().size(), 1);
        m_vindauge = qobject_cast<QQuickWindow *>(m_motor->rootObjects().first());
        QVERIFY(m_vindauge);
        m_vindauge->resize(1366, 768);
        // The controller is looked up anew at each poll because it may not exist yet; && keeps the
        // second lookup from using a null pointer. The menu is opened only once the cover is gone.
        QTRY_VERIFY_WITH_TIMEOUT(m_vindauge->findChild<AppKontroller *>() &&
                                     !m_vindauge->findChild<AppKontroller *>()->coverSynleg(),
                                 ventetid);
        QVERIFY(opneMeny());
    }
    void cleanup() {
        delete m_motor;
        m_motor = nullptr;
    }

    // In a short window the row whose button gets the keys is scrolled into view.
    void fokusertRadKjemIVisning() {
        m_vindauge->resize(430, 500);
        // The menu's list is the one whose direct parent carries the controller; other lists in
        // the window don't match.
        QQuickItem *liste = synleg(m_vindauge->contentItem(), [](QQuickItem *i) {
            return i->inherits("QQuickListView") && i->parentItem() &&
                   i->parentItem()->property("kontroller").value<MenyController *>();
        });
        QVERIFY(liste);
        QStringList sett;
        // The Tab budget. Focus stops that aren't menu buttons use it up too, so new stops ahead
        // of "visPaaminningar" may call for a higher number.
        for (int i = 0; i < 14; ++i) {
            QTest::keyClick(m_vindauge, Qt::Key_Tab);
            QQuickItem *fokus = m_vindauge->activeFocusItem();
            QVERIFY(fokus);
            if (!fokus->objectName().startsWith(QLatin1String("menyKnapp-")))
                continue;
            sett.append(fokus->objectName());
            // The button's edges are measured in the list's own coordinates, with one pixel of
            // slack for rounding. In a list 400 high, a button from 340 to 401 passes and one
            // ending at 402 doesn't. Polling gives the scrolling time to finish.
            QTRY_VERIFY2(liste->mapRectFromItem(fokus, fokus->boundingRect()).top() >= -1 &&
                             liste->mapRectFromItem(fokus, fokus->boundingRect()).bottom() <=
                                 liste->height() + 1,
                         qPrintable(fokus->objectName()));
        }
        // Shows that the loop got as far as this button; without it, a run where no menu button
        // took focus would pass unchecked.
        QVERIFY2(sett.contains(QStringLiteral("menyKnapp-visPaaminningar")),
                 qPrintable(sett.join(' ')));
    }

    // Export asks the portal for a file named "timeplan.json" in the folder of the last export;
    // the file the user picks there gets the week, the menu says so and names it, and the open
    // dialog starts in that folder next.
    void eksportOgImportGjennomPortalen() {
        if (!medPortal)
            QSKIP("needs the fake portal: run with \"portal\"");
        m_meny->eksporterTimeplan();
        // The script is a separate process, so the call is seen only through its log. The log
        // grows through the run: the export is entry 0, and the import below waits for size 2 and
        // reads entry 1.
        QTRY_COMPARE_WITH_TIMEOUT(portalkall().size(), 1, ventetid);
        const QJsonObject lagre = portalkall().at(0);
        QCOMPARE(lagre["metode"].toString(), QStringLiteral("SaveFile"));
        QCOMPARE(lagre["tittel"].toString(),
                 QCoreApplication::translate("Meny", "Eksporter timeplanen"));
        QCOMPARE(lagre["val"]["current_name"].toString(), QStringLiteral("timeplan.json"));
        QCOMPARE(lagre["val"]["current_folder"].toString(), m_miljø.sti("sist"));
        QCOMPARE(lagre["val"]["accept_label"].toString(),
                 QCoreApplication::translate("Meny", "Lagre"));

        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(portalsvar), ventetid);
        QFile fil(portalsvar);
        QVERIFY(fil.open(QIODevice::ReadOnly));
        // Byte for byte the same as a direct export of the stored week.
        QCOMPARE(fil.readAll(), Timeplanfil::eksporter(m_tenester->gruppe()));
        QQuickItem *melding = nullptr;
        // The inner parentheses make the assignment a single expression, so `melding` holds the
        // item found at the last poll.
        QTRY_VERIFY((melding = synleg(m_vindauge->contentItem(), [](QQuickItem *i) {
                         return i->objectName() == QStringLiteral("eksportMelding");
                     })));
        QCOMPARE(namn(melding),
                 QCoreApplication::translate("MenyController", "Timeplanen er lagra i «%1».")
                     .arg("fraa-portalen.json"));
        lagreBilete(m_vindauge, QStringLiteral("eksportmelding"));
        // The remembered folder has moved from "sist" to the one the portal answered with.
        QCOMPARE(m_tenester->innstillingar().eksportMappe(), QFileInfo(portalsvar).absolutePath());

        m_meny->importerTimeplan();
        QTRY_COMPARE_WITH_TIMEOUT(portalkall().size(), 2, ventetid);
        const QJsonObject opne = portalkall().at(1);
        QCOMPARE(opne["metode"].toString(), QStringLiteral("OpenFile"));
        QCOMPARE(opne["tittel"].toString(),
                 QCoreApplication::translate("Meny", "Importer ein timeplan"));
        // The week comes back from the file, and the menu closes.
        QTRY_VERIFY_WITH_TIMEOUT(
            !synleg(m_vindauge->contentItem(),
                    [](QQuickItem *i) {
                        return i->property("kontroller").value<MenyController *>() != nullptr;
                    }),
            ventetid);
        QCOMPARE(Timeplanlager::lesDag(m_tenester->gruppe(), "man")->at(0).fagnavn,
                 QStringLiteral("Matte"));
    }

    // Without a portal the save dialog is Qt's own, in the interface language, in the folder
    // of the last export.
    void utanPortalQtSinDialog() {
        if (medPortal)
            QSKIP("a portal answers on this bus");
        lagreBilete(m_vindauge, QStringLiteral("meny"));
        // The language choice is opened just for its picture and closed with Escape, so that it
        // isn't in the way when the export dialog comes up.
        m_meny->velNyttSprak();
        QTest::qWait(800);
        lagreBilete(m_vindauge, QStringLiteral("spraakval"));
        QTest::keyClick(m_vindauge, Qt::Key_Escape);
        QTest::qWait(800);
        m_meny->eksporterTimeplan();
        QObject *dialog = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((dialog = qtSinDialog(m_vindauge)), ventetid);
        QCOMPARE(dialog->property("currentFolder").toUrl().toLocalFile(), m_miljø.sti("sist"));
        auto *innhald = dialog->property("contentItem").value<QQuickItem *>();
        QVERIFY(innhald);
        // Buttons may sit outside the content item, in the dialog's header or footer, so the
        // search starts from its parent.
        QQuickItem *flate = innhald->parentItem();
        // The button says what it does; the cancel button and the labels are Qt's, translated.
        const QHash<QString, QStringList> tekstar{
            {QStringLiteral("nn"), {"Lagre", "Avbryt", "Filnamn"}},
            {QStringLiteral("nb"), {"Lagre", "Avbryt", "Filnavn"}},
            {QStringLiteral("en"), {"Save", "Cancel", "File name"}},
        };
        // Each text must match an item's "text" exactly. With "nb" in use the loop waits for
        // "Lagre", "Avbryt" and "Filnavn" in turn. A new interface language needs its own row in
        // the table.
        for (const QString &tekst : tekstar.value(Omsetjing::iBruk()))
            QTRY_VERIFY2(
                synleg(flate,
                       [&](QQuickItem *i) { return i->property("text").toString() == tekst; }),
                qPrintable(tekst));
        QTest::qWait(300);
        lagreBilete(m_vindauge, QStringLiteral("lagredialog"));
        QTest::keyClick(m_vindauge, Qt::Key_Escape);
        QTRY_VERIFY(!dialog->property("visible").toBool());
    }
};

int main(int argc, char *argv[]) {
    // Must be set before QGuiApplication is made, as the platform plugin is chosen there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStringList argument;
    std::vector<char *> qtArgument;
    for (int i = 0; i < argc; ++i) {
        // Kept from Qt Test, which would take the bare word as the name of a test function to run.
        if (qstrcmp(argv[i], "portal") == 0)
            medPortal = true;
        else
            qtArgument.push_back(argv[i]);
    }
    // QGuiApplication keeps a reference to this count, so it has to outlive the application object
    // in the block below.
    int qtArgc = int(qtArgument.size());
    // The portal must answer before the application object asks it for its version.
    std::FILE *portal = nullptr;
    // The process id keeps runs going on at the same time out of each other's log and answer file.
    const QString mappe = QDir::tempPath() + QStringLiteral("/durmo-portal-") +
                          QString::number(QCoreApplication::applicationPid());
    if (medPortal) {
        QDir().mkpath(mappe + QStringLiteral("/valt"));
        portallogg = mappe + QStringLiteral("/kall.jsonl");
        portalsvar = mappe + QStringLiteral("/valt/fraa-portalen.json");
        // exec replaces the shell with Python, so no shell stays in between. The quotes keep paths
        // with spaces whole.
        const QByteArray kommando = "exec /usr/bin/python3 " FALSKPORTAL " '" +
                                    QFile::encodeName(portallogg) + "' '" +
                                    QFile::encodeName(portalsvar) + "'";
        portal = popen(kommando.constData(), "r");
        char linje[16] = {};
        // fgets blocks until the script has written its first line. If that isn't "klar", or the
        // script ends without a word, main returns before any test has run.
        if (!portal || !std::fgets(linje, sizeof linje, portal) || qstrcmp(linje, "klar\n") != 0)
            return 77;
    }
    Portaldialogar::vel();
    int status = 0;
    {
        // The block destroys the test and then the application before the folder is removed.
        QGuiApplication app(qtArgc, qtArgument.data());
        TstMenyside test;
        status = QTest::qExec(&test, qtArgc, qtArgument.data());
    }
    if (medPortal)
        QDir(mappe).removeRecursively();
    // The portal ends with the bus, once the test has gone.
    (void)portal;
    return status;
}

#include "tst_menyside.moc"
