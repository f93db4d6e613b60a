// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The linking screen as a user meets it: presented as a form sheet over a window, driven by
// the keyboard alone against the WebUntis test server, read as a screen reader reads it, with
// the loading overlay over it while a class is linked. Any QML warning fails. With
// DURMO_SKJERMBILETE set to a folder it saves screenshots of each state there.
#include "TestMiljo.h"
#include "UntisTestTenar.h"
#include "Vekesvar.h"
#include "Vindaugstest.h"
#include "menu/untis/UntisKoplingKontroller.h"
#include "model/Innstillingar.h"
#include "model/Lager.h"
#include "model/Tidskjelde.h"
#include "model/Timeplanlager.h"
#include "shell/Tenester.h"
#include "views/LoadingKontroller.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <QtQml/qqmlextensionplugin.h>
#include <functional>

// Refers to the statically linked QML module's plugin so the linker keeps it. Without this line
// the "import Durmo" in the test window's QML would not find its types.
Q_IMPORT_QML_PLUGIN(DurmoPlugin)

using Endepunkt = UntisTestTenar::Endepunkt;
using Svarmaate = UntisTestTenar::Svarmåte;

namespace {

// Milliseconds, as an upper bound for waits on something the test server has to answer. The QTRY
// macros stop as soon as the condition holds, so the long limit costs time only when a test fails.
constexpr int ventetid = 20000;
// The quote characters are part of the bytes, so the server gets the id with them included.
const QByteArray skuleId = QByteArrayLiteral("\"dGVzdHNrdWxlbg==\"");

// A window with the modal layer, and a way to open the screen on it as an opener does.
const QByteArray vindaugeQml = R"(
import QtQuick
import Durmo
Window {
    id: vindauge
    visible: true
    color: Stil.grupperaBakgrunn
    onWidthChanged: Plattform.breidde = width
    Presentasjonar { id: presentasjonar }
    Component { id: koplingVising; UntisKoplingSide {} }
    function opne(kopling) {
        Plattform.breidde = width
        Plattform.presentasjonar = presentasjonar
        const side = koplingVising.createObject(null, { "kontroller": kopling })
        side.vis(presentasjonar)
        return side
    }
}
)";

// The text must match exactly, and an item hidden through a parent does not count. An item without
// a text property reads as an empty string, so it cannot match the headings looked for here.
QQuickItem *finnTekst(QQuickItem *item, const QString &tekst) {
    return finn(item, [&](QQuickItem *i) {
        return i->isVisible() && i->property("text").toString() == tekst;
    });
}

// Takes null, as activeFocusItem() may give, and answers with an empty name. A lost focus then
// shows up as a failed comparison instead of a crash.
QString namn(QQuickItem *item) {
    QAccessibleInterface *lesar = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return lesar ? lesar->text(QAccessible::Name) : QString();
}

QAccessible::Role rolle(QQuickItem *item) {
    QAccessibleInterface *lesar = item ? QAccessible::queryAccessibleInterface(item) : nullptr;
    return lesar ? lesar->role() : QAccessible::NoRole;
}

// The visible item under `item` with this object name.
QQuickItem *finnNamn(QQuickItem *item, const char *objektnamn) {
    return finn(item, [&](QQuickItem *i) {
        return i->isVisible() && i->objectName() == QLatin1String(objektnamn);
    });
}

// The window's screenshot as kopling-<namn>.png (see lagreBilete).
void bilete(QQuickWindow *vindauge, const QString &namn) {
    lagreBilete(vindauge, QStringLiteral("kopling-") + namn);
}

} // namespace

// One server and one set of services are shared by all the tests, which Qt Test runs in the order
// they are declared. A test that changes the server's answers or the time limit therefore puts
// them back at its end, and one that needs an unlinked start removes the account first.
class TstUntisKoplingSide : public QObject {
    Q_OBJECT
    TestMiljo m_miljø;
    // Declared before m_tenester, so it is destroyed after it: the services go away while the
    // server they talk to still exists.
    std::unique_ptr<UntisTestTenar> m_tenar;
    std::unique_ptr<Tenester> m_tenester;
    // Filled by the engine that opne() creates. Each test empties it before opening the window and
    // expects it to be empty at the end.
    QStringList m_åtvaringar;

