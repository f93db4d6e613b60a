// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Durmo

// A spinner of twelve spokes in `farge`, the leading one darkest, turning a step at a time
// while `running`. It stays visible when it stops; its user hides it when it should go. The
// spokes are square: Qt 6.4's software renderer crashes now and then drawing rounded
// rectangles that turn while they scale.
Item {
    id: spinner

    property color farge: Stil.aksent
    property bool running: true

    implicitWidth: 48
    implicitHeight: 48

    Item {
        id: eiker
        anchors.fill: parent
        property int steg: 0
        readonly property real eikeBreidde: Math.max(2, width / 10)
        rotation: steg * 30
        // Qt 6.4's qmllint misses the file's ids inside inline components and delegates.
        // qmllint disable unqualified
        Repeater {
            model: 12
            Rectangle {
                required property int index
                x: (eiker.width - width) / 2
                width: eiker.eikeBreidde
                height: eiker.height * 0.29
                color: spinner.farge
                opacity: 1 - index / 14
                transform: Rotation {
                    origin { x: eiker.eikeBreidde / 2; y: eiker.height / 2 }
                    angle: -index * 30
                }
            }
        }
        // qmllint enable unqualified
        Timer {
            interval: 83
            repeat: true
            running: spinner.running && spinner.visible
            onTriggered: eiker.steg = (eiker.steg + 1) % 12
        }
    }
}
