// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DagvalBakgrunn.h"

#include <QPainter>

#include <cmath>

DagvalBakgrunn::DagvalBakgrunn(QQuickItem *parent)
    : QQuickPaintedItem(parent) {}

void DagvalBakgrunn::leggTil(const QImage &bilete, QPointF plass) {
    if (bilete.isNull() || width() <= 0 || height() <= 0)
        return;
    const QSize storleik(std::max(1, int(std::lround(width() / del))),
                         std::max(1, int(std::lround(height() / del))));
    if (m_smaa.size() != storleik) {
        m_smaa = QImage(storleik, QImage::Format_ARGB32_Premultiplied);
        m_smaa.fill(Qt::transparent);
    }
    // The picture's edges in the small picture, rounded the same way on every side, so that
    // a picture as large as this item covers all of it.
    const qreal kx = storleik.width() / width();
    const qreal ky = storleik.height() / height();
    const QRectF flate(plass, bilete.deviceIndependentSize());
    const QPoint start(int(std::lround(flate.left() * kx)), int(std::lround(flate.top() * ky)));
    const QSize maal(std::max(1, int(std::lround(flate.right() * kx)) - start.x()),
                     std::max(1, int(std::lround(flate.bottom() * ky)) - start.y()));
    QPainter malar(&m_smaa);
    malar.drawImage(start, bilete.scaled(maal, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    malar.end();
    update();
}

void DagvalBakgrunn::paint(QPainter *malar) {
    if (m_smaa.isNull())
        return;
    malar->setRenderHint(QPainter::SmoothPixmapTransform);
    malar->drawImage(boundingRect(), m_smaa);
}
