// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMiljo.h"

#include <QQmlEngine>
#include <QtQuickTest>

// Gives the QML tests of the dialogs private XDG folders, and fails the running test on every
// warning of the QML engine (a binding, type or image error), wherever it comes from.
class DialogOppsett : public QObject {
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

QUICK_TEST_MAIN_WITH_SETUP(tst_brakvel_dialogar, DialogOppsett)
#include "tst_brakvel_dialogar.moc"
