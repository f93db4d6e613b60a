// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMiljo.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace {

// The alias on the root lets the test reach the picker as a property of the window. The window
// must be visible, since the test waits for it to be exposed, and the three cells match the rows 0
// to 2 used there.
const QByteArray vindaugeQml = R"(
import QtQuick
import Brakvel
Window {
    visible: true
    width: 320
    height: 200
    property alias picker: liste.picker
    PickerListe {
        id: liste
        picker: PickerView { celler: ["Raud", "Blå", "Grøn"] }
    }
}
)";

} // namespace

// A screen reader works the dialogs' rows through their actions, as AT-SPI runs them: an action
// chooses what a click chooses, and a row reads as checked exactly when the picker has it chosen.
class TstBrakvelTilgjenge : public QObject {
    Q_OBJECT
    TestMiljo m_miljø;

private slots:
    // Both actions run the same body, so toggle is held to the same result as press: it chooses a
    // row, but does not clear one already chosen.
    void pickarradenVelSomEitKlikk_data() {
        QTest::addColumn<QString>("handling");
        QTest::newRow("trykk") << QAccessibleActionInterface::pressAction();
        QTest::newRow("veksle") << QAccessibleActionInterface::toggleAction();
    }
    void pickarradenVelSomEitKlikk() {
        QFETCH(QString, handling);
        QQmlEngine motor;
        // Must come before setData, which compiles the source and has to find the Brakvel module
        // by then.
        motor.addImportPath(QStringLiteral(BRAKVEL_QML_MAPPE));
        QStringList åtvaringar;
        // Warnings are collected rather than failing at once, and compared with an empty list
        // after the last action.
        connect(&motor, &QQmlEngine::warnings, this, [&](const QList<QQmlError> &feil) {
            for (const QQmlError &f : feil)
                åtvaringar.append(f.toString());
        });
        QQmlComponent komponent(&motor);
        komponent.setData(vindaugeQml, QUrl(QStringLiteral("qrc:/test/Vindauge.qml")));
        // The caller owns what create returns. The pointer is null if creation failed or the root
        // is not a window, and the window is destroyed before the component and the engine, which
        // were declared earlier.
        std::unique_ptr<QQuickWindow> vindauge(qobject_cast<QQuickWindow *>(komponent.create()));
        QVERIFY2(vindauge, qPrintable(komponent.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(vindauge.get()));
        QObject *picker = vindauge->property("picker").value<QObject *>();
        auto *tabell = vindauge->findChild<QQuickItem *>(QStringLiteral("tableView"));
        QVERIFY(picker && tabell);
        // Goes through the meta-object because the view is known here only as a QQuickItem. The
        // result stays null while the view has no item for the row.
        auto rad = [&](int i) {
            QQuickItem *celle = nullptr;
            QMetaObject::invokeMethod(tabell, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, celle),
                                      Q_ARG(int, i));
            return celle;
        };
        // The view may create its rows after the window is exposed, so this retries until the last
        // one exists.
        QTRY_VERIFY(rad(2));

        // A row not chosen becomes the choice; the chosen row stays chosen.
        for (const int i : {1, 1, 2}) {
            QAccessibleInterface *lesar = QAccessible::queryAccessibleInterface(rad(i));
            QVERIFY(lesar && lesar->actionInterface());
            QCOMPARE(lesar->role(), QAccessible::RadioButton);
            QVERIFY(lesar->actionInterface()->actionNames().contains(handling));
            lesar->actionInterface()->doAction(handling);
            QCOMPARE(picker->property("valdCelle").toInt(), i);
            // Looks at all three rows, so a row left checked by the previous round is caught:
            // after choosing 2, row 1 must read as unchecked.
            for (int j = 0; j < 3; ++j)
                QCOMPARE(rad(j)->property("checked").toBool(), j == i);
        }
        QCOMPARE(åtvaringar, QStringList());
    }
};

int main(int argc, char *argv[]) {
    // Qt reads the platform when the application object is constructed, so the variable is set
    // first. With offscreen the test needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TstBrakvelTilgjenge test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_brakvel_tilgjenge.moc"
