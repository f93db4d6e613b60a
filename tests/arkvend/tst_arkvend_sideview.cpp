// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Aatvaringsvakt.h"
#include "Hjulsendar.h"
#include "TestMiljo.h"

#include <QQmlEngine>
#include <QtQuickTest>

// Gives the QML tests of the pager's view private XDG folders, a catcher for warnings and a
// sender of trackpad events.
class SideViewOppsett : public QObject {
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine) {
        Aatvaringsvakt::vakt(engine);
        Hjulsendar::registrer();
    }

private:
    TestMiljo m_miljø;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_arkvend_sideview, SideViewOppsett)
#include "tst_arkvend_sideview.moc"
