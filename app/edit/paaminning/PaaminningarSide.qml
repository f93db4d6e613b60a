// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Durmo

// The pending reminders, presented as a form sheet over the menu (vis): one card per reminder,
// soonest first, with the lesson, its day, when it comes and whether it comes every week, and a
// "Fjern" button. Tab walks the buttons; Esc and "lukk" close the screen.
FocusScope {
    id: side

    required property PaaminningarController kontroller
    readonly property string tittel: qsTr("Påminningar")
    readonly property bool hevaMork: Stil.mork && Plattform.regular

    implicitHeight: Math.max(320, bar.height + Math.max(liste.contentHeight, tom.implicitHeight) + 32)

    // Presents this screen on `presentasjonar` and takes it away when it is closed.
    function vis(presentasjonar) {
        kontroller.visFeil.connect((tittel, melding) => presentasjonar.varsel(tittel, melding,
            [{ "tekst": qsTr("Ok"), "stil": "vanleg" }]))
        kontroller.lukk.connect(() => presentasjonar.lukk(side, true, () => side.destroy()))
        presentasjonar.presenter(side, "skjemaark", false, true)
        side.forceActiveFocus()
    }

    Keys.onEscapePressed: kontroller.avbryt()

    Rectangle {
        anchors.fill: parent
        color: side.hevaMork ? "#1c1c1e" : Stil.grupperaBakgrunn
    }

    Rectangle {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 56
        color: "transparent"
        z: 1

        Text {
            anchors.centerIn: parent
            text: side.tittel
            font { family: Stil.skrift; pixelSize: 24; weight: Font.Bold }
            color: Stil.tekst
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        TekstKnapp {
            objectName: "lukk"
            anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
            text: qsTr("lukk")
            onClicked: side.kontroller.avbryt()
        }
    }

    Text {
        id: tom
        objectName: "ingenPaaminningar"
        visible: side.kontroller.erTom
        anchors { left: parent.left; right: parent.right; top: bar.bottom; margins: 16 }
        wrapMode: Text.Wrap
        text: qsTr("Ingen påminningar ventar. Slå på ei påminning frå ein time: trykk på timen, så på «Påminnelse».")
        font { family: Stil.skrift; pixelSize: 17; weight: Font.Medium }
        color: Stil.sekundaerTekst
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        Accessible.ignored: !visible
    }

    ListView {
        id: liste
        objectName: "paaminningsliste"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom; margins: 16 }
        clip: true
        spacing: 12
        boundsBehavior: Flickable.StopAtBounds
        model: side.kontroller.liste
        focus: true
        keyNavigationEnabled: false
        Accessible.role: Accessible.List
        Accessible.name: side.tittel

        // Qt 6.4's qmllint misses the file's ids inside delegates.
        // qmllint disable unqualified
        delegate: Rectangle {
            id: rad
            required property int index
            required property string fagnavn
            required property string dag
            required property string tidspunkt
            required property bool gjentek
            readonly property string omtale: rad.gjentek ? qsTr("%1, kvar veke").arg(rad.tidspunkt)
                                                         : rad.tidspunkt

            width: ListView.view.width
            height: Math.max(tekstar.implicitHeight, fjern.implicitHeight) + 24
            radius: 8
            color: side.hevaMork ? "#2c2c2e" : Stil.celle
            Accessible.role: Accessible.ListItem
            Accessible.name: qsTr("%1, %2, påminning %3").arg(rad.fagnavn).arg(rad.dag).arg(rad.omtale)

            Column {
                id: tekstar
                anchors { left: parent.left; right: fjern.left; verticalCenter: parent.verticalCenter; margins: 12 }
                spacing: 2
                Text {
                    width: parent.width
                    text: rad.fagnavn
                    elide: Text.ElideRight
                    font { family: Stil.skrift; pixelSize: 22; weight: Font.Bold }
                    color: Stil.tekst
                    Accessible.ignored: true
                }
                Text {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: qsTr("%1 · %2").arg(rad.dag).arg(rad.omtale)
                    font { family: Stil.skrift; pixelSize: 17; weight: Font.Medium }
                    color: Stil.sekundaerTekst
                    Accessible.ignored: true
                }
            }
            TekstKnapp {
                id: fjern
                objectName: "fjern"
                anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
                text: qsTr("Fjern")
                Accessible.name: qsTr("Fjern påminninga for %1").arg(rad.fagnavn)
                onClicked: side.kontroller.fjern(rad.index)
            }
        }
        // qmllint enable unqualified
    }

    Rullefelt {
        flate: liste
        Accessible.name: side.tittel
    }
}
