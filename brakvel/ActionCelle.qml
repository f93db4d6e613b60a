// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

import QtQuick
import QtQuick.Templates as T
import Brakvel

// One row of an action sheet: an icon and a title in the accent colour (red for a row that
// destroys something) on a rounded cell ("Cell", "SelectedCell" while held), and for a menu
// row the chosen entry's name and a chevron at the right end. The row takes the keyboard's
// focus from its list or Tab, shows it as a ring round the cell, and Enter, Return or Space
// chooses it.
T.AbstractButton {
    id: celle

    required property int index
    required property string tekst
    required property url bilde
    required property string menytekst
    required property bool erMeny
    required property bool oydeleggjande
    required property Dialogstil stil
    readonly property color tint: oydeleggjande ? stil.oydeleggjandeTekst : stil.aksentTekst

    text: tekst
    padding: 0
    focusPolicy: Qt.TabFocus
    hoverEnabled: true

    Accessible.name: tekst
    Accessible.description: menytekst !== "" ? menytekst : oydeleggjande ? qsTr("Kan ikkje angrast") : ""
    Accessible.onPressAction: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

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
            objectName: "fokusring"
            anchors { fill: parent; margins: -3 }
            radius: parent.radius + 3
            color: "transparent"
            border { width: 2; color: celle.stil.aksent }
            visible: celle.activeFocus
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
            farge: celle.tint
            hjorneRadius: 12
            visible: String(celle.bilde) !== ""
        }
        Text {
            id: tekstLabel
            objectName: "tekstLabel"
            anchors {
                left: ikonBilde.visible ? ikonBilde.right : parent.left
                leftMargin: ikonBilde.visible ? 12 : 28
                right: chevronLabel.left
                rightMargin: 8
                verticalCenter: parent.verticalCenter
            }
            text: celle.tekst
            elide: Text.ElideRight
            color: celle.tint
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
