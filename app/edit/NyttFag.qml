import QtQuick
import Durmo

// The new-lesson form, shown as a form sheet: two times, subject, teacher code and room.
Rectangle {
    id: skjema

    required property NyttFagController kontroller
    property int redigert: NyttFagController.Start

    color: Stil.grupperaBakgrunn
    implicitHeight: 470

    Keys.onEscapePressed: kontroller.avbryt()

    Rectangle {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 56
        color: Stil.celle
        z: 1

        Text {
            anchors.centerIn: parent
            text: qsTr("Nytt fag")
            font { family: Stil.skrift; pixelSize: 24; weight: Font.Bold }
            color: Stil.tekst
        }
        Text {
            id: avbryt
            anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
            text: qsTr("avbryt")
            font { family: Stil.skrift; pixelSize: 20; weight: Font.DemiBold }
            color: Stil.aksent
            MouseArea {
                anchors.fill: parent
                anchors.margins: -8
                cursorShape: Qt.PointingHandCursor
                onClicked: skjema.kontroller.avbryt()
            }
        }
    }

    // A tap on the background ends editing.
    MouseArea {
        anchors.fill: parent
        onClicked: skjema.forceActiveFocus()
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
                id: start
                width: (parent.width - 12) / 2
                tilstand: skjema.kontroller.startTidInput
                kontroller: skjema.kontroller
                placeholderText: qsTr("Startar")
                focus: true
                onActiveFocusChanged: if (activeFocus) skjema.redigert = NyttFagController.Start
                KeyNavigation.tab: slutt
                onAccepted: focus = false
            }
            TidFelt {
                id: slutt
                width: (parent.width - 12) / 2
                tilstand: skjema.kontroller.sluttTidInput
                kontroller: skjema.kontroller
                placeholderText: qsTr("Sluttar")
                onActiveFocusChanged: if (activeFocus) skjema.redigert = NyttFagController.Slutt
                KeyNavigation.tab: fagnavn
                onAccepted: focus = false
            }
        }
        IconifisertTextField {
            id: fagnavn
            width: parent.width
            placeholderText: qsTr("Fagnamn")
            text: skjema.kontroller.fagnavnInput
            onTextEdited: skjema.kontroller.fagnavnInput = text
            onActiveFocusChanged: if (activeFocus) skjema.redigert = NyttFagController.Fagnavn
            KeyNavigation.tab: lerarkode
            onAccepted: focus = false
        }
        IconifisertTextField {
            id: lerarkode
            width: parent.width
            placeholderText: qsTr("Lærarkode")
            text: skjema.kontroller.lerarKodeInput
            onTextEdited: skjema.kontroller.lerarKodeInput = text
            onActiveFocusChanged: if (activeFocus) skjema.redigert = NyttFagController.Lerarkode
            KeyNavigation.tab: rom
            onAccepted: focus = false
        }
        IconifisertTextField {
            id: rom
            width: parent.width
            placeholderText: qsTr("Romnummer")
            text: skjema.kontroller.romnummerInput
            onTextEdited: skjema.kontroller.romnummerInput = text
            onActiveFocusChanged: if (activeFocus) skjema.redigert = NyttFagController.Romnummer
            KeyNavigation.tab: start
            onAccepted: focus = false
        }
        Item { width: 1; height: 8 }
        Rectangle {
            id: leggTil
            width: parent.width
            height: 50
            radius: 12
            color: trykk.pressed ? Fargar.djupare(Stil.aksent) : Stil.aksent
            activeFocusOnTab: true
            border { width: activeFocus ? 2 : 0; color: Stil.tekst }
            Keys.onReturnPressed: skjema.kontroller.trykkteFerdig()
            Keys.onSpacePressed: skjema.kontroller.trykkteFerdig()
            Text {
                anchors.centerIn: parent
                text: qsTr("Legg til")
                font { family: Stil.skrift; pixelSize: 20; weight: Font.Bold }
                color: "white"
            }
            MouseArea {
                id: trykk
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: skjema.kontroller.trykkteFerdig()
            }
        }
    }
}
