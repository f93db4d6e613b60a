// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QStringList>

class QQmlEngine;

// Catches every warning a QML engine gives, so that a QML test can fail on a warning it did
// not expect. QML reaches it as the singleton Aatvaringar of ArkvendTest 1.0.
class Aatvaringsvakt : public QObject {
    Q_OBJECT

public:
    // Makes the singleton known to QML and starts catching the engine's warnings; they are
    // still printed as before.
    static void vakt(QQmlEngine *engine);

    // The warnings caught since the last call, which are then forgotten.
    Q_INVOKABLE QStringList hent();

private:
    QStringList m_fanga;
};
