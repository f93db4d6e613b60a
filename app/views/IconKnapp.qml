// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Durmo

// A round button of `siz` x `siz` that shows one icon, in the accent colour with a white
// icon unless told otherwise. While it is held it turns a shade deeper; a press that is let
// go inside it (or Space or Enter while it has focus) emits trykt() and invokes `selector`
// on `target` when both are set. A press let go outside it, or taken over by a flick,
// does nothing. `text` is not drawn: it is the button's name for assistive technology, and
// without it the icon's own name from `standardnamn` is used, never the icon's file name.
//
// The button proper is an item inside this scope, drawn here rather than made of Qt Quick
// Templates, which a page at rest then does not load. Faded out to opacity 0 it is not there
// for anyone: it takes no pointer or keys and leaves the accessibility tree.
FocusScope {
    id: knapp

    // The name of the icon (see Ikonar).
    property string icon
    property alias text: flate.text
    property QtObject target
    property string selector
    readonly property real siz: 36
    readonly property alias imageView: bilete
    // The colour of the circle; transparent for a bare icon.
    property color farge: Stil.aksent
    property color tint: "white"
    readonly property bool erTrykt: peikar.held || tast.nede
    readonly property bool erOver: over.hovered

    // What the app's icons do, for buttons that do not name themselves.
    readonly property var standardnamn: ({
        "round_add_black_48pt": qsTr("Legg til fag"),
        "round_menu_black_48pt": qsTr("Meny")
    })

    signal trykt()

    function utfor() {
        trykt()
        if (target && selector !== "")
            Handling.utfor(target, selector)
    }

    width: siz
    height: width
    activeFocusOnTab: false

    Item {
        id: flate
        property string text
        // The focus ring shows while the button has the keys, which only Tab or the program
        // gives it: a press does not take them.
        readonly property bool visualFocus: activeFocus
        anchors.fill: parent
        enabled: knapp.opacity > 0
        focus: true
        activeFocusOnTab: true

        Accessible.role: Accessible.Button
        Accessible.name: text !== "" ? text : (knapp.standardnamn[knapp.icon] ?? "")
        Accessible.ignored: knapp.opacity === 0
        Accessible.focusable: true
        Accessible.onPressAction: knapp.utfor()

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: {
                const tom = knapp.farge.a === 0
                if (knapp.erTrykt)
                    return tom ? knapp.farge : Fargar.djupare(knapp.farge)
                if (knapp.erOver)
                    return tom ? Qt.rgba(0.5, 0.5, 0.55, 0.16) : Fargar.lysare(knapp.farge, 1)
                return knapp.farge
            }
            // The keyboard focus: a ring just outside the circle.
            Rectangle {
                anchors { fill: parent; margins: -3 }
                radius: height / 2
                color: "transparent"
                border { width: 2; color: Fargar.djupare(Stil.aksent) }
                visible: flate.visualFocus
            }
        }

        Ikon {
            id: bilete
            anchors { fill: parent; margins: 4 }
            namn: knapp.icon
            farge: knapp.tint
        }

        // The pointer: a press stays down while it is dragged outside, as on a touch screen,
        // and only a release inside counts. A flick that takes the press over cancels it.
        TapHandler {
            id: peikar
            property bool held: false
            gesturePolicy: TapHandler.ReleaseWithinBounds
            onGrabChanged: (overgang) => {
                if (overgang === PointerDevice.GrabExclusive)
                    held = true
                else if (overgang === PointerDevice.UngrabExclusive
                         || overgang === PointerDevice.CancelGrabExclusive)
                    held = false
            }
            onTapped: knapp.utfor()
        }

        HoverHandler {
            id: over
            cursorShape: Qt.PointingHandCursor
        }

        // Space, Enter and Return press the button while held and act when let go.
        Keys.onPressed: (hending) => {
            if (hending.key !== Qt.Key_Space && hending.key !== Qt.Key_Return && hending.key !== Qt.Key_Enter)
                return
            hending.accepted = true
            if (!hending.isAutoRepeat)
                tast.nede = true
        }
        Keys.onReleased: (hending) => {
            if (!tast.nede || hending.isAutoRepeat)
                return
            if (hending.key === Qt.Key_Space || hending.key === Qt.Key_Return || hending.key === Qt.Key_Enter) {
                hending.accepted = true
                tast.nede = false
                knapp.utfor()
            }
        }
        onActiveFocusChanged: if (!activeFocus) tast.nede = false
    }

    QtObject {
        id: tast
        property bool nede: false
    }
}
