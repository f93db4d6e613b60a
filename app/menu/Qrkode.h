// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

// A text as a QR code (libqrencode, error correction level M), drawn black on white with the
// quiet zone of four modules around it, one pixel a module: a view scales it up without
// smoothing.
class Qrkode {
public:
    // A null image when the text does not fit in a QR code.
    static QImage bilete(const QString &tekst);
    // The same as a data: URL of a PNG, for an Image in QML; empty when there is no image.
    static QString dataAdresse(const QString &tekst);
};
