// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMiljo.h"

#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest>

Q_IMPORT_QML_PLUGIN(DurmoPlugin)

// Gives the QML tests of the shared views private XDG folders, and fails the running test on
// every warning of the QML engine (a binding, type or image error), wherever it comes from.
// The engine's own channel is used, not a message handler: Qt Test puts its handler on top
// of any other once the first test starts, and does not pass messages on.
class KomponentOppsett : public QObject {
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *motor) {
        connect(motor, &QQmlEngine::warnings, this, [](const QList<QQmlError> &aatvaringar) {
            for (const QQmlError &aatvaring : aatvaringar)
                QTest::qFail(qPrintable(aatvaring.toString()),
                             qPrintable(aatvaring.url().toString()), aatvaring.line());
        });
    }

private:
    TestMiljo m_miljø;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_views_komponentar, KomponentOppsett)
#include "tst_views_komponentar.moc"
