#include "arkvend/VertikalSideController.h"

#include "arkvend/SideControllerDelegat.h"
#include "arkvend/SideRekning.h"

#include <QQmlEngine>
#include <QTimer>

#include <chrono>

namespace {

constexpr std::chrono::milliseconds rapportEtter{250};

} // namespace

VertikalSideController::VertikalSideController(QObject *parent)
    : QObject(parent) {}

void VertikalSideController::setBakgrunnsFarge(const QColor &farge) {
    if (farge == m_bakgrunnsFarge)
        return;
    m_bakgrunnsFarge = farge;
    emit bakgrunnsFargeChanged();
}

void VertikalSideController::setHogd(qreal hogd) {
    if (hogd == m_hogd)
        return;
    m_hogd = hogd;
    emit oppsettChanged();
    // Keep the chosen page in view when the pager is resized.
    emit rullTil(m_valdSide * m_hogd, false);
}

QList<qreal> VertikalSideController::sideYar() const {
    QList<qreal> yar;
    yar.reserve(m_sider.size());
    for (qsizetype i = 0; i < m_sider.size(); ++i)
        yar.append(i * m_hogd);
    return yar;
}

qreal VertikalSideController::sideMaal(qreal innhaldY, qreal fart) const {
    return SideRekning::sideMaal(innhaldY, fart, m_hogd, int(m_sider.size()));
}

bool VertikalSideController::bla(int steg) {
    if (!rullingPaa() || m_sider.isEmpty())
        return false;
    const qint64 siste = m_sider.size() - 1;
    const int maal = int(qBound(qint64(0), qint64(m_valdSide) + steg, siste));
    if (maal == m_valdSide)
        return false;
    setSide(maal);
    return true;
}

void VertikalSideController::setSide(int n) {
    setValdSide(n);
    gaaTilValdSide();
}

void VertikalSideController::setSider(const QList<QObject *> &sider) {
    QList<QObject *> nye;
    nye.reserve(sider.size());
    for (QObject *side : sider) {
        if (side && !nye.contains(side))
            nye.append(side);
    }
    if (nye == m_sider)
        return;

    QList<QObject *> fjerna;
    for (QObject *side : std::as_const(m_sider)) {
        if (!nye.contains(side)) {
            disconnect(side, &QObject::destroyed, this, nullptr);
            fjerna.append(side);
        }
    }
    for (QObject *side : std::as_const(nye)) {
        if (!m_sider.contains(side))
            connect(side, &QObject::destroyed, this, &VertikalSideController::sideOydelagd);
    }
    m_sider = nye;
    if (!fjerna.isEmpty())
        emit siderFjerna(fjerna);
    siderBytte();
}

void VertikalSideController::setDelegat(QObject *lyttar) {
    if (!lyttar)
        return;
    if (!lyttar->parent() && lyttar->thread() == thread()) {
        lyttar->setParent(this);
        QQmlEngine::setObjectOwnership(lyttar, QQmlEngine::CppOwnership);
    }
    SideControllerDelegat::kopl(this, lyttar);
}

void VertikalSideController::tillatSveiping(bool tillat) {
    if (tillat == m_sveipingTillaten)
        return;
    m_sveipingTillaten = tillat;
    emit rullingPaaChanged();
}

void VertikalSideController::scrollViewWillBeginDragging() {
    emit startaSveiping();
}

void VertikalSideController::scrollViewDidScroll(qreal innhaldY) {
    if (m_hogd <= 0 ||
        !isSignalConnected(QMetaMethod::fromSignal(&VertikalSideController::sveipar)))
        return;
    const SideRekning::Sveiping s = SideRekning::sveiping(m_valdSide, m_hogd, innhaldY);
    emit sveipar(s.mot, s.progresjon);
}

void VertikalSideController::scrollViewDidEndDecelerating(qreal innhaldY) {
    if (m_hogd <= 0)
        return;
    const int p = SideRekning::sideVed(innhaldY, m_hogd);
    if (p == m_valdSide)
        return;
    setValdSide(p);
    gaaTilValdSide();
    emit fullforteSveiping(m_valdSide);
}

void VertikalSideController::setValdSide(int side) {
    if (side == m_valdSide)
        return;
    m_valdSide = side;
    emit sideChanged();
}

void VertikalSideController::gaaTilValdSide() {
    emit rullTil(m_valdSide * m_hogd, true);
    // Each page change reports on its own timer, with the page chosen when it fires.
    QTimer::singleShot(rapportEtter, this, [this] { emit fullforteSveiping(m_valdSide); });
}

// A page deleted by its owner leaves the list; it is not handed to the view, which has lost it
// already.
void VertikalSideController::sideOydelagd(QObject *side) {
    m_sider.removeAll(side);
    siderBytte();
}

void VertikalSideController::siderBytte() {
    emit siderChanged();
    emit oppsettChanged();
    if (m_sider.isEmpty()) {
        setValdSide(0);
        emit rullTil(0, false);
    } else if (m_valdSide >= m_sider.size()) {
        setSide(int(m_sider.size() - 1));
    } else {
        emit rullTil(m_valdSide * m_hogd, false);
    }
}
