// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Durmo

// One lesson card: time, teacher, subject and room on a rounded card in the lesson's
// colour family. `kort` is one entry of FagradModell's rows. For assistive technology the
// card is one item that reads all of it; its labels are not read on their own.
Item {
    id: celle

    required property fagKort kort
    required property FagradModell modell
    readonly property color c: kort.farge
    readonly property color labelHolderFarge: Stil.mork ? Fargar.djupare(c) : c

    // The lesson going on now (markertNo) or the next one, on today's page.
    property bool markert: false
    property bool markertNo: false

    // The card was clicked, tapped or pressed with Enter or Space: open its editor.
    signal opna()
    // A right click, a long press, the Menu key or Shift+F10: show its context menu.
    signal kontekstmeny()

    implicitHeight: 100
    activeFocusOnTab: true

    Keys.onPressed: (hending) => {
        if (hending.key === Qt.Key_Return || hending.key === Qt.Key_Enter || hending.key === Qt.Key_Space)
            opna()
        else if (hending.key === Qt.Key_Menu || (hending.key === Qt.Key_F10 && (hending.modifiers & Qt.ShiftModifier)))
            kontekstmeny()
        else
            hending.accepted = false
    }

    TapHandler {
        onTapped: celle.opna()
        onLongPressed: celle.kontekstmeny()
    }
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: celle.kontekstmeny()
    }

    Accessible.role: Accessible.ListItem
    Accessible.onPressAction: opna()
    Accessible.name: {
        const deler = [kort.tid, kort.fagnavn]
        if (statusmerke.tekst !== "")
            deler.push(statusmerke.tekst.toLocaleLowerCase())
        if (kort.lerarkode !== "")
            deler.push(qsTr("lærar %1").arg(kort.lerarkode))
        if (kort.romnummer !== "")
            deler.push(qsTr("rom %1").arg(kort.romnummer))
        if (kort.skjult)
            deler.push(qsTr("skjult"))
        if (kort.paaminning !== "")
            deler.push(qsTr("påminning %1").arg(kort.paaminning))
        if (markert)
            deler.push(markertNo ? qsTr("no") : qsTr("neste"))
        return deler.join(", ")
    }

    // The keyboard focus: a ring just outside the card.
    Rectangle {
        visible: celle.activeFocus
        anchors { fill: parent; margins: -4 }
        radius: 15
        color: "transparent"
        border { width: 2; color: Stil.tekst }
    }

    Rectangle {
        id: cellemembran
        anchors.fill: parent
        radius: 12
        color: Stil.mork ? Fargar.mettare(celle.c) : Fargar.lysare(celle.c, 1)
        border { width: celle.markert ? 3 : 0; color: Stil.aksent }
        // A lesson that is not held fades back; its label says why.
        opacity: celle.kort.haldast ? 1 : 0.55

        Rectangle {
            id: labelHolder
            anchors { fill: parent; margins: 6 }
            radius: 9
            color: celle.labelHolderFarge

            Text {
                id: klokkeslettLabel
                anchors { left: parent.left; top: parent.top; leftMargin: 12; topMargin: 8 }
                text: celle.kort.tid
                font { family: Stil.skrift; pixelSize: 15; weight: Font.DemiBold }
                color: "white"
                Accessible.ignored: true
            }
            Text {
                id: romLabel
                anchors { right: parent.right; top: parent.top; rightMargin: 12; topMargin: 8 }
                text: celle.kort.romnummer
                opacity: celle.modell.romFaarPlass(klokkeslettLabel.implicitWidth + 36,
                                                   implicitWidth, cellemembran.width) ? 1 : 0
                font { family: Stil.skrift; pixelSize: 15; weight: Font.DemiBold }
                color: "white"
                Accessible.ignored: true
            }
            Text {
                id: fagLabel
                anchors {
                    left: parent.left; right: parent.right
                    verticalCenter: parent.verticalCenter; verticalCenterOffset: 6
                    leftMargin: 12; rightMargin: celle.kort.skjult ? 40 : 8
                }
                text: celle.kort.fagnavn
                elide: Text.ElideRight
                font { family: Stil.skrift; pixelSize: 26; weight: Font.Bold; strikeout: !celle.kort.haldast }
                color: Stil.mork ? Fargar.lysare(celle.labelHolderFarge, 3)
                                 : Fargar.mettare(Fargar.mettare(celle.labelHolderFarge))
                Accessible.ignored: true
            }
            Text {
                id: lererLabel
                anchors { left: parent.left; bottom: parent.bottom; leftMargin: 12; bottomMargin: 6 }
                text: celle.kort.lerarkode
                font { family: Stil.skrift; pixelSize: 14; weight: Font.Medium }
                color: "white"
                opacity: 0.9
                Accessible.ignored: true
            }
            // A small bell beside the teacher while the lesson has a pending reminder.
            Ikon {
                objectName: "paaminningsbjelle"
                visible: celle.kort.paaminning !== ""
                anchors { left: lererLabel.right; leftMargin: lererLabel.text === "" ? 0 : 6; verticalCenter: lererLabel.verticalCenter }
                width: 16
                height: 16
                namn: "round_notifications_black_48pt"
                farge: "white"
            }
            Rectangle {
                visible: celle.kort.skjult
                anchors { right: parent.right; bottom: parent.bottom; margins: 6 }
                width: 28
                height: 28
                radius: 14
                color: "white"
                Ikon {
                    id: badgeSymbol
                    anchors.centerIn: parent
                    width: 20
                    height: 20
                    namn: "round_visibility_off_black_36pt"
                    farge: Stil.mork ? celle.labelHolderFarge : celle.c
                }
            }
        }
    }

    Statusmerke {
        id: statusmerke
        status: celle.kort.status
        anchors {
            right: parent.right; bottom: parent.bottom
            rightMargin: celle.kort.skjult ? 48 : 12; bottomMargin: 12
        }
    }
}
