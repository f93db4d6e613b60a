// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Durmo

// A bubble: a rounded rectangle whose gradient runs from farge1 (top left) to farge2
// (bottom right).
Gradientflate {
    cornerRadius: 12
}
