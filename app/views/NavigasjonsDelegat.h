// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQuickItem;

// A listener to a navigation stack's changes of screen: vilVise before the stack shows
// `skjerm` (interactive while a swipe may still be cancelled), harVist after. A
// NavBarKnappDelegateController passes both on to each of its `delegatar`.
class NavigasjonsDelegat : public QObject {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QObject::QObject;

    Q_INVOKABLE virtual void vilVise(QQuickItem *skjerm, bool interaktiv) = 0;
    // Most listeners only care what is about to show.
    virtual void harVist(QQuickItem *) {}
};
