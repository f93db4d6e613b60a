// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The shared controls in a window, bound to a setting the way the screens bind theirs: however a
// control is worked (pointer, keys, a screen reader's actions) it reports the change, the setting
// follows, and a setting that refuses a change takes the control back.
#include "TestMiljo.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <QtQml/qqmlextensionplugin.h>
#include <memory>

Q_IMPORT_QML_PLUGIN(DurmoPlugin)

namespace {

// A switch bound to `innstilling.paa` and a number chooser bound to `innstilling.tal`. The
// setting keeps what it is given unless `nektar`; a refused change is reported as a change
// back to what it holds, as the controllers do.
const QByteArray vindaugeQml = R"(
import QtQuick
import Durmo
Window {
    visible: true
    width: 400
    height: 200
    property alias brytar: brytar
    property alias talval: talval
    property alias innstilling: innstilling
    QtObject {
        id: innstilling
        property bool paa: false
        property int tal: 5
        property bool nektar: false
        function setPaa(paa) {
            if (nektar)
                innstilling.paaChanged()
            else
                innstilling.paa = paa
        }
    }
    Column {
        width: parent.width
        Brytar {
            id: brytar
            width: parent.width
            text: "Lokalnett"
            checked: innstilling.paa
            onToggled: innstilling.setPaa(checked)
        }
        Talval {
            id: talval
            from: 1
            to: 12
            value: innstilling.tal
            onValueModified: innstilling.tal = value
            Accessible.name: "Månad"
        }
    }
}
)";

// Runs a screen reader's action `handling` on `item`, as AT-SPI does.
bool gjerHandling(QQuickItem *item, const QString &handling) {
    QAccessibleInterface *lesar = QAccessible::queryAccessibleInterface(item);
    if (!lesar || !lesar->actionInterface() ||
        !lesar->actionInterface()->actionNames().contains(handling))
        return false;
    lesar->actionInterface()->doAction(handling);
    return true;
}

} // namespace

class TstViewsKontrollar : public QObject {
    Q_OBJECT
    TestMiljo m_miljø;
    std::unique_ptr<QQmlEngine> m_motor;
    std::unique_ptr<QQuickWindow> m_vindauge;
    QStringList m_åtvaringar;

    QQuickItem *del(const char *namn) const {
        return m_vindauge->property(namn).value<QQuickItem *>();
    }
    QObject *innstilling() const { return m_vindauge->property("innstilling").value<QObject *>(); }

private slots:
    void init() {
        m_åtvaringar.clear();
        m_motor = std::make_unique<QQmlEngine>();
        m_motor->addImportPath(QStringLiteral(DURMO_QML_MAPPE));
        connect(m_motor.get(), &QQmlEngine::warnings, this, [this](const QList<QQmlError> &feil) {
            for (const QQmlError &f : feil)
                m_åtvaringar.append(f.toString());
        });
        QQmlComponent komponent(m_motor.get());
        komponent.setData(vindaugeQml, QUrl(QStringLiteral("qrc:/test/Vindauge.qml")));
        m_vindauge.reset(qobject_cast<QQuickWindow *>(komponent.create()));
        QVERIFY2(m_vindauge, qPrintable(komponent.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(m_vindauge.get()));
    }
    void cleanup() {
        m_vindauge.reset();
        m_motor.reset();
        QCOMPARE(m_åtvaringar, QStringList());
    }

    // Each way of turning the switch reports `toggled` and turns the setting, twice over; a
    // refused change leaves both as they were.
    void brytarenFylgjerSetjinga_data() {
        QTest::addColumn<QString>("korleis");
        QTest::addColumn<bool>("nektar");
        for (const char *korleis :
             {"peikar", "mellomrom", "retur", "enter", "trykkhandling", "vekslehandling"}) {
            QTest::addRow("%s", korleis) << QString::fromLatin1(korleis) << false;
            QTest::addRow("%s, nekta", korleis) << QString::fromLatin1(korleis) << true;
        }
    }
    void brytarenFylgjerSetjinga() {
        QFETCH(QString, korleis);
        QFETCH(bool, nektar);
        QQuickItem *brytar = del("brytar");
        innstilling()->setProperty("nektar", nektar);
        brytar->forceActiveFocus();
        QSignalSpy vendt(brytar, SIGNAL(toggled()));

        for (const bool venta : {true, false}) {
            if (korleis == QLatin1String("peikar")) {
                QTest::mouseClick(m_vindauge.get(), Qt::LeftButton, {},
                                  brytar->mapToScene(QPointF(20, brytar->height() / 2)).toPoint());
            } else if (korleis == QLatin1String("mellomrom")) {
                QTest::keyClick(m_vindauge.get(), Qt::Key_Space);
            } else if (korleis == QLatin1String("retur")) {
                QTest::keyClick(m_vindauge.get(), Qt::Key_Return);
            } else if (korleis == QLatin1String("enter")) {
                QTest::keyClick(m_vindauge.get(), Qt::Key_Enter);
            } else {
                QVERIFY(gjerHandling(brytar, korleis == QLatin1String("trykkhandling")
                                                 ? QAccessibleActionInterface::pressAction()
                                                 : QAccessibleActionInterface::toggleAction()));
            }
            const bool paa = innstilling()->property("paa").toBool();
            QCOMPARE(paa, nektar ? false : venta);
            QCOMPARE(brytar->property("checked").toBool(), paa);
            if (nektar)
                break;
        }
        QCOMPARE(vendt.count(), nektar ? 1 : 2);
    }

    // Keys and a screen reader's increase and decrease actions step the number and the setting
    // together.
    void talvaletFylgjerSetjinga_data() {
        QTest::addColumn<QString>("korleis");
        QTest::addColumn<int>("venta");
        QTest::newRow("opp") << "opp" << 6;
        QTest::newRow("side opp") << "sideOpp" << 6;
        QTest::newRow("aukehandling") << "auke" << 6;
        QTest::newRow("minkehandling") << "minke" << 4;
    }
    void talvaletFylgjerSetjinga() {
        QFETCH(QString, korleis);
        QFETCH(int, venta);
        QQuickItem *talval = del("talval");
        talval->forceActiveFocus();
        QSignalSpy endra(talval, SIGNAL(valueModified()));
        if (korleis == QLatin1String("opp"))
            QTest::keyClick(m_vindauge.get(), Qt::Key_Up);
        else if (korleis == QLatin1String("sideOpp"))
            QTest::keyClick(m_vindauge.get(), Qt::Key_PageUp);
        else
            QVERIFY(gjerHandling(talval, korleis == QLatin1String("auke")
                                             ? QAccessibleActionInterface::increaseAction()
                                             : QAccessibleActionInterface::decreaseAction()));
        QCOMPARE(endra.count(), 1);
        QCOMPARE(innstilling()->property("tal").toInt(), venta);
        QCOMPARE(talval->property("value").toInt(), venta);
    }
};

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TstViewsKontrollar test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_views_kontrollar.moc"
