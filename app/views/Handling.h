// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Runs an Action from QML: the operation named `selector` on `target`.
class Handling : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // False when there is no target or it has no invokable of that name.
    Q_INVOKABLE static bool utfor(QObject *target, const QString &selector);
};
