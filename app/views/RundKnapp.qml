// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Durmo
import QtQuick.Templates as T

// A button with rounded corners: text, and an optional leading icon (see Ikonar), on the
// accent colour. It turns a shade deeper while held and reacts to a tap, Space or Enter.
T.AbstractButton {
    id: knapp

    property real cornerRadius: 12
    property string ikon
    // White text reads at 4.5:1 on it.
    property color farge: Stil.aksentFyll
    property color tekstFarge: "white"

    implicitWidth: Math.max(88, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(44, implicitContentHeight + topPadding + bottomPadding)
    topPadding: 10
    bottomPadding: 10
    leftPadding: 20
    rightPadding: 20
    spacing: 8
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    font { family: Stil.skrift; pixelSize: 18; weight: Font.DemiBold }

    Accessible.name: text
    // The press action of assistive technology (Qt 6.4's buttons leave it to us).
    Accessible.onPressAction: clicked()

    contentItem: Item {
        implicitWidth: children[0].implicitWidth
        implicitHeight: children[0].implicitHeight
        Row {
            anchors.centerIn: parent
            spacing: knapp.spacing
            Ikon {
                anchors.verticalCenter: parent.verticalCenter
                width: 22
                height: 22
                namn: knapp.ikon
                farge: knapp.tekstFarge
                visible: knapp.ikon !== ""
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: knapp.text
                font: knapp.font
                color: knapp.tekstFarge
            }
        }
    }

    background: Rectangle {
        radius: knapp.cornerRadius
        color: knapp.down ? Fargar.djupare(knapp.farge)
                          : knapp.hovered ? Qt.darker(knapp.farge, 1.15) : knapp.farge
        Rectangle {
            anchors { fill: parent; margins: -3 }
            radius: knapp.cornerRadius + 3
            color: "transparent"
            border { width: 2; color: Fargar.djupare(Stil.aksent) }
            visible: knapp.visualFocus
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
}
