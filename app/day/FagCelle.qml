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

    // The lesson going on now (markertNo) or the next one, on today's page.
    property bool markert: false
    property bool markertNo: false
    // A lesson on today's page that is over.
    property bool ferdig: false
    // Lessons that are over or not held are dimmed, and still as readable.
    readonly property kortfargar fargar: Fargar.kortfargar(kort.farge, Stil.mork, ferdig || !kort.haldast)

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

    // A click or tap opens the card; a right click or a long press shows its menu.
    TapHandler {
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onTapped: (punkt, knapp) => knapp === Qt.RightButton ? celle.kontekstmeny() : celle.opna()
        onLongPressed: celle.kontekstmeny()
    }

    Accessible.role: Accessible.ListItem
    Accessible.onPressAction: opna()
    Accessible.name: {
        const deler = [kort.tid, kort.fagnavn]
        const status = statusmerke.item ? (statusmerke.item as Statusmerke).tekst : ""
        if (status !== "")
            deler.push(status.toLocaleLowerCase())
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
        if (ferdig)
            deler.push(qsTr("ferdig"))
        return deler.join(", ")
    }

    // The keyboard focus: a ring just outside the card, made while the card has the keys.
    Loader {
        active: celle.activeFocus
        anchors { fill: parent; margins: -4 }
        sourceComponent: Rectangle {
            radius: 15
            color: "transparent"
            border { width: 2; color: Stil.tekst }
        }
    }

    Rectangle {
        id: cellemembran
        anchors.fill: parent
        radius: 12
        color: celle.fargar.kort
        border { width: celle.markert ? 3 : 0; color: celle.fargar.merke }

        Rectangle {
            id: labelHolder
            objectName: "labelHolder"
            anchors { fill: parent; margins: 6 }
            radius: 9
            color: celle.fargar.labelHolder

            Text {
                id: klokkeslettLabel
                objectName: "klokkeslettLabel"
                anchors { left: parent.left; top: parent.top; leftMargin: 12; topMargin: 5 }
                text: celle.kort.tid
                font { family: Stil.skrift; pixelSize: 15; weight: Font.DemiBold }
                color: celle.fargar.tekst
                Accessible.ignored: true
            }
            Text {
                id: romLabel
                objectName: "romLabel"
                anchors { right: parent.right; top: parent.top; rightMargin: 12; topMargin: 5 }
                text: celle.kort.romnummer
                opacity: celle.modell.romFaarPlass(klokkeslettLabel.implicitWidth + 36,
                                                   implicitWidth, cellemembran.width) ? 1 : 0
                font { family: Stil.skrift; pixelSize: 15; weight: Font.DemiBold }
                color: celle.fargar.tekst
                Accessible.ignored: true
            }
            // A subject that does not fit on one line wraps to two in a smaller size, and is
            // cut short only after the second.
            Text {
                id: fagLabel
                objectName: "fagLabel"
                anchors {
                    left: parent.left; right: parent.right
                    top: klokkeslettLabel.bottom; bottom: lererLabel.top
                    leftMargin: 12; rightMargin: celle.kort.skjult ? 40 : 12; topMargin: -2
                }
                readonly property bool eiLinje: celle.modell.faarPlass(celle.kort.fagnavn, Qt.font({
                    "family": Stil.skrift, "pixelSize": 26, "weight": Font.Bold }), width)
                text: celle.kort.fagnavn
                wrapMode: eiLinje ? Text.NoWrap : Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                lineHeight: eiLinje ? 1 : 0.82
                verticalAlignment: Text.AlignVCenter
                font {
                    family: Stil.skrift; pixelSize: eiLinje ? 26 : 19; weight: Font.Bold
                    strikeout: !celle.kort.haldast
                }
                color: celle.fargar.fag
                Accessible.ignored: true
            }
            Text {
                id: lererLabel
                objectName: "lererLabel"
                anchors { left: parent.left; bottom: parent.bottom; leftMargin: 12; bottomMargin: 4 }
                text: celle.kort.lerarkode
                font { family: Stil.skrift; pixelSize: 14; weight: Font.Medium }
                color: celle.fargar.tekst
                Accessible.ignored: true
            }
            // The bell, the hidden mark and the now-or-next mark show on few cards: each is made
            // only while its card shows it, which keeps a full week's cards light.
            // Qt 6.4's qmllint misses the file's ids inside inline components and delegates.
            // qmllint disable unqualified
            // A small bell beside the teacher while the lesson has a pending reminder.
            Loader {
                active: celle.kort.paaminning !== ""
                anchors { left: lererLabel.right; leftMargin: lererLabel.text === "" ? 0 : 6; verticalCenter: lererLabel.verticalCenter }
                sourceComponent: Ikon {
                    objectName: "paaminningsbjelle"
                    width: 16
                    height: 16
                    namn: "round_notifications_black_48pt"
                    farge: "white"
                }
            }
            Loader {
                active: celle.kort.skjult
                anchors { right: parent.right; bottom: parent.bottom; margins: 6 }
                sourceComponent: Rectangle {
                    objectName: "skjultmerke"
                    width: 28
                    height: 28
                    radius: 14
                    color: "white"
                    Ikon {
                        anchors.centerIn: parent
                        width: 20
                        height: 20
                        namn: "round_visibility_off_black_36pt"
                        farge: celle.fargar.badge
                    }
                }
            }
            // Now or next, in the card's own text colour, so it stands out on every card.
            Loader {
                active: celle.markert
                anchors {
                    right: parent.right; bottom: parent.bottom
                    rightMargin: celle.kort.skjult ? 42 : 6; bottomMargin: 4
                }
                sourceComponent: Rectangle {
                    objectName: "nomerke"
                    width: nomerkeTekst.implicitWidth + 16
                    height: nomerkeTekst.implicitHeight + 4
                    radius: height / 2
                    color: celle.fargar.merke
                    Text {
                        id: nomerkeTekst
                        anchors.centerIn: parent
                        text: celle.markertNo ? qsTr("No") : qsTr("Neste")
                        font { family: Stil.skrift; pixelSize: 13; weight: Font.Bold }
                        color: celle.fargar.merkeTekst
                        Accessible.ignored: true
                    }
                }
            }
            // qmllint enable unqualified
        }
    }

    // "Avlyst" or "Fri", made only for a lesson that is not held.
    // Qt 6.4's qmllint misses the file's ids inside inline components and delegates.
    // qmllint disable unqualified
    Loader {
        id: statusmerke
        active: !celle.kort.haldast
        anchors {
            right: parent.right; bottom: parent.bottom
            rightMargin: celle.kort.skjult ? 48 : 12; bottomMargin: 10
        }
        sourceComponent: Statusmerke {
            status: celle.kort.status
        }
    }
    // qmllint enable unqualified
}
