// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick

// A card with rounded corners, in the "Cell" colour unless told otherwise.
Rectangle {
    property real cornerRadius: 12

    radius: cornerRadius
    color: Stil.celle
}
