// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Templates as T
import Durmo

// A switch as a row: its text on the left, the track on the right, on in the accent colour.
// A tap anywhere on the row, Space, Return, Enter or a screen reader's press or toggle action
// turns it, and every one of them reports `toggled`. Bind `checked` to the setting and change
// the setting on `toggled`: turning the switch leaves the binding in place, so a setting that
// refuses the change and reports it as changed takes the switch back.
T.Switch {
    id: brytar

    implicitWidth: Math.max(200, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(44, implicitContentHeight + topPadding + bottomPadding)
    padding: 4
    leftPadding: 0
    rightPadding: indicator.width + 12
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    font { family: Stil.skrift; pixelSize: 18; weight: Font.Medium }

    // Turns the switch as a tap does. toggle() alone reports nothing, so the setting would
    // stay as it was while the switch shows the other state.
    function vend() {
        if (!enabled)
            return
        toggle()
        toggled()
    }

    Accessible.name: text
    Accessible.onPressAction: vend()
    Accessible.onToggleAction: vend()

    contentItem: Text {
        text: brytar.text
        font: brytar.font
        color: Stil.tekst
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
    }

    indicator: Rectangle {
        x: brytar.width - width - 4
        y: (brytar.height - height) / 2
        implicitWidth: 51
        implicitHeight: 31
        radius: height / 2
        color: brytar.checked ? Stil.aksent : (Stil.mork ? "#39393d" : "#e9e9ea")
        Behavior on color { ColorAnimation { duration: 150 } }
        border { width: brytar.visualFocus ? 2 : 0; color: Fargar.djupare(Stil.aksent) }

        Rectangle {
            x: brytar.checked ? parent.width - width - 2 : 2
            y: 2
            width: parent.height - 4
            height: width
            radius: width / 2
            color: "white"
            border { width: 0.5; color: Qt.rgba(0, 0, 0, 0.08) }
            Behavior on x { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    // Space is the control's own; Return and Enter turn it once however long they are held.
    Keys.onReturnPressed: (hending) => { if (!hending.isAutoRepeat) vend() }
    Keys.onEnterPressed: (hending) => { if (!hending.isAutoRepeat) vend() }
}
