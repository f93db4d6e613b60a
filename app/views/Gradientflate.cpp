// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Gradientflate.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

Gradientflate::Gradientflate(QQuickItem *parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void Gradientflate::setCornerRadius(qreal radius) {
    if (qFuzzyCompare(m_cornerRadius, radius))
        return;
    m_cornerRadius = radius;
    endra();
}

void Gradientflate::setFarge1(const QColor &farge) {
    if (m_farge1 == farge)
        return;
    m_farge1 = farge;
    endra();
}

void Gradientflate::setFarge2(const QColor &farge) {
    if (m_farge2 == farge)
        return;
    m_farge2 = farge;
    endra();
}

void Gradientflate::endra() {
    emit utsjaanadEndra();
    update();
}

void Gradientflate::paint(QPainter *malar) {
    // In object mode the gradient's unit square is stretched onto the item, as on a
    // gradient layer with the start point (0, 0) and the end point (1, 1).
    QLinearGradient gradient(0, 0, 1, 1);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0, m_farge1);
    gradient.setColorAt(1, m_farge2);
    malar->setRenderHint(QPainter::Antialiasing);
    malar->setPen(Qt::NoPen);
    malar->setBrush(gradient);
    const qreal radius = std::min({m_cornerRadius, width() / 2, height() / 2});
    malar->drawRoundedRect(QRectF(0, 0, width(), height()), radius, radius);
}
