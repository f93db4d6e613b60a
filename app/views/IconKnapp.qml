import QtQuick
import Durmo

// A round button of `siz` x `siz` that shows one icon, in the accent colour with a white
// icon unless told otherwise. While it is held it turns a shade deeper; a press that is let
// go inside it (or Space or Enter while it has focus) emits trykt() and invokes `selector`
// on `target` when both are set. A press let go outside it, or taken over by a flick,
// does nothing.
Item {
    id: knapp

    // The name of the icon (see Ikonar).
    property string icon
    property QtObject target
    property string selector
    readonly property real siz: 36
    readonly property alias imageView: bilete
    // The colour of the circle; transparent for a bare icon.
    property color farge: Stil.aksent
    property color tint: "white"
    readonly property bool erTrykt: trykk.pressed || tast.nede
    readonly property bool erOver: trykk.containsMouse

    signal trykt()

    function utfor() {
        trykt()
        if (target && selector !== "")
            Handling.utfor(target, selector)
    }

    width: siz
    height: width
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: icon
    Accessible.onPressAction: utfor()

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
    }

    Rectangle {
        anchors { fill: parent; margins: -3 }
        radius: height / 2
        color: "transparent"
        border { width: 2; color: Fargar.djupare(Stil.aksent) }
        visible: knapp.activeFocus
    }

    Ikon {
        id: bilete
        anchors.centerIn: parent
        width: knapp.width - 8
        height: knapp.height - 8
        namn: knapp.icon
        farge: knapp.tint
    }

    MouseArea {
        id: trykk
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: knapp.utfor()
    }

    Keys.onPressed: (hending) => {
        if (hending.key !== Qt.Key_Space && hending.key !== Qt.Key_Return
                && hending.key !== Qt.Key_Enter)
            return
        hending.accepted = true
        if (!hending.isAutoRepeat)
            tast.nede = true
    }
    Keys.onReleased: (hending) => {
        if (!tast.nede || hending.isAutoRepeat)
            return
        if (hending.key === Qt.Key_Space || hending.key === Qt.Key_Return
                || hending.key === Qt.Key_Enter) {
            hending.accepted = true
            tast.nede = false
            knapp.utfor()
        }
    }
    onActiveFocusChanged: if (!activeFocus) tast.nede = false

    QtObject {
        id: tast
        property bool nede: false
    }
}
