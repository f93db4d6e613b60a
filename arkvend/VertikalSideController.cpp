// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "arkvend/VertikalSideController.h"

VertikalSideController::VertikalSideController(QObject *parent)
    : Sidebla(parent) {}

void VertikalSideController::setHogd(qreal hogd) {
    if (hogd == m_hogd)
        return;
    m_hogd = hogd;
    emit oppsettChanged();
    // Keep the chosen page in view when the pager is resized.
    emit rullTil(side() * m_hogd, false);
}

QList<qreal> VertikalSideController::sideYar() const {
    QList<qreal> yar;
    yar.reserve(m_sider.size());
    for (qsizetype i = 0; i < m_sider.size(); ++i)
        yar.append(i * m_hogd);
    return yar;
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
            // A page that has left can be destroyed later without causing another round of
            // siderBytte.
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
    } else if (side() >= m_sider.size()) {
        // With page 3 chosen and two pages left, page 1 is chosen.
        setSide(int(m_sider.size() - 1));
    } else {
        emit rullTil(side() * m_hogd, false);
    }
}
