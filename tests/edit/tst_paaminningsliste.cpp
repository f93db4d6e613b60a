// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Qmlvarselvakt.h"
#include "TestMiljo.h"
#include "Testfag.h"
#include "Vindaugstest.h"
#include "edit/paaminning/Fa_Pa_minningController.h"
#include "edit/paaminning/PaaminningarController.h"
#include "edit/paaminning/Paaminningslager.h"
#include "edit/paaminning/Varslingssenter.h"
#include "model/Tidskjelde.h"

#include <QAccessible>
#include <QTest>

#include <QtQml/qqmlextensionplugin.h>

// Drives the reminder page in a real QML window and checks that the rows, the controllers and the
// stored list agree. Reminders are switched on through the edit controller, which is given the
// same notification centre as the list controller behind the page. One is then removed by keyboard
// and the other by a direct call to the list controller. The clock is fixed before each test
// function because the date and time decide what the rows say.
Q_IMPORT_QML_PLUGIN(DurmoPlugin)

namespace {

// The list of pending reminders alone in a window, over the given controller.
const QByteArray vindaugeQml = R"(
import QtQuick
import Durmo
Window {
    id: vindauge
    required property PaaminningarController kontroller
    width: 600
    height: 500
    PaaminningarSide {
        anchors.fill: parent
        focus: true
        kontroller: vindauge.kontroller
    }
}
)";

// An item without the property gives an empty string, so a wrong match shows up in the comparison.
QStringList namnAv(const QList<QQuickItem *> &rader) {
    QStringList ut;
    for (QQuickItem *rad : rader)
        ut.append(rad->property("fagnavn").toString());
    return ut;
}

QString leseNamn(QQuickItem *item) {
    QAccessibleInterface *grensesnitt = QAccessible::queryAccessibleInterface(item);
    return grensesnitt ? grensesnitt->text(QAccessible::Name) : QString();
}

} // namespace

// The reminder list as the pupil uses it in a window: the rows it shows, and removing one with
// the keyboard alone.
class TstPaaminningsliste : public QObject {
    Q_OBJECT
    TestMiljo m_miljø;
    std::unique_ptr<Qmlvarselvakt> m_vakt;

private slots:
    void initTestCase() { m_vakt = std::make_unique<Qmlvarselvakt>(); }
    // A Monday, at an hour before both reminders of the test, 08:10 and 09:55.
    void init() { Tidskjelde::set(QDateTime(QDate(2026, 12, 14), QTime(7, 30))); }
    void cleanup() {
        // The clock is put back first, since a failing QCOMPARE returns from the function at once.
        Tidskjelde::nullstill();
        QCOMPARE(m_vakt->hent(), QStringList());
    }

    void radeneOgFjern() {
        Paaminningslager lager(m_miljø.nyMappe() + QStringLiteral("/paaminningar.json"));
        // No bus connection has this name, so the centre gets a disconnected one and the test
        // needs no notification service.
        Varslingssenter senter(QDBusConnection(QStringLiteral("ingen")), lager);
        // Added in the opposite order of the one expected in the window, so a list left in
        // insertion order would fail.
        for (const char *fag : {"Norsk", "Matte"}) {
            Fa_Pa_minningController k(
                testfag(fag, {.start = fag == QByteArray("Matte") ? "08:15" : "10:00"}), "man",
                &senter);
            k.gjentaSwitchEndra(fag == QByteArray("Matte"));
            k.faaPaaminningSwitchEndra(true);
        }
        PaaminningarController kontroller;
        kontroller.setVarslingssenter(&senter);
        QQmlEngine motor;
        motor.addImportPath(QStringLiteral(DURMO_QML_MAPPE));
        // Locals are destroyed in reverse order, so the window goes before the engine and the
        // controller it was handed.
        const auto vindauge =
            opneVindauge(motor, vindaugeQml, {{"kontroller", QVariant::fromValue(&kontroller)}});
        QVERIFY(vindauge);
        // Searches the item tree anew on each call, which lets the retrying comparisons see rows
        // come and go.
        const auto rader = [&] {
            return alle(vindauge->contentItem(), [](QQuickItem *i) {
                return i->property("omtale").isValid() && i->isVisible();
            });
        };
        QTRY_COMPARE(namnAv(rader()), (QStringList{"Matte", "Norsk"}));
        // Read out whole, weekday keys untranslated here as no language table is loaded.
        QCOMPARE(leseNamn(rader().at(0)),
                 QStringLiteral("Matte, man, påminning måndag 08:10, kvar veke"));
        QCOMPARE(leseNamn(rader().at(1)),
                 QStringLiteral("Norsk, man, påminning måndag 14. desember 09:55"));
        QQuickItem *tom = finn(vindauge->contentItem(), [](QQuickItem *i) {
            return i->objectName() == QStringLiteral("ingenPaaminningar");
        });
        QVERIFY(tom);
        QVERIFY(!tom->isVisible());
        lagreBilete(vindauge.get(), QStringLiteral("paaminningar"));

        // Tab goes to "lukk", then to the first row's "Fjern"; Space removes that reminder.
        QTest::keyClick(vindauge.get(), Qt::Key_Tab);
        QTest::keyClick(vindauge.get(), Qt::Key_Tab);
        // Checked before Space is pressed, so a changed tab order fails here and not as a wrong
        // removal.
        QCOMPARE(vindauge->activeFocusItem()->objectName(), QStringLiteral("fjern"));
        QTest::keyClick(vindauge.get(), Qt::Key_Space);
        QTRY_COMPARE(namnAv(rader()), QStringList{"Norsk"});
        // Compared without waiting: the store must already be updated when the row has gone.
        QCOMPARE(lager.les().size(), 1);
        QCOMPARE(lager.les().first().forespurnad.title, QStringLiteral("Norsk"));

        kontroller.fjern(0);
        QTRY_VERIFY(tom->isVisible());
        QVERIFY(lager.les().isEmpty());
    }
};

QTEST_MAIN(TstPaaminningsliste)
#include "tst_paaminningsliste.moc"
