// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Durmo

// A small gradient shape like BobleView (corner radius 4), turned by `vinkel` degrees
// about its centre.
Gradientflate {
    property real vinkel: 120

    cornerRadius: 4
    rotation: vinkel
}
