// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Aatvaringsvakt.h"

#include <QQmlEngine>
#include <QQmlError>

#include <utility>

// Gathers the warnings of every engine passed in into one static object's list, which hent empties
// as it hands it over, so a warning is returned just once.
void Aatvaringsvakt::vakt(QQmlEngine *engine) {
    static Aatvaringsvakt vakt;
    qmlRegisterSingletonInstance("ArkvendTest", 1, 0, "Aatvaringar", &vakt);
    connect(engine, &QQmlEngine::warnings, &vakt, [](const QList<QQmlError> &aatvaringar) {
        for (const QQmlError &aatvaring : aatvaringar)
            vakt.m_fanga << aatvaring.toString();
    });
}

QStringList Aatvaringsvakt::hent() {
    return std::exchange(m_fanga, {});
}
