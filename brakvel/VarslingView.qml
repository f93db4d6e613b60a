// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

import QtQuick
import QtQuick.Templates as T
import Brakvel

// The look of an alert (a VarslingController): a modal dialog over the whole window that
// fades in, with a rounded box of title and description and under it the cancel and action
// buttons, which grow into place. Open it with open(); it tells the controller what the user
// touches and when it has gone, and shrinks and fades out when the controller closes.
// The controller's default button has the keys first, so Enter presses it, and shows a ring;
// Tab reaches the other. Esc closes without the action.
T.Dialog {
    id: varsling

    // The behaviour. Give one made in C++ to reach it from there; else the view makes its own.
    property VarslingController kontroller: VarslingController {}
    property Dialogstil stil: Dialogstil {}
    // The action button's colour: the accent colour, or red for an action that destroys.
    property color knappFarge: kontroller.oydeleggjande ? stil.oydeleggjande : stil.aksentFyll
    // The cancel button's title.
    property string avbrytTekst: qsTr("Avbryt")
    // The box and the buttons, from 0.55 of their size and invisible to in place.
    property real skala: 0.55
    property real alfa: 0
    // What had the keys before the alert opened; they go back there when it closes.
    property Item forreFokus: null

    parent: T.Overlay.overlay
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    dim: false
    focus: true
    closePolicy: T.Popup.NoAutoClose
    padding: 0
    title: kontroller.tittel
    background: null

    // The cross-dissolve in and out.
    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200 }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 200 }
    }

    onAboutToShow: {
        forreFokus = parent ? parent.Window.activeFocusItem : null
        skala = 0.55
        alfa = 0
        kontroller.viewWillAppear()
        vekst.start()
        knapp.focus = kontroller.standardknapp === VarslingController.Handlingsknapp
        avbrytKnapp.focus = kontroller.standardknapp === VarslingController.Avbrytknapp
    }
    onClosed: {
        if (forreFokus)
            forreFokus.forceActiveFocus()
        kontroller.vartLukka()
    }

    Connections {
        target: varsling.kontroller
        function onTilstandChanged() {
            if (varsling.kontroller.tilstand !== VarslingController.Lukkar)
                return
            vekst.stop()
            if (varsling.visible)
                krymp.start()
            else
                varsling.kontroller.vartLukka()
        }
    }

    ParallelAnimation {
        id: vekst
        NumberAnimation { target: varsling; property: "skala"; to: 1; duration: 250; easing.type: Easing.OutCubic }
        NumberAnimation { target: varsling; property: "alfa"; to: 1; duration: 250; easing.type: Easing.OutCubic }
    }
    ParallelAnimation {
        id: krymp
        NumberAnimation { target: varsling; property: "skala"; to: 0.5; duration: 200; easing.type: Easing.InCubic }
        NumberAnimation { target: varsling; property: "alfa"; to: 0; duration: 200; easing.type: Easing.InCubic }
        onFinished: varsling.close()
    }

    component Knapp: T.Button {
        id: k
        required property Dialogstil stil
        property color farge
        property color tekstFarge
        // The alert's default button: Enter presses it while it has the keys.
        property bool standard: false

        implicitHeight: 46
        hoverEnabled: true
        focusPolicy: Qt.StrongFocus
        font { family: stil.skrift; pixelSize: 18; weight: Font.DemiBold }

        Accessible.name: text
        Accessible.defaultButton: standard
        Accessible.onPressAction: clicked()
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()

        background: Rectangle {
            radius: 12
            color: k.down ? Qt.darker(k.farge, 1.15) : k.hovered ? Qt.lighter(k.farge, 1.06) : k.farge
            Rectangle {
                anchors { fill: parent; margins: -3 }
                radius: 15
                color: "transparent"
                border { width: 2; color: k.stil.aksent }
                visible: k.visualFocus || (k.standard && k.activeFocus)
            }
        }
        contentItem: Text {
            text: k.text
            font: k.font
            color: k.tekstFarge
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }

    contentItem: FocusScope {
        focus: true
        Keys.onEscapePressed: varsling.kontroller.lukkUtanFullforing()

        Rectangle {
            anchors.fill: parent
            color: varsling.stil.dimming
        }

        // A touch that begins outside the box and the buttons.
        MouseArea {
            anchors.fill: parent
            onPressed: varsling.kontroller.touchesBegan(VarslingController.Utanfor)
        }

        Column {
            id: innhald
            anchors.centerIn: parent
            width: Math.min(300, parent.width - 40)
            spacing: 10

            Rectangle {
                id: membran
                objectName: "membran"
                width: parent.width
                height: tekstar.implicitHeight + 40
                radius: 12
                color: varsling.stil.celle
                scale: varsling.skala
                opacity: varsling.alfa

                MouseArea {
                    anchors.fill: parent
                    onPressed: varsling.kontroller.touchesBegan(VarslingController.Boksen)
                }

                Column {
                    id: tekstar
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 20 }
                    spacing: 8
                    Text {
                        objectName: "tittel"
                        width: parent.width
                        text: varsling.kontroller.tittel
                        visible: text !== ""
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        color: varsling.stil.tekst
                        font { family: varsling.stil.skrift; pixelSize: 20; weight: Font.Bold }
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    Text {
                        objectName: "beskrivelse"
                        width: parent.width
                        text: varsling.kontroller.besk
                        visible: text !== ""
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        color: varsling.stil.tekst
                        font { family: varsling.stil.skrift; pixelSize: 16 }
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }

            // With one button it takes the whole width.
            Row {
                id: knappar
                width: parent.width
                spacing: 10
                visible: varsling.kontroller.avbrytbar || varsling.kontroller.knapp !== ""
                readonly property real knappBreidd: varsling.kontroller.avbrytbar
                                                    && varsling.kontroller.knapp !== ""
                                                    ? (width - spacing) / 2 : width

                Knapp {
                    id: avbrytKnapp
                    objectName: "avbrytKnapp"
                    width: knappar.knappBreidd
                    stil: varsling.stil
                    scale: varsling.skala
                    opacity: varsling.alfa
                    visible: varsling.kontroller.avbrytbar
                    text: varsling.avbrytTekst
                    standard: varsling.kontroller.standardknapp === VarslingController.Avbrytknapp
                    farge: varsling.stil.celle
                    tekstFarge: varsling.stil.tekst
                    onClicked: varsling.kontroller.lukkUtanFullforing()
                }
                Knapp {
                    id: knapp
                    objectName: "knapp"
                    width: knappar.knappBreidd
                    stil: varsling.stil
                    scale: varsling.skala
                    opacity: varsling.alfa
                    visible: varsling.kontroller.knapp !== ""
                    text: varsling.kontroller.knapp
                    standard: varsling.kontroller.standardknapp === VarslingController.Handlingsknapp
                    farge: varsling.knappFarge
                    tekstFarge: "white"
                    onClicked: varsling.kontroller.lukkMedFullforing()
                }
            }
        }
    }
}
