// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

import QtQuick
import QtQuick.Templates as T
import Brakvel

// One row of a picker: an optional icon and the entry in the accent colour on a rounded
// cell. A chosen row turns to the accent colour with white text and a check mark, over a
// quarter of a second; a row that is not chosen turns "SelectedCell" while held.
// A radio button to assistive technology, checked while chosen; whether it is chosen is the
// picker's to say, so a click never changes it here.
T.RadioButton {
    id: celle

    required property int index
    required property string tekst
    required property url bilde
    required property bool valgt
    required property Dialogstil stil
    readonly property int animTid: 250

    // The selection tick: a short pulse of the cell.
    function puls() {
        pulsAnim.restart()
    }

    text: tekst
    checked: valgt
    autoExclusive: false
    padding: 0
    spacing: 0
    focusPolicy: Qt.TabFocus
    hoverEnabled: true
    indicator: null

    Accessible.name: tekst
    // Both actions choose as a click does. Without a handler Qt's toggle action would flip
    // `checked` alone, and the row would read as chosen while the picker never heard of it.
    Accessible.onPressAction: clicked()
    Accessible.onToggleAction: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    onToggled: checked = Qt.binding(() => celle.valgt)

    background: Rectangle {
        id: cellemembran
        objectName: "cellemembran"
        x: 12
        y: 3
        width: celle.width - 24
        height: celle.height - 6
        radius: 12
        color: celle.valgt ? celle.stil.aksentFyll
                           : celle.down ? celle.stil.valdCelle
                                        : celle.hovered ? Qt.tint(celle.stil.celle, Qt.rgba(celle.stil.valdCelle.r, celle.stil.valdCelle.g, celle.stil.valdCelle.b, 0.5))
                                                        : celle.stil.celle
        Behavior on color {
            enabled: !celle.down
            ColorAnimation { duration: celle.animTid }
        }

        Rectangle {
            objectName: "fokusring"
            anchors { fill: parent; margins: -3 }
            radius: parent.radius + 3
            color: "transparent"
            border { width: 2; color: celle.valgt ? celle.stil.tekst : celle.stil.aksent }
            visible: celle.activeFocus
        }

        SequentialAnimation {
            id: pulsAnim
            NumberAnimation { target: cellemembran; property: "scale"; to: 1.04; duration: 70; easing.type: Easing.OutQuad }
            NumberAnimation { target: cellemembran; property: "scale"; to: 1; duration: 110; easing.type: Easing.InOutQuad }
        }
    }

    contentItem: Item {
        Tintbilete {
            id: bildeView
            x: 26
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            kjelde: celle.bilde
            farge: celle.valgt ? "white" : celle.stil.aksent
            visible: String(celle.bilde) !== ""
        }
        Text {
            id: label
            anchors {
                left: bildeView.visible ? bildeView.right : parent.left
                leftMargin: bildeView.visible ? 12 : 28
                right: valdBilde.left
                rightMargin: 8
                verticalCenter: parent.verticalCenter
            }
            text: celle.tekst
            elide: Text.ElideRight
            color: celle.valgt ? "white" : celle.stil.aksentTekst
            font { family: celle.stil.skrift; pixelSize: 18; weight: Font.DemiBold }
            Behavior on color {
                ColorAnimation { duration: celle.animTid }
            }
        }
        Tintbilete {
            id: valdBilde
            anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
            width: 24
            height: 24
            kjelde: Qt.resolvedUrl("ikon/round_check_black_36pt.svg")
            farge: "white"
            opacity: celle.valgt ? 1 : 0
            Behavior on opacity {
                NumberAnimation { duration: celle.animTid }
            }
        }
    }
}
