// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

import QtQuick
import QtQuick.Templates as T
import Brakvel

// One row of an action sheet: an icon and a title in the accent colour on a rounded cell
// ("Cell", "SelectedCell" while held), and for a menu row the chosen entry's name and a
// chevron at the right end. The keyboard's highlight draws a ring round the cell.
T.AbstractButton {
    id: celle

    required property int index
    required property string tekst
    required property url bilde
    required property string menytekst
    required property bool erMeny
    required property Dialogstil stil
    property bool markert: false

    text: tekst
    padding: 0
    focusPolicy: Qt.NoFocus
    hoverEnabled: true

    Accessible.name: tekst
    Accessible.description: menytekst
    Accessible.onPressAction: clicked()

    background: Rectangle {
        objectName: "cellemembran"
        x: 12
        y: 3
        width: celle.width - 24
        height: celle.height - 6
        radius: 12
        color: celle.down ? celle.stil.valdCelle
                          : celle.hovered ? Qt.tint(celle.stil.celle, Qt.rgba(celle.stil.valdCelle.r, celle.stil.valdCelle.g, celle.stil.valdCelle.b, 0.5))
                                          : celle.stil.celle

        Rectangle {
            anchors { fill: parent; margins: -3 }
            radius: parent.radius + 3
            color: "transparent"
            border { width: 2; color: celle.stil.aksent }
            visible: celle.markert
        }
    }

    contentItem: Item {
        Tintbilete {
            id: ikonBilde
            x: 26
            anchors.verticalCenter: parent.verticalCenter
            width: 26
            height: 26
            kjelde: celle.bilde
            farge: celle.stil.aksent
            hjorneRadius: 12
            visible: String(celle.bilde) !== ""
        }
        Text {
            id: tekstLabel
            anchors {
                left: ikonBilde.visible ? ikonBilde.right : parent.left
                leftMargin: ikonBilde.visible ? 12 : 28
                right: chevronLabel.left
                rightMargin: 8
                verticalCenter: parent.verticalCenter
            }
            text: celle.tekst
            elide: Text.ElideRight
            color: celle.stil.aksent
            font { family: celle.stil.skrift; pixelSize: 18; weight: Font.DemiBold }
        }
        Text {
            id: chevronLabel
            anchors {
                right: chevronBilde.visible ? chevronBilde.left : parent.right
                rightMargin: chevronBilde.visible ? 4 : 28
                verticalCenter: parent.verticalCenter
            }
            width: Math.min(implicitWidth, celle.width * 0.4)
            text: celle.menytekst
            elide: Text.ElideRight
            color: celle.stil.sekundaerTekst
            font { family: celle.stil.skrift; pixelSize: 16 }
        }
        Tintbilete {
            id: chevronBilde
            anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
            width: 16
            height: 16
            kjelde: Qt.resolvedUrl("ikon/round_arrow_forward_ios_black_36pt.svg")
            farge: celle.stil.sekundaerTekst
            visible: celle.erMeny
        }
    }
}
