// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QQuickImageProvider>

// Draws the app's icons in any colour. An id reads "<namn>/<aarrggbb>": the icon's name
// (see Ikonar) and the colour as eight hex digits. The icon is drawn at the requested size,
// so it stays sharp at every scale, and every visible pixel takes the colour.
class IkonBiletgivar : public QQuickImageProvider {
public:
    IkonBiletgivar();

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};
