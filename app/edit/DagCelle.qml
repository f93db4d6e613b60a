// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Durmo

// One row of the day chooser: a card 286 wide (`kortBreidde`) with an optional image, the
// title (and an optional second line, `undertittel`) and a checkmark (or another icon,
// `sjekkIkon`), in the middle of a row as wide as the table. `bilde` is one of the app's icons
// (drawn in `tint`) or the address of an image (shown as it is).
//
// The row moves sideways in the chooser's waves (`kom`, `gaa`), and is hidden until its
// entry starts unless `alltidSynleg`. For assistive technology it is a radio button that
// reads its title and whether it is the current choice.
Item {
    id: celle

    required property string tittel
    required property string bilde
    property string undertittel
    property color tint: Stil.aksent
    property bool skalSyneSjekk: false
    property string sjekkIkon: "round_check_black_48pt"
    property color sjekkFarge: tint
    property real kortBreidde: 286
    // Leaves room for an image even without one, so the titles of a list with images line up.
    property bool bildePlass: bilde !== ""
    // Drawn with the keyboard's highlight.
    property bool markert: false
    // Shown without waiting for an entry (every entry of the chooser has ended).
    property bool alltidSynleg: false
    readonly property alias forskyving: flytt.x
    readonly property alias sjekkmerke: sjekkmerke
    readonly property alias bildeView: bildeView
    readonly property alias cellemembran: cellemembran
    readonly property bool iRorsle: inn.running || ut.running

    signal trykt()

    // Slides in from `fraa` (to the right) after `forseinking` ms, and reports `ferdig`.
    function kom(forseinking, varigheit, fraa, ferdig) {
        inn.stop()
        flytt.x = fraa
        innPause.duration = forseinking
        innRorsle.from = fraa
        innRorsle.duration = varigheit
        inn.ferdig = ferdig
        inn.start()
    }

    // Slides out by `til` (to the left) after `forseinking` ms.
    function gaa(forseinking, varigheit, til) {
        inn.stop()
        utPause.duration = forseinking
        utRorsle.to = til
        utRorsle.duration = varigheit
        ut.start()
    }

    visible: alltidSynleg || inngangStarta.verdi
    implicitHeight: 56

    Accessible.role: Accessible.RadioButton
    Accessible.name: tittel
    Accessible.checkable: true
    Accessible.checked: skalSyneSjekk
    Accessible.onPressAction: trykt()
    Accessible.onToggleAction: trykt()

    QtObject {
        id: inngangStarta
        property bool verdi: false
    }

    SequentialAnimation {
        id: inn
        property var ferdig
        PauseAnimation { id: innPause }
        PropertyAction { target: inngangStarta; property: "verdi"; value: true }
        NumberAnimation {
            id: innRorsle
            target: flytt
            property: "x"
            to: 0
            easing.type: Easing.OutCubic
        }
        ScriptAction {
            script: {
                if (inn.ferdig)
                    // `ferdig` holds the caller's function.
                    inn.ferdig() // qmllint disable type
            }
        }
    }

    SequentialAnimation {
        id: ut
        PauseAnimation { id: utPause }
        NumberAnimation {
            id: utRorsle
            target: flytt
            property: "x"
            easing.type: Easing.InCubic
        }
    }

    Item {
        id: innhald
        width: celle.kortBreidde
        height: parent.height
        anchors.horizontalCenter: parent.horizontalCenter
        transform: Translate { id: flytt }

        Rectangle {
            id: cellemembran
            anchors { fill: parent; topMargin: 4; bottomMargin: 4 }
            radius: 8
            color: peikar.hovered ? (Stil.mork ? "#3a3a3c" : "#e5e5ea")
                                  : (Stil.mork ? "#2c2c2e" : Stil.grupperaBakgrunn)
            border { width: celle.markert ? 2 : 0; color: celle.tint }
        }

        Image {
            id: bildeView
            anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
            width: celle.bildePlass ? 30 : 0
            height: 30
            visible: celle.bilde !== ""
            source: celle.bilde === "" ? ""
                    : celle.bilde.indexOf(":") < 0 ? Ikonar.tinta(celle.bilde, celle.tint) : celle.bilde
            sourceSize { width: 60; height: 60 }
            fillMode: Image.PreserveAspectFit
            smooth: true
            Accessible.ignored: true
        }

        Column {
            anchors {
                left: bildeView.right; right: sjekkmerke.left; verticalCenter: parent.verticalCenter
                leftMargin: celle.bildePlass ? 12 : 6; rightMargin: 8
            }
            Text {
                id: tittelLabel
                width: parent.width
                text: celle.tittel
                elide: Text.ElideRight
                font { family: Stil.skrift; pixelSize: 20; weight: Font.DemiBold }
                color: Stil.tekst
                Accessible.ignored: true
            }
            Text {
                width: parent.width
                visible: celle.undertittel !== ""
                text: celle.undertittel
                elide: Text.ElideRight
                font { family: Stil.skrift; pixelSize: 15 }
                color: Stil.sekundaerTekst
                Accessible.ignored: true
            }
        }

        Ikon {
            id: sjekkmerke
            anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
            width: 26
            height: 26
            namn: celle.sjekkIkon
            farge: celle.sjekkFarge
            opacity: celle.skalSyneSjekk ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: DagvalPopover.SjekkTid } }
            Accessible.ignored: true
        }

        HoverHandler {
            id: peikar
            cursorShape: Qt.PointingHandCursor
        }
        TapHandler {
            onTapped: celle.trykt()
        }
    }
}
