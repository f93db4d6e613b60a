// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "Tintbilete.h"

#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QtQml/qqmlfile.h>

Tintbilete::Tintbilete(QQuickItem *parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void Tintbilete::setKjelde(const QUrl &kjelde) {
    if (kjelde == m_kjelde)
        return;
    m_kjelde = kjelde;
    m_bilete = {};
    emit kjeldeChanged();
    update();
}

void Tintbilete::setFarge(const QColor &farge) {
    if (farge == m_farge)
        return;
    m_farge = farge;
    m_bilete = {};
    emit fargeChanged();
    update();
}

void Tintbilete::setHjorneRadius(qreal radius) {
    if (radius == m_hjorneRadius)
        return;
    m_hjorneRadius = radius;
    emit hjorneRadiusChanged();
    update();
}

QImage Tintbilete::teikn(const QSize &storleik) const {
    const QString sti = QQmlFile::urlToLocalFileOrQrc(m_kjelde);
    if (sti.isEmpty())
        return {};
    QImageReader lesar(sti);
    // A reader that cannot tell the image's size gives an empty one; the requested size then
    // stands in.
    QSize naturleg = lesar.size();
    if (naturleg.isEmpty())
        naturleg = storleik;
    // Keeps the proportions: a 24 × 12 image asked for at 100 × 100 is read at 100 × 50.
    lesar.setScaledSize(naturleg.scaled(storleik, Qt::KeepAspectRatio));
    QImage bilete = lesar.read();
    if (bilete.isNull()) {
        qWarning("Biletet «%s» kunne ikkje lesast: %s", qPrintable(m_kjelde.toString()),
                 qPrintable(lesar.errorString()));
        return {};
    }
    bilete = bilete.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter malar(&bilete);
    // SourceIn replaces the colour but scales it by the alpha already there, so clear pixels stay
    // clear and soft edges stay soft.
    malar.setCompositionMode(QPainter::CompositionMode_SourceIn);
    malar.fillRect(bilete.rect(), m_farge);
    return bilete;
}

void Tintbilete::paint(QPainter *malar) {
    const qreal skala = window() ? window()->effectiveDevicePixelRatio() : 1;
    const QSize storleik = (size() * skala).toSize();
    if (storleik.isEmpty() || m_kjelde.isEmpty())
        return;
    if (m_bilete.isNull() || m_teiknaFor != storleik) {
        m_bilete = teikn(storleik);
        m_teiknaFor = storleik;
    }
    if (m_bilete.isNull())
        return;
    // Back to item units: 100 pixels at a scale of 2 cover 50.
    const QSizeF ut = QSizeF(m_bilete.size()) / skala;
    const QRectF maal((width() - ut.width()) / 2, (height() - ut.height()) / 2, ut.width(),
                      ut.height());
    malar->setRenderHint(QPainter::Antialiasing);
    malar->setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_hjorneRadius > 0) {
        QPainterPath kant;
        // Rounds the image's own rectangle, which is smaller than the item when their proportions
        // differ.
        kant.addRoundedRect(maal, m_hjorneRadius, m_hjorneRadius);
        malar->setClipPath(kant);
    }
    malar->drawImage(maal, m_bilete);
}
