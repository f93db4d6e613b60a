// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "brakvel/BrakvelEksport.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QVariant>

#include <optional>

// What a button or a row does: the operation named `selector` on `target`, found by name
// through the meta-object system (a slot, a Q_INVOKABLE, a signal or a QML function). Without
// a `sender` the operation is called with no argument; with one it gets `sender` as its one
// argument, converted to the operation's argument type when that is not QVariant.
struct BRAKVEL_EXPORT Action {
    QPointer<QObject> target;
    QByteArray selector;
    std::optional<QVariant> sender = std::nullopt;

    // Runs the operation. False when the target is gone, the selector is empty, the target has
    // no operation of that name taking that many arguments, or `sender` cannot be converted.
    bool kjøyr() const;

    // Whether the target has an operation of that name that takes `argumentTal` arguments.
    bool harOperasjon(int argumentTal) const;
};
