// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QQuickItem;

// Sends trackpad scroll events (pixel deltas with a scroll phase), which the QML test API
// cannot make. QML reaches it as the singleton Hjulsendar of ArkvendTest 1.0.
class Hjulsendar : public QObject {
    Q_OBJECT

public:
    static void registrer();

    // One trackpad event at (x, y) in item, moving dx pixels sideways. fase is a Qt.ScrollPhase.
    Q_INVOKABLE void pikselhjul(QQuickItem *item, qreal x, qreal y, int dx, int fase);
};