    // Members are destroyed from the bottom up, so the window goes before the engine its QML runs
    // in. The controller is a plain pointer because the window owns it. The QPointer turns null
    // when the screen is deleted, which is how the tests see that it has closed.
    struct Opna {
        std::unique_ptr<QQmlEngine> motor;
        std::unique_ptr<QQuickWindow> vindauge;
        UntisKoplingKontroller *kopling = nullptr;
        QPointer<QQuickItem> side;
    };

    // Returns early with side still null if the window cannot be created or is never exposed, so a
    // caller must check side before it uses the other members.
    Opna opne(QSize storleik) {
        Opna o;
        o.motor = std::make_unique<QQmlEngine>();
        o.motor->addImportPath(QStringLiteral(DURMO_QML_MAPPE));
        // Connected before the QML is loaded, so warnings during loading and creation count as
        // well.
        connect(o.motor.get(), &QQmlEngine::warnings, this, [this](const QList<QQmlError> &feil) {
            for (const QQmlError &f : feil)
                m_åtvaringar.append(f.toString());
        });
        QQmlComponent komponent(o.motor.get());
        komponent.setData(vindaugeQml, QUrl(QStringLiteral("qrc:/test/Vindauge.qml")));
        o.vindauge.reset(qobject_cast<QQuickWindow *>(komponent.create()));
        if (!o.vindauge) {
            qWarning() << komponent.errorString();
            return o;
        }
        // A changed width also runs onWidthChanged in the QML, so Plattform.breidde follows the
        // size the data row asks for before the screen is created.
        o.vindauge->resize(storleik);
        if (!QTest::qWaitForWindowExposed(o.vindauge.get()))
            return o;
        // The window is the parent, so the controller lives as long as the window and is deleted
        // with it.
        o.kopling = new UntisKoplingKontroller(m_tenester->untis(), m_tenester->oppdatering(),
                                               o.vindauge.get());
        QVariant side;
        // A QML function with untyped parameters is seen from C++ as taking and returning
        // QVariant, so both the argument and the result must be wrapped. If the call fails, side
        // stays an empty QVariant and the item read from it is null.
        QMetaObject::invokeMethod(o.vindauge.get(), "opne", Q_RETURN_ARG(QVariant, side),
                                  Q_ARG(QVariant, QVariant::fromValue(o.kopling)));
        o.side = side.value<QQuickItem *>();
        return o;
    }

private slots:
    void initTestCase() {
        m_tenar = std::make_unique<UntisTestTenar>();
        QVERIFY2(m_tenar->erKlar(), qPrintable(m_tenar->feil()));
        m_tenar->leggTilSkule(QStringLiteral("Testskulen"), skuleId);
        m_tenar->leggTilSøkeskule("Ole Vig vidaregåande skule", "7500 Stjørdal", "ole-vig");
        m_tenar->leggTilSøkeskule("Olav Duun vidaregåande skule", "7800 Namsos", "olav-duun");
        m_tenar->setKlasseliste(Vekesvar::klassar());
        m_tenar->setTimeplan(31, Vekesvar::veke31());
        m_tenar->setTimeplan(32, Vekesvar::veke32());
        // Fixes the current time, so the weeks the app asks for do not depend on the day the test
        // is run.
        Tidskjelde::set(QDateTime(QDate(2020, 1, 29), QTime(10, 0)));
        m_tenester = std::make_unique<Tenester>();
        // School search has an address of its own, apart from the base address stored in the
        // settings below. Both must point to the test server before a test opens the screen.
        m_tenester->untis().overstyrSøkeadresse(m_tenar->søkeadresse().toString());
        QVERIFY(m_tenester->standard().set(Innstillingar::untisAdresseNøkkel,
                                           m_tenar->basisadresse().toString()));
    }

    // Runs after each data row, so a deviation the server has noted fails the row that was
    // running.
    void cleanup() {
        QVERIFY2(m_tenar->avvik().isEmpty(), qPrintable(m_tenar->avvik().join('\n')));
    }

