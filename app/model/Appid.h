// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The application's one id, in reverse-DNS form, and every name made from it: the desktop
// entry and the themed icon, and the D-Bus names of the window and of the background service
// with the paths of their objects. Packaging metadata uses the same id.
namespace Appid {
inline QString id() {
    return QStringLiteral("no.durmo.Durmo");
}
// The desktop entry's file name, also the "desktop-entry" hint of a notification (without
// ".desktop") and GNOME Shell's DesktopId.
inline QString skrivebordsfil() {
    return id() + QStringLiteral(".desktop");
}
// The icon's name in the icon theme.
inline QString ikonnamn() {
    return id();
}

// The open window: its bus name and the object that shows a day on request.
inline QString vindaugsnamn() {
    return id();
}
inline QString vindaugsstig() {
    return QStringLiteral("/no/durmo/Durmo");
}
inline QString vindaugsgrensesnitt() {
    return id() + QStringLiteral(".Vindauge");
}

// The background service `durmo tenar` and its objects.
inline QString tenestenamn() {
    return id() + QStringLiteral(".Tenar");
}
inline QString påminningsstig() {
    return QStringLiteral("/no/durmo/Durmo/Paaminningar");
}
inline QString påminningsgrensesnitt() {
    return id() + QStringLiteral(".Paaminningar");
}
inline QString svarstig() {
    return QStringLiteral("/no/durmo/Durmo/Svar");
}
inline QString svargrensesnitt() {
    return id() + QStringLiteral(".Svar");
}
inline QString krunnerstig() {
    return QStringLiteral("/no/durmo/Durmo/KRunner");
}
inline QString søkjestig() {
    return QStringLiteral("/no/durmo/Durmo/SearchProvider");
}
// The watch channel, which the window's watch screen shows and works.
inline QString klokkestig() {
    return QStringLiteral("/no/durmo/Durmo/Klokke");
}
inline QString klokkegrensesnitt() {
    return id() + QStringLiteral(".Klokke");
}
} // namespace Appid
