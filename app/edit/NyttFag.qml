// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Durmo

// The new-lesson form, shown as a form sheet: two times, subject, teacher code and room.
// It opens with the start field in focus; Tab goes through the fields and both buttons,
// Return goes to the next field and in the last one adds the lesson, Esc is the same as
// "avbryt". Until the lesson is complete the add button is disabled (and out of the Tab
// order, as desktop dialogs do) and the line above it says what is missing; a screen reader
// hears that line as the button's description.
FocusScope {
    id: skjema

    required property NyttFagController kontroller
    property int redigert: NyttFagController.Start
    readonly property string tittel: qsTr("Nytt fag")

    implicitHeight: 470

    Keys.onEscapePressed: kontroller.avbryt()

    // A tap on the background ends editing.
    MouseArea {
        id: bakgrunn
        anchors.fill: parent
        onClicked: bakgrunn.forceActiveFocus()
        Rectangle {
            anchors.fill: parent
            color: Stil.grupperaBakgrunn
        }
    }

    Rectangle {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 56
        color: Stil.celle
        z: 1

        Text {
            anchors.centerIn: parent
            text: skjema.tittel
            font { family: Stil.skrift; pixelSize: 24; weight: Font.Bold }
            color: Stil.tekst
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        TekstKnapp {
            anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
            text: qsTr("avbryt")
            onClicked: skjema.kontroller.avbryt()
        }
    }

    Column {
        id: felta
        anchors { left: parent.left; right: parent.right; margins: 20 }
        y: bar.height + 20 + (Plattform.tastaturSynleg
                              ? skjema.kontroller.forskyving(skjema.redigert, Plattform.tastatur.height) : 0)
        spacing: 12

        Row {
            width: parent.width
            spacing: 12
            TidFelt {
                width: (parent.width - 12) / 2
                tilstand: skjema.kontroller.startTidInput
                kontroller: skjema.kontroller
                placeholderText: qsTr("Startar")
                focus: true
                onActiveFocusChanged: if (activeFocus) skjema.redigert = NyttFagController.Start
                onAccepted: nextItemInFocusChain().forceActiveFocus()
            }
            TidFelt {
                width: (parent.width - 12) / 2
                tilstand: skjema.kontroller.sluttTidInput
                kontroller: skjema.kontroller
                placeholderText: qsTr("Sluttar")
                onActiveFocusChanged: if (activeFocus) skjema.redigert = NyttFagController.Slutt
                onAccepted: nextItemInFocusChain().forceActiveFocus()
            }
        }
        IconifisertTextField {
            width: parent.width
            placeholderText: qsTr("Fagnamn")
            text: skjema.kontroller.fagnavnInput
            onTextEdited: skjema.kontroller.fagnavnInput = text
            onActiveFocusChanged: if (activeFocus) skjema.redigert = NyttFagController.Fagnavn
            onAccepted: nextItemInFocusChain().forceActiveFocus()
        }
        IconifisertTextField {
            width: parent.width
            placeholderText: qsTr("Lærarkode")
            text: skjema.kontroller.lerarKodeInput
            onTextEdited: skjema.kontroller.lerarKodeInput = text
            onActiveFocusChanged: if (activeFocus) skjema.redigert = NyttFagController.Lerarkode
            onAccepted: nextItemInFocusChain().forceActiveFocus()
        }
        IconifisertTextField {
            width: parent.width
            placeholderText: qsTr("Romnummer")
            text: skjema.kontroller.romnummerInput
            onTextEdited: skjema.kontroller.romnummerInput = text
            onActiveFocusChanged: if (activeFocus) skjema.redigert = NyttFagController.Romnummer
            onAccepted: skjema.kontroller.trykkteFerdig()
        }
        Text {
            objectName: "mangel"
            width: parent.width
            topPadding: 4
            bottomPadding: 4
            // Its line stays laid out when empty, so the button does not jump.
            text: skjema.kontroller.mangel
            wrapMode: Text.WordWrap
            font { family: Stil.skrift; pixelSize: 16; weight: Font.Medium }
            color: Stil.sekundaerTekst
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Accessible.ignored: text === ""
        }
        RundKnapp {
            objectName: "leggTil"
            width: parent.width
            height: 50
            text: qsTr("Legg til")
            font { pixelSize: 20; weight: Font.Bold }
            enabled: skjema.kontroller.kanLeggjeTil
            opacity: enabled ? 1 : 0.45
            Accessible.description: skjema.kontroller.mangel
            onClicked: skjema.kontroller.trykkteFerdig()
        }
    }
}
