// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Handling.h"

#include "brakvel/Action.h"

// Refuses a null target or empty selector, otherwise returns the result of a temporary Action.
bool Handling::utfor(QObject *target, const QString &selector) {
    if (!target || selector.isEmpty())
        return false;
    return Action{target, selector.toUtf8()}.kjøyr();
}
