// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "arkvend/Sidebla.h"

#include "arkvend/SideControllerDelegat.h"
#include "arkvend/SideRekning.h"

#include <QMetaMethod>
#include <QQmlEngine>
#include <QTimer>

#include <chrono>

namespace {
// How long after a page change gaaTilValdSide reports the chosen page.
constexpr std::chrono::milliseconds rapportEtter{250};
} // namespace

Sidebla::Sidebla(QObject *parent)
    : QObject(parent) {}

void Sidebla::setBakgrunnsFarge(const QColor &farge) {
    if (farge == m_bakgrunnsFarge)
        return;
    m_bakgrunnsFarge = farge;
    emit bakgrunnsFargeChanged();
}

qreal Sidebla::sideMaal(qreal innhald, qreal fart) const {
    return SideRekning::sideMaal(innhald, fart, sidelengd(), sidetal());
}

bool Sidebla::bla(int steg) {
    if (!rullingPaa() || sidetal() == 0)
        return false;
    // Added in 64 bits so that a large step cannot overflow, then held to the existing pages: from
    // page 3 of 5, a step of 4 gives 7 and lands on 4.
    const int maal = int(qBound(qint64(0), qint64(m_valdSide) + steg, qint64(sidetal() - 1)));
    if (maal == m_valdSide)
        return false;
    setSide(maal);
    return true;
}

// Scrolls and starts a report even when n is already the chosen page; only sideChanged is left out
// then.
void Sidebla::setSide(int n) {
    setValdSide(n);
    gaaTilValdSide();
}

void Sidebla::setDelegat(QObject *lyttar) {
    if (!lyttar)
        return;
    // A listener without a parent is adopted and lives as long as the pager; Qt allows a parent
    // only within one thread. C++ ownership keeps the QML engine from collecting it.
    if (!lyttar->parent() && lyttar->thread() == thread()) {
        lyttar->setParent(this);
        QQmlEngine::setObjectOwnership(lyttar, QQmlEngine::CppOwnership);
    }
    // The listener's methods are looked up once, here. Giving the same listener twice makes it
    // hear everything twice.
    SideControllerDelegat::kopl(this, lyttar);
}

void Sidebla::tillatSveiping(bool tillat) {
    m_sveipingTillaten = tillat;
    meldRulling();
}

void Sidebla::scrollViewWillBeginDragging() {
    emit startaSveiping();
}

void Sidebla::scrollViewDidScroll(qreal innhald) {
    // This runs for every scroll movement, so the work is skipped when nobody listens. The length
    // check also prevents a division by zero.
    if (sidelengd() <= 0 || !isSignalConnected(QMetaMethod::fromSignal(&Sidebla::sveipar)))
        return;
    // With page 1 chosen and a length of 400, offset 500 gives page 2 and 0.25.
    const SideRekning::Sveiping s = SideRekning::sveiping(m_valdSide, sidelengd(), innhald);
    emit sveipar(s.mot, s.progresjon);
}

void Sidebla::scrollViewDidEndDecelerating(qreal innhald) {
    if (sidelengd() <= 0)
        return;
    // Truncated, not rounded: with a length of 400, offset 700 is still page 1, while 799.9999
    // counts as page 2.
    const int p = SideRekning::sideVed(innhald, sidelengd());
    if (p == m_valdSide)
        return;
    setValdSide(p);
    gaaTilValdSide();
    // A swipe is reported at once here and again by the timer that gaaTilValdSide has just
    // started.
    emit fullforteSveiping(m_valdSide);
}

void Sidebla::setValdSide(int side) {
    if (side == m_valdSide)
        return;
    m_valdSide = side;
    emit sideChanged();
}

void Sidebla::gaaTilValdSide() {
    emit rullTil(m_valdSide * sidelengd(), true);
    // Each page change reports on its own timer, with the page chosen when it fires.
    QTimer::singleShot(rapportEtter, this, [this] { emit fullforteSveiping(m_valdSide); });
}

void Sidebla::meldRulling() {
    const bool paa = rullingPaa();
    // m_rullingPaa holds the last value announced, so callers may call this after any change that
    // could matter, and the signal comes only when the result differs.
    if (paa == m_rullingPaa)
        return;
    m_rullingPaa = paa;
    emit rullingPaaChanged();
}
