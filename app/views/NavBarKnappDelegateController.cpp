#include "NavBarKnappDelegateController.h"

#include "NavigasjonsDelegat.h"

NavBarKnappDelegateController::NavBarKnappDelegateController(QQuickItem *navBarController,
                                                             QObject *parent)
    : QObject(parent) {
    setNavBarController(navBarController);
}

NavBarKnappDelegateController::NavBarKnappDelegateController(QObject *parent)
    : QObject(parent) {}

NavBarKnappDelegateController::~NavBarKnappDelegateController() {
    if (!m_navBarController)
        return;
    NavigasjonsDelegat *plass = NavigasjonsDelegat::av(m_navBarController);
    if (plass->delegat() == this) {
        plass->setDelegat(m_forrige);
        return;
    }
    auto *ytre = qobject_cast<NavBarKnappDelegateController *>(plass->delegat());
    while (ytre && ytre->m_forrige != this)
        ytre = qobject_cast<NavBarKnappDelegateController *>(ytre->m_forrige.data());
    if (ytre)
        ytre->slepp(this);
}

void NavBarKnappDelegateController::slepp(NavBarKnappDelegateController *innpakka) {
    QList<QPointer<QObject>> delegatar;
    for (const QPointer<QObject> &delegat : std::as_const(m_delegatar)) {
        if (delegat != innpakka) {
            delegatar.append(delegat);
            continue;
        }
        for (QObject *arving : innpakka->delegatar())
            delegatar.append(arving);
    }
    m_delegatar = delegatar;
    m_forrige = innpakka->m_forrige;
    emit delegatarEndra();
}

void NavBarKnappDelegateController::setNavBarController(QQuickItem *stabel) {
    if (m_navBarController || !stabel)
        return;
    m_navBarController = stabel;
    NavigasjonsDelegat *plass = NavigasjonsDelegat::av(stabel);
    m_forrige = plass->delegat();
    if (m_forrige)
        m_delegatar.append(m_forrige);
    plass->setDelegat(this);
    emit navBarControllerEndra();
    emit delegatarEndra();
}

QList<QObject *> NavBarKnappDelegateController::delegatar() const {
    QList<QObject *> levande;
    for (const QPointer<QObject> &delegat : m_delegatar) {
        if (delegat)
            levande.append(delegat);
    }
    return levande;
}

void NavBarKnappDelegateController::leggTil(QObject *delegat) {
    if (!delegat)
        return;
    m_delegatar.append(delegat);
    emit delegatarEndra();
}

void NavBarKnappDelegateController::vilVise(QQuickItem *skjerm, bool interaktiv) {
    // Listeners added while the others are told hear the next notification.
    const QList<QPointer<QObject>> mottakarar = m_delegatar;
    for (const QPointer<QObject> &delegat : mottakarar)
        NavigasjonsDelegat::sendVilVise(delegat, skjerm, interaktiv);
}

void NavBarKnappDelegateController::harVist(QQuickItem *skjerm) {
    const QList<QPointer<QObject>> mottakarar = m_delegatar;
    for (const QPointer<QObject> &delegat : mottakarar)
        NavigasjonsDelegat::sendHarVist(delegat, skjerm);
}
