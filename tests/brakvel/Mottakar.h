// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "brakvel/ActionsheetAction.h"

#include <QObject>
#include <QStringList>
#include <QVariant>

// A target for actions that writes down every call it gets: the operation's name and, for
// an operation that takes an argument, what it got.
class Mottakar : public QObject {
    Q_OBJECT

public:
    QStringList kall;
    QVariant argument;
    ActionsheetAction rad;

public slots:
    void trykt() { kall << QStringLiteral("trykt"); }
    void tal(int n) {
        kall << QStringLiteral("tal");
        argument = n;
    }
    void verdi(const QVariant &v) {
        kall << QStringLiteral("verdi");
        argument = v;
    }
    void slett(const ActionsheetAction &r) {
        kall << QStringLiteral("slett");
        rad = r;
    }
};
