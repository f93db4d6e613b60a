#include "arkvend/SideController.h"

#include "arkvend/SideControllerDelegat.h"
#include "arkvend/SideRekning.h"

#include <QQmlEngine>
#include <QTimer>

#include <chrono>
#include <cstdio>

namespace {

constexpr std::chrono::milliseconds rapportEtter{250};

// A coordinate as the diagnostic line shows it: always with a decimal point, 12.0 or 12.5.
QString koordinat(qreal verdi) {
    QString tekst = QString::number(verdi, 'g', QLocale::FloatingPointShortest);
    if (!tekst.contains(QLatin1Char('.')) && !tekst.contains(QLatin1Char('e')) && qIsFinite(verdi))
        tekst += QStringLiteral(".0");
    return tekst;
}

} // namespace

SideController::SideController(QObject *parent)
    : QObject(parent) {}

void SideController::setBakgrunnsFarge(const QColor &farge) {
    if (farge == m_bakgrunnsFarge)
        return;
    m_bakgrunnsFarge = farge;
    emit bakgrunnsFargeChanged();
}

void SideController::setTalSider(int talSider) {
    talSider = qMax(0, talSider);
    if (talSider == m_talSider)
        return;
    m_talSider = talSider;
    emit oppsettChanged();
}

void SideController::setBreidd(qreal breidd) {
    if (breidd == m_breidd)
        return;
    m_breidd = breidd;
    const Breiddsklasse klasse = breiddsklasse();
    if (m_forrigeKlasse != klasse) {
        m_forrigeKlasse = klasse;
        oppdaterLayout();
    } else {
        emit oppsettChanged();
    }
    // Keep the chosen page in view when the pager is resized.
    emit rullTil(m_valdSide * m_breidd, false);
}

SideController::Breiddsklasse SideController::breiddsklasse() const {
    return m_breidd >= regularFraBreidd ? Regular : Kompakt;
}

qreal SideController::sideBreidd() const {
    return m_sideOppsett == Regular ? m_breidd * regularSidedel : m_breidd;
}

QList<qreal> SideController::sideXar() const {
    QList<qreal> xar;
    xar.reserve(m_talSider);
    for (int i = 0; i < m_talSider; ++i)
        xar.append(i * sideBreidd());
    return xar;
}

qreal SideController::innhaldBreidd() const {
    return m_sideOppsett == Regular ? m_breidd : m_talSider * m_breidd;
}

bool SideController::rullingPaa() const {
    return m_sideOppsett == Kompakt && m_sveipingTillaten && !m_dekt;
}

qreal SideController::sideMaal(qreal innhaldX, qreal fart) const {
    return SideRekning::sideMaal(innhaldX, fart, m_breidd, m_talSider);
}

bool SideController::bla(int steg) {
    if (!rullingPaa() || m_talSider == 0)
        return false;
    const int maal = int(qBound(qint64(0), qint64(m_valdSide) + steg, qint64(m_talSider - 1)));
    if (maal == m_valdSide)
        return false;
    setSide(maal);
    return true;
}

void SideController::setSide(int n) {
    setValdSide(n);
    gaaTilValdSide();
}

void SideController::setDelegat(QObject *lyttar) {
    if (!lyttar)
        return;
    if (!lyttar->parent() && lyttar->thread() == thread()) {
        lyttar->setParent(this);
        QQmlEngine::setObjectOwnership(lyttar, QQmlEngine::CppOwnership);
    }
    SideControllerDelegat::kopl(this, lyttar);
}

void SideController::tillatSveiping(bool tillat) {
    m_sveipingTillaten = tillat;
    meldRulling();
}

void SideController::oppdaterLayout() {
    m_sideOppsett = breiddsklasse();
    emit sideOppsettChanged();
    emit oppsettChanged();
    meldRulling();
}

void SideController::viewWillAppear() {
    oppdaterLayout();
    setDekt(true);
}

void SideController::viewDidAppear() {
    emit rullTil(m_valdSide * m_breidd, true);
    setDekt(false);
}

void SideController::scrollViewWillBeginDragging() {
    emit startaSveiping();
}

void SideController::scrollViewDidScroll(qreal innhaldX) {
    if (m_breidd <= 0 || !isSignalConnected(QMetaMethod::fromSignal(&SideController::sveipar)))
        return;
    const SideRekning::Sveiping s = SideRekning::sveiping(m_valdSide, m_breidd, innhaldX);
    emit sveipar(s.mot, s.progresjon);
}

void SideController::scrollViewDidEndDecelerating(qreal innhaldX) {
    if (m_breidd <= 0)
        return;
    const int p = SideRekning::sideVed(innhaldX, m_breidd);
    if (p == m_valdSide)
        return;
    setValdSide(p);
    gaaTilValdSide();
    emit fullforteSveiping(m_valdSide);
}

void SideController::touchesBegan(QPointF punkt) {
    const QByteArray linje =
        QStringLiteral("(%1, %2)\n").arg(koordinat(punkt.x()), koordinat(punkt.y())).toUtf8();
    std::fwrite(linje.constData(), 1, std::size_t(linje.size()), stdout);
    std::fflush(stdout);
}

void SideController::setValdSide(int side) {
    if (side == m_valdSide)
        return;
    m_valdSide = side;
    emit sideChanged();
}

void SideController::setDekt(bool dekt) {
    if (dekt == m_dekt)
        return;
    m_dekt = dekt;
    emit dektChanged();
    meldRulling();
}

void SideController::gaaTilValdSide() {
    emit rullTil(m_valdSide * m_breidd, true);
    // Each page change reports on its own timer, with the page chosen when it fires.
    QTimer::singleShot(rapportEtter, this, [this] { emit fullforteSveiping(m_valdSide); });
}

void SideController::meldRulling() {
    const bool paa = rullingPaa();
    if (paa == m_rullingPaa)
        return;
    m_rullingPaa = paa;
    emit rullingPaaChanged();
}
