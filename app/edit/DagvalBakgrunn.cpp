#include "DagvalBakgrunn.h"

#include <QPainter>

#include <cmath>

DagvalBakgrunn::DagvalBakgrunn(QQuickItem *parent)
    : QQuickPaintedItem(parent) {}

void DagvalBakgrunn::leggTil(const QImage &bilete, QPointF plass) {
    if (bilete.isNull())
        return;
    const QSize storleik(std::max(1, int(std::ceil(width() / del))),
                         std::max(1, int(std::ceil(height() / del))));
    if (m_smaa.size() != storleik) {
        m_smaa = QImage(storleik, QImage::Format_ARGB32_Premultiplied);
        m_smaa.fill(Qt::transparent);
    }
    const QSizeF flate = bilete.deviceIndependentSize() / del;
    const QSize maal(std::max(1, int(std::lround(flate.width()))),
                     std::max(1, int(std::lround(flate.height()))));
    QPainter malar(&m_smaa);
    malar.drawImage(plass / del,
                    bilete.scaled(maal, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    malar.end();
    update();
}

void DagvalBakgrunn::paint(QPainter *malar) {
    if (m_smaa.isNull())
        return;
    malar->setRenderHint(QPainter::SmoothPixmapTransform);
    malar->drawImage(boundingRect(), m_smaa);
}
