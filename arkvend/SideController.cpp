// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "arkvend/SideController.h"

#include <QLocale>

#include <cstdio>

namespace {

// A coordinate as the diagnostic line shows it: always with a decimal point, 12.0 or 12.5.
QString koordinat(qreal verdi) {
    // The shortest text that reads back as the same number, so 12.5 gives "12.5" and 12.0 gives
    // "12".
    QString tekst = QString::number(verdi, 'g', QLocale::FloatingPointShortest);
    // Only a plain whole number gets the ending; "1e+20", "inf" and "nan" stay as they are.
    if (!tekst.contains(QLatin1Char('.')) && !tekst.contains(QLatin1Char('e')) && qIsFinite(verdi))
        tekst += QStringLiteral(".0");
    return tekst;
}

} // namespace

SideController::SideController(QObject *parent)
    : Sidebla(parent) {}

void SideController::setTalSider(int talSider) {
    // A negative count is taken as no pages.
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
    // m_forrigeKlasse starts empty, so the first new width always lays out in full. After that,
    // going from 790 to 810 changes class and lays out again, while 810 to 900 only announces new
    // numbers.
    if (m_forrigeKlasse != klasse) {
        m_forrigeKlasse = klasse;
        oppdaterLayout();
    } else {
        emit oppsettChanged();
    }
    // Keep the chosen page in view when the pager is resized.
    emit rullTil(side() * m_breidd, false);
}

SideController::Breiddsklasse SideController::breiddsklasse() const {
    return m_breidd >= regularFraBreidd ? Regular : Kompakt;
}

qreal SideController::sideBreidd() const {
    // Follows the class last laid out, not that of the current width, so page widths and positions
    // change together in oppdaterLayout. A regular pager 1000 wide gives pages of 200.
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
    // Regular content is just as wide as the pager, which leaves nothing to scroll; three compact
    // pages of 400 make 1200.
    return m_sideOppsett == Regular ? m_breidd : m_talSider * m_breidd;
}

void SideController::oppdaterLayout() {
    // Stored before the signals, since the layout getters and kanRulle read it when listeners ask.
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
    // The scroll to the chosen page is asked for while the cover is still up.
    emit rullTil(side() * m_breidd, true);
    setDekt(false);
}

void SideController::touchesBegan(QPointF punkt) {
    const QByteArray linje =
        QStringLiteral("(%1, %2)\n").arg(koordinat(punkt.x()), koordinat(punkt.y())).toUtf8();
    std::fwrite(linje.constData(), 1, std::size_t(linje.size()), stdout);
    // Flushed so that the line comes out at once even when standard output is a pipe or a file.
    std::fflush(stdout);
}

void SideController::setDekt(bool dekt) {
    if (dekt == m_dekt)
        return;
    m_dekt = dekt;
    emit dektChanged();
    // kanRulle depends on m_dekt, so raising or lifting the cover can switch scrolling.
    meldRulling();
}
