// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Durmo

// One of the app's icons by name (see Ikonar), drawn in `farge` at the item's size.
Image {
    property string namn
    property color farge: Stil.tekst

    source: namn !== "" ? Ikonar.tinta(namn, farge) : ""
    sourceSize.width: Math.ceil(width)
    sourceSize.height: Math.ceil(height)
    fillMode: Image.PreserveAspectFit
    smooth: true
}
