// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "IkonBiletgivar.h"

#include "Ikonar.h"

#include <QColor>
#include <QImageReader>
#include <QPainter>

// Serves icons as images: requestImage splits the id into name and colour, has the icon rendered
// at the wanted size and then paints the colour through its shape. A bad id or failed read logs a
// warning and gives a null image.
IkonBiletgivar::IkonBiletgivar()
    : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage IkonBiletgivar::requestImage(const QString &id, QSize *size, const QSize &requestedSize) {
    const qsizetype skil = id.lastIndexOf(u'/');
    const QString namn = id.left(skil);
    bool ok = false;
    const QRgb argb = id.mid(skil + 1).toUInt(&ok, 16);
    if (skil < 0 || !ok || !Ikonar::finst(namn)) {
        qWarning("Ikonet «%s» finst ikkje.", qPrintable(id));
        return {};
    }

    QImageReader lesar(Ikonar::sti(namn));
    const QSize naturleg = lesar.size();
    if (size)
        *size = naturleg;
    QSize storleik = requestedSize;
    // With one side missing, the other sets the scale: a 24x12 icon requested as 48x0 becomes
    // 48x1, then expands to 48x24.
    if (storleik.width() <= 0 && storleik.height() <= 0)
        storleik = naturleg;
    else if (storleik.width() <= 0 || storleik.height() <= 0)
        storleik =
            naturleg.scaled(storleik.expandedTo(QSize(1, 1)), Qt::KeepAspectRatioByExpanding);
    lesar.setScaledSize(storleik);

    QImage bilete = lesar.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (bilete.isNull()) {
        qWarning("Ikonet «%s» kunne ikkje teiknast: %s", qPrintable(namn),
                 qPrintable(lesar.errorString()));
        return {};
    }
    QPainter malar(&bilete);
    // SourceIn multiplies the colour by the alpha already in the image, so smooth edges survive
    // and transparent pixels stay transparent.
    malar.setCompositionMode(QPainter::CompositionMode_SourceIn);
    malar.fillRect(bilete.rect(), QColor::fromRgba(argb));
    return bilete;
}