    // The _data ending keeps Qt Test from running this slot as a test. The row names end up in the
    // screenshot names, as in kopling-kompakt-mork-tom.png.
    static void vindauge_data() {
        QTest::addColumn<QSize>("storleik");
        QTest::addColumn<bool>("mork");
        QTest::newRow("kompakt") << QSize(430, 900) << false;
        QTest::newRow("regular") << QSize(1280, 800) << false;
        QTest::newRow("kompakt-mork") << QSize(430, 900) << true;
        QTest::newRow("regular-mork") << QSize(1280, 800) << true;
    }

    // Type part of a name, Down into the schools, choose one with Return, Down to a class and
    // Return: the week is imported under the overlay, and the screen closes linked.
    void skuleOgKlasseMedTastaturet_data() { vindauge_data(); }
    void skuleOgKlasseMedTastaturet() {
        QFETCH(QSize, storleik);
        QFETCH(bool, mork);
        const QString tag = QString::fromUtf8(QTest::currentDataTag());
        brukPalett(mork);
        m_åtvaringar.clear();
        // The delayed timetable answer keeps the overlay up long enough for its spinner, focus and
        // button to be checked before the link completes.
        m_tenar->setSeinking(std::chrono::milliseconds(800));
        m_tenar->setSvarmåte(Endepunkt::Timeplan, Svarmaate::Seint);
        Opna o = opne(storleik);
        QVERIFY(o.side);
        QQuickWindow *vindauge = o.vindauge.get();
        QSignalSpy kopla(o.kopling, &UntisKoplingKontroller::kopla);
        QTest::qWait(400);
        bilete(vindauge, tag + "-tom");
        QQuickItem *felt = vindauge->activeFocusItem();
        QVERIFY(felt);
        QCOMPARE(felt->objectName(), QStringLiteral("sokeFelt"));
        QCOMPARE(namn(felt), QStringLiteral("Skule"));

        // No Return is sent: typing alone starts the search. Both search schools have "vidar" in
        // "vidaregåande", hence two hits.
        skriv(vindauge, "vidar");
        QTRY_COMPARE_WITH_TIMEOUT(o.kopling->rader()->talSkular(), 2, ventetid);
        QTest::qWait(200);
        bilete(vindauge, tag + "-skular");
        QVERIFY(finnTekst(vindauge->contentItem(), QStringLiteral("Skular som passar")));
        QVERIFY(!finnTekst(vindauge->contentItem(), QStringLiteral("Vel din klasse")));

        QTest::keyClick(vindauge, Qt::Key_Down);
        QCOMPARE(namn(vindauge->activeFocusItem()),
                 QStringLiteral("Ole Vig vidaregåande skule, 7500 Stjørdal"));
        QCOMPARE(rolle(vindauge->activeFocusItem()), QAccessible::RadioButton);
        QTest::keyClick(vindauge, Qt::Key_Down);
        QCOMPARE(namn(vindauge->activeFocusItem()),
                 QStringLiteral("Olav Duun vidaregåande skule, 7800 Namsos"));
        // Moves back from Olav Duun to Ole Vig, so Return chooses the first school. The account
        // checked at the end carries that school's name.
        QTest::keyClick(vindauge, Qt::Key_Up);
        QTest::keyClick(vindauge, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(o.kopling->rader()->talKlassar(), 2, ventetid);
        QTest::qWait(200);
        bilete(vindauge, tag + "-klassar");
        QVERIFY(finnTekst(vindauge->contentItem(), QStringLiteral("Vel din klasse")));

        // Focus is still on Ole Vig, so the three steps go to Olav Duun, then 2STA, then 2STB: the
        // arrow keys run from the schools straight on into the classes.
        QTest::keyClick(vindauge, Qt::Key_Down);
        QTest::keyClick(vindauge, Qt::Key_Down);
        QTest::keyClick(vindauge, Qt::Key_Down);
        QCOMPARE(namn(vindauge->activeFocusItem()), QStringLiteral("2STB"));
        QCOMPARE(rolle(vindauge->activeFocusItem()), QAccessible::Button);
        QTest::keyClick(vindauge, Qt::Key_Space);

        // The overlay: its spinner grows in and a screen reader hears that the app is loading.
        QQuickItem *spinner = nullptr;
        // The assignment is the condition: it is retried until the search gives an item, and the
        // pointer found is used below.
        QTRY_VERIFY((spinner = finn(vindauge->contentItem(), [](QQuickItem *i) {
                         return i->objectName() == QLatin1String("spinner");
                     })));
        QTRY_COMPARE(spinner->scale(), 1.0);
        QCOMPARE(namn(spinner), QStringLiteral("Lastar"));
        QCOMPARE(rolle(spinner), QAccessible::ProgressBar);
        // The overlay must hold the focus, or keys would still reach the screen beneath it.
        QCOMPARE(vindauge->activeFocusItem(), spinner);
        QQuickItem *avbryt = finnNamn(vindauge->contentItem(), "avbrytKnapp");
        QVERIFY(avbryt && avbryt->isVisible());
        QCOMPARE(namn(avbryt), QStringLiteral("Avbryt"));
        QCOMPARE(rolle(avbryt), QAccessible::Button);
        bilete(vindauge, tag + "-lasting");

        QTRY_COMPARE_WITH_TIMEOUT(kopla.count(), 1, ventetid);
        // The screen may be deleted a little after kopla is sent, so this waits for the QPointer
        // to become null.
        QTRY_VERIFY(!o.side);
        const WebUntisKonto konto = *m_tenester->innstillingar().untiskonto();
        QCOMPARE(konto.klasse, 32);
        QCOMPARE(konto.skulenavn, QStringLiteral("ole vig vidaregåande skule"));
        QCOMPARE(konto.tenar, std::optional(m_tenar->basisadresse().toString()));
        QCOMPARE(m_åtvaringar, QStringList());
        m_tenar->setSvarmåte(Endepunkt::Timeplan, Svarmaate::Normalt);
    }

    // While a class's week is awaited from a server that never answers, Esc and the overlay's
    // "Avbryt" button each stop the wait and leave the screen as it was; a wait that ends in a
    // timeout leaves the screen open with the reason in the status line. Nothing is linked.
    void avbrytOgFeilUnderLasting_data() {
        QTest::addColumn<QSize>("storleik");
        QTest::newRow("kompakt") << QSize(430, 900);
        QTest::newRow("regular") << QSize(1280, 800);
    }
    void avbrytOgFeilUnderLasting() {
        QFETCH(QSize, storleik);
        const QString tag = QString::fromUtf8(QTest::currentDataTag());
        brukPalett(false);
        m_åtvaringar.clear();
        // The services are shared, so an account linked by an earlier test would still be stored
        // and make the checks for no account fail.
        QVERIFY(m_tenester->standard().fjern(Innstillingar::untiskontoNøkkel));
        m_tenar->setSvarmåte(Endepunkt::Timeplan, Svarmaate::Heng);
        Opna o = opne(storleik);
        QVERIFY(o.side);
        QQuickWindow *vindauge = o.vindauge.get();
        QSignalSpy avbroten(o.kopling, &UntisKoplingKontroller::avbroten);
        QSignalSpy lasting(o.kopling, &UntisKoplingKontroller::visLasting);
        // Unlike the search above, a full school name followed by Return goes straight to the
        // classes, with no school row to choose.
        skriv(vindauge, "Testskulen");
        QTest::keyClick(vindauge, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(o.kopling->rader()->talKlassar(), 2, ventetid);
        QTest::keyClick(vindauge, Qt::Key_Down);
        QCOMPARE(namn(vindauge->activeFocusItem()), QStringLiteral("2STA"));

        // Looks the item up afresh on each call, and gives null both when the overlay is gone and
        // when it is only hidden.
        auto spinner = [&] { return finnNamn(vindauge->contentItem(), "spinner"); };
        for (const char *korleis : {"esc", "knapp"}) {
            const qsizetype før = lasting.count();
            QTest::keyClick(vindauge, Qt::Key_Return);
            // Compared without waiting: visLasting must be sent while the key press is handled.
            // The count goes from 0 to 1 in the first round and from 1 to 2 in the second.
            QCOMPARE(lasting.count(), før + 1);
            QTRY_VERIFY(spinner() && spinner()->scale() == 1.0);
            if (QLatin1String(korleis) == QLatin1String("esc")) {
                QTest::keyClick(vindauge, Qt::Key_Escape);
            } else {
                QQuickItem *knapp = finnNamn(vindauge->contentItem(), "avbrytKnapp");
                QVERIFY(knapp);
                // mouseClick wants window coordinates, so the middle of the button is mapped from
                // the button's own coordinates to the scene.
                QTest::mouseClick(
                    vindauge, Qt::LeftButton, {},
                    knapp->mapToScene(QPointF(knapp->width() / 2, knapp->height() / 2)).toPoint());
            }
            QTRY_VERIFY(!spinner());
            QVERIFY(o.side);
            QVERIFY(!o.kopling->statusSynleg());
            // Focus must return to the class that was chosen, since the next Return relies on it
            // to start the loading again.
            QTRY_COMPARE(namn(vindauge->activeFocusItem()), QStringLiteral("2STA"));
        }
        // Stopping the wait is not the same as leaving the screen: the Esc above was taken by the
        // overlay and must not have reached the controller as a cancel.
        QCOMPARE(avbroten.count(), 0);

        // Shortened only now, so that the two rounds above end by the user's action and not by a
        // timeout. The server still does not answer, so this round can end only by the limit.
        m_tenester->untis().setTidsgrense(std::chrono::milliseconds(300));
        QTest::keyClick(vindauge, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(o.kopling->statusSynleg(), ventetid);
        QTRY_VERIFY(!spinner());
        QTest::qWait(200);
        bilete(vindauge, tag + "-vekefeil");
        QQuickItem *status = finnNamn(vindauge->contentItem(), "statusLabel");
        QVERIFY(status);
        QVERIFY2(namn(status).startsWith(QStringLiteral("Kunne ikkje hente veka til klassen: ")),
                 qPrintable(namn(status)));
        QVERIFY(!m_tenester->innstillingar().untiskonto());

        // With the overlay gone, the same key now closes the screen, and avbroten is sent for the
        // first time.
        QTest::keyClick(vindauge, Qt::Key_Escape);
        QTRY_COMPARE(avbroten.count(), 1);
        QTRY_VERIFY(!o.side);
        QVERIFY(!m_tenester->innstillingar().untiskonto());
        m_tenester->untis().setTidsgrense(WebUntisAPI::standardTidsgrense);
        m_tenar->setSvarmåte(Endepunkt::Timeplan, Svarmaate::Normalt);
        QCOMPARE(m_åtvaringar, QStringList());
    }

    // A failure is read out with the screen; Esc closes it without a link.
    void feilOgEsc_data() { vindauge_data(); }
    void feilOgEsc() {
        QFETCH(QSize, storleik);
        QFETCH(bool, mork);
        brukPalett(mork);
        m_åtvaringar.clear();
        Opna o = opne(storleik);
        QVERIFY(o.side);
        QQuickWindow *vindauge = o.vindauge.get();
        QSignalSpy avbroten(o.kopling, &UntisKoplingKontroller::avbroten);
        skriv(vindauge, "Ukjend");
        QTest::keyClick(vindauge, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(o.kopling->statusSynleg(), ventetid);
        // The status can show while a search is still running, so the test waits for both before
        // it takes the screenshot and reads the text.
        QTRY_VERIFY_WITH_TIMEOUT(!o.kopling->sokjer(), ventetid);
        QTest::qWait(200);
        bilete(vindauge, QString::fromUtf8(QTest::currentDataTag()) + "-feil");
        QQuickItem *status = finn(vindauge->contentItem(), [](QQuickItem *i) {
            return i->objectName() == QLatin1String("statusLabel");
        });
        QVERIFY(status && status->isVisible());
        QVERIFY(namn(status).startsWith(QStringLiteral("Fann ingen skule med det navnet.")));

        QTest::keyClick(vindauge, Qt::Key_Escape);
        QTRY_COMPARE(avbroten.count(), 1);
        QTRY_VERIFY(!o.side);
        QCOMPARE(m_åtvaringar, QStringList());
    }
};

QTEST_MAIN(TstUntisKoplingSide)
#include "tst_untiskoplingside.moc"
