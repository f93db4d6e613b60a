// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "NavigasjonsDelegat.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Lets several listeners hear one navigation stack. It connects to the stack's vilVise and
// harVist signals, emits its own, and connects each entry of `delegatar` to them in order:
// an entry listed twice hears every notification twice. Whatever listened to the stack before
// keeps hearing it, and first; so do the listeners of an earlier controller on the same
// stack, whether or not this one is still there.
//
// In QML `navBarController` must be given at creation:
//     kontrollerKomponent.createObject(eigar, { navBarController: stabel })
class NavBarKnappDelegateController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *navBarController READ navBarController WRITE setNavBarController NOTIFY
                   navBarControllerEndra REQUIRED)
    Q_PROPERTY(QList<QObject *> delegatar READ delegatar NOTIFY delegatarEndra)

public:
    NavBarKnappDelegateController(QQuickItem *navBarController, QObject *parent = nullptr);
    // Only for QML, which must set navBarController at once.
    explicit NavBarKnappDelegateController(QObject *parent = nullptr);

    QQuickItem *navBarController() const { return m_navBarController; }
    // Connects to the stack's signals; a controller serves one stack for good, so any later
    // call is ignored.
    void setNavBarController(QQuickItem *stabel);

    // The listeners still alive, in order.
    QList<QObject *> delegatar() const;
    Q_INVOKABLE void leggTil(NavigasjonsDelegat *delegat);

signals:
    // The stack's notifications, passed on.
    void vilVise(QQuickItem *skjerm, bool interaktiv);
    void harVist(QQuickItem *skjerm);
    void navBarControllerEndra();
    void delegatarEndra();

private:
    QPointer<QQuickItem> m_navBarController;
    QList<QPointer<NavigasjonsDelegat>> m_delegatar;
};
