// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Qrkode.h"

#include <QBuffer>

#include <qrencode.h>

#include <memory>

namespace {
constexpr int stilleSone = 4;
} // namespace

QImage Qrkode::bilete(const QString &tekst) {
    const QByteArray utf8 = tekst.toUtf8();
    // The code is allocated by the C library, so it must be released with QRcode_free, not delete.
    // Version 0 lets the library pick the smallest size that fits.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> kode(
        QRcode_encodeString8bit(utf8.constData(), 0, QR_ECLEVEL_M), &QRcode_free);
    if (!kode)
        return {};
    // The margin counts on both sides: a code 21 modules wide gives an image of 21 + 2 * 4 = 29
    // pixels.
    const int side = kode->width + 2 * stilleSone;
    QImage bilete(side, side, QImage::Format_RGB32);
    bilete.fill(Qt::white);
    for (int y = 0; y < kode->width; ++y) {
        for (int x = 0; x < kode->width; ++x) {
            // The lowest bit of each module says whether it is dark.
            if (kode->data[y * kode->width + x] & 1)
                bilete.setPixel(x + stilleSone, y + stilleSone, qRgb(0, 0, 0));
        }
    }
    return bilete;
}

QString Qrkode::dataAdresse(const QString &tekst) {
    const QImage kode = bilete(tekst);
    // Checked before encoding, so a text without a code gives an empty string, not a URL with no
    // picture in it.
    if (kode.isNull())
        return {};
    QByteArray png;
    QBuffer ut(&png);
    ut.open(QIODevice::WriteOnly);
    kode.save(&ut, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}
