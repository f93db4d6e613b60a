// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Durmo

// The vertical scroll bar of a list (`flate`), put beside it at its right edge. It shows only
// while there is more than fits: a thin handle at rest, when a good part of the list is out of
// sight, that widens under the pointer and while the list moves. The handle can be dragged; a
// click above or below it turns the page. It is drawn here rather than taken from Qt Quick
// Controls, which a page at rest then does not load. A screen reader reads it as a scroll bar
// with the name it is given. `flytt` and `blaSide` move the list within its bounds for the
// screen that holds it too.
Item {
    id: felt

    required property Flickable flate
    // The list's top and bottom positions, its margins counted in.
    readonly property real minst: flate.originY - flate.topMargin
    readonly property real mest: Math.max(minst, flate.originY + flate.contentHeight
                                                 + flate.bottomMargin - flate.height)
    readonly property real heile: flate.contentHeight + flate.topMargin + flate.bottomMargin
    readonly property bool trengst: heile > flate.height + 1
    readonly property bool aktiv: peikar.hovered || drag.active || flate.moving
    // How far the handle can travel, and where it is in that travel.
    readonly property real veg: height - handtak.height
    readonly property real del: mest > minst ? Math.max(0, Math.min(1, (flate.contentY - minst) / (mest - minst))) : 0

    // Moves the list to `y`, kept between its top and bottom positions.
    function flytt(y: real) {
        flate.contentY = Math.max(minst, Math.min(mest, y))
    }
    // Turns most of a page down (`retning` 1) or up (-1).
    function blaSide(retning: int) {
        flytt(flate.contentY + flate.height * 0.8 * retning)
    }

    anchors { top: flate.top; bottom: flate.bottom; right: flate.right }
    width: 14
    visible: trengst

    Accessible.role: Accessible.ScrollBar

    Rectangle {
        id: handtak
        x: felt.width - width - 3
        y: felt.del * felt.veg
        width: felt.aktiv ? 8 : 4
        height: Math.max(32, felt.height * felt.flate.height / Math.max(1, felt.heile))
        radius: width / 2
        color: Stil.sekundaerTekst
        opacity: felt.aktiv ? 0.9 : felt.flate.height < felt.heile * 0.9 ? 0.5 : 0
        Behavior on opacity { NumberAnimation { duration: 150 } }
        Behavior on width { NumberAnimation { duration: 120 } }
    }

    HoverHandler {
        id: peikar
    }

    // Dragging moves the list as far as the handle goes along its travel.
    DragHandler {
        id: drag
        property real fraY: 0
        target: null
        xAxis.enabled: false
        onActiveChanged: if (active) fraY = felt.flate.contentY
        onTranslationChanged: {
            if (!active || felt.veg <= 0)
                return
            felt.flytt(fraY + translation.y * (felt.mest - felt.minst) / felt.veg)
        }
    }

    // A click beside the handle turns most of a page towards it.
    TapHandler {
        onTapped: (punkt) => {
            const y = punkt.position.y
            if (y < handtak.y)
                felt.blaSide(-1)
            else if (y > handtak.y + handtak.height)
                felt.blaSide(1)
        }
    }
}
