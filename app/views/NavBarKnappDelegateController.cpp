// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NavBarKnappDelegateController.h"

// Relays two signals in a chain: from the stack to this controller, and from the controller to
// each listener. Listeners connect to the controller's own signals, so they may be added before or
// after the stack is set. Neither the stack nor the listeners are owned here; both are held by
// QPointer.
NavBarKnappDelegateController::NavBarKnappDelegateController(QQuickItem *navBarController,
                                                             QObject *parent)
    : QObject(parent) {
    setNavBarController(navBarController);
}

NavBarKnappDelegateController::NavBarKnappDelegateController(QObject *parent)
    : QObject(parent) {}

void NavBarKnappDelegateController::setNavBarController(QQuickItem *stabel) {
    if (m_navBarController || !stabel)
        return;
    m_navBarController = stabel;
    // The stack declares its signals in QML, where a screen is an Item.
    connect(stabel, SIGNAL(vilVise(QQuickItem *, bool)), this, SIGNAL(vilVise(QQuickItem *, bool)));
    // Looked up by name at run time, so a mismatch in the signature shows as a warning and not as
    // a compile error.
    connect(stabel, SIGNAL(harVist(QQuickItem *)), this, SIGNAL(harVist(QQuickItem *)));
    emit navBarControllerEndra();
}

QList<QObject *> NavBarKnappDelegateController::delegatar() const {
    QList<QObject *> levande;
    for (const QPointer<NavigasjonsDelegat> &delegat : m_delegatar) {
        // A deleted listener leaves a null entry in m_delegatar, which is passed over here.
        if (delegat)
            levande.append(delegat);
    }
    return levande;
}

void NavBarKnappDelegateController::leggTil(NavigasjonsDelegat *delegat) {
    if (!delegat)
        return;
    m_delegatar.append(delegat);
    // Qt calls slots in the order they were connected, which gives the order of the list.
    connect(this, &NavBarKnappDelegateController::vilVise, delegat, &NavigasjonsDelegat::vilVise);
    connect(this, &NavBarKnappDelegateController::harVist, delegat, &NavigasjonsDelegat::harVist);
    emit delegatarEndra();
}
