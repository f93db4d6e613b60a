// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Durmo

// The window's keyboard shortcuts, one row each: the keys and what they do. Shown as a form
// sheet (Ctrl+?); "lukk" or Esc close it. A screen reader reads each row as one line.
FocusScope {
    id: skjerm

    // The rows: { tastar, kva }, both texts for the pupil.
    required property var rader
    readonly property string tittel: qsTr("Snøggtastar")

    signal lukk()

    implicitHeight: bar.height + kolonne.implicitHeight + 32
    Keys.onEscapePressed: skjerm.lukk()

    Rectangle {
        anchors.fill: parent
        color: Stil.grupperaBakgrunn
    }

    Rectangle {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 56
        color: Stil.grupperaBakgrunn

        Text {
            anchors.centerIn: parent
            text: skjerm.tittel
            font { family: Stil.skrift; pixelSize: 24; weight: Font.Bold }
            color: Stil.tekst
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        TekstKnapp {
            anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
            text: qsTr("lukk")
            font.weight: Font.DemiBold
            focus: true
            onClicked: skjerm.lukk()
        }
    }

    Flickable {
        id: rull
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        anchors { leftMargin: 16; rightMargin: 16; topMargin: 8 }
        contentHeight: kolonne.implicitHeight + 16
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: kolonne
            width: parent.width
            spacing: 2

            // Qt 6.4's qmllint misses the file's ids inside delegates with required properties.
            // qmllint disable unqualified
            Repeater {
                model: skjerm.rader
                Rectangle {
                    id: rad
                    required property var modelData
                    required property int index
                    width: kolonne.width
                    height: Math.max(tastar.implicitHeight, kva.implicitHeight) + 20
                    radius: 10
                    color: index % 2 === 0 ? Stil.celle : "transparent"
                    Accessible.role: Accessible.StaticText
                    Accessible.name: qsTr("%1: %2").arg(modelData.tastar).arg(modelData.kva)

                    Text {
                        id: tastar
                        anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
                        width: parent.width * 0.42
                        text: rad.modelData.tastar
                        wrapMode: Text.Wrap
                        font { family: Stil.skrift; pixelSize: 17; weight: Font.Bold }
                        color: Stil.tekst
                        Accessible.ignored: true
                    }
                    Text {
                        id: kva
                        anchors { left: tastar.right; leftMargin: 12; right: parent.right; rightMargin: 12
                                  verticalCenter: parent.verticalCenter }
                        text: rad.modelData.kva
                        wrapMode: Text.Wrap
                        font { family: Stil.skrift; pixelSize: 17 }
                        color: Stil.tekst
                        Accessible.ignored: true
                    }
                }
            }
            // qmllint enable unqualified
        }
    }

    Rullefelt {
        flate: rull
        Accessible.name: skjerm.tittel
    }
}
