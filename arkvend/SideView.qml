// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

import QtQuick
import Arkvend

// The look of the horizontal pager. Lays the given pages out as its SideController says: in
// the paging scroll view (compact width) or side by side in a row (regular width), always the
// same page Items, moved between the two. Covers the pages while it appears, and passes paging
// keys, touches and appearance on to the controller.
//
// In the scroll view only the chosen page is there while the view is at rest; its neighbours
// show only while the view moves. A page off screen so takes no keys, no Tab and no pointer,
// and a screen reader does not find it. When the chosen page changes while the keys are on
// another page, or keys are given to a page off screen, they move to the first item of the
// chosen page that Tab reaches.
Item {
    id: pager

    // The pages, in display order. Read once, when the view has been created.
    property list<Item> sider
    // The behaviour. Give one made in C++ to reach it from there; else the view makes its own.
    property SideController kontroller: SideController {}
    // What a screen reader calls the pager.
    property string namn: qsTr("Sider")

    clip: true
    focus: true

    Accessible.role: Accessible.Pane
    Accessible.name: namn
    Accessible.description: kontroller.talSider > 0
                            ? qsTr("Side %1 av %2").arg(kontroller.side + 1).arg(kontroller.talSider)
                            : ""
    Accessible.focusable: true

    function leggUtSider() {
        const regular = kontroller.sideOppsett === SideController.Regular
        for (let i = 0; i < indre.sider.length; ++i) {
            const side = indre.sider[i]
            side.parent = regular ? rad : rull.contentItem
            side.x = Qt.binding(() => pager.kontroller.sideXar[i] ?? 0)
            side.y = 0
            side.width = Qt.binding(() => pager.kontroller.sideBreidd)
            side.height = Qt.binding(() => pager.height)
            side.visible = Qt.binding(() => regular || i === pager.kontroller.side
                                            || (rull.blar && pager.iSyne(i)))
        }
    }

    // Whether page i lies at least partly in the scroll view's window.
    function iSyne(i) {
        const x = kontroller.sideXar[i] ?? 0
        return x < rull.contentX + rull.width && x + kontroller.sideBreidd > rull.contentX
    }

    function innanfor(item, forelder) {
        for (let p = item; p; p = p.parent) {
            if (p === forelder)
                return true
        }
        return false
    }

    // The keys follow the chosen page: from an item of another page they go to the first item
    // of the chosen one that Tab reaches, or to the pager when it has none.
    function fokusTilValdSide() {
        if (kontroller.sideOppsett !== SideController.Kompakt)
            return
        const ny = indre.sider[kontroller.side]
        const fokus = Window.activeFocusItem
        if (!ny || !fokus || fokus === pager || !innanfor(fokus, pager) || innanfor(fokus, ny))
            return
        const fyrste = ny.nextItemInFocusChain(true)
        if (fyrste && innanfor(fyrste, ny))
            fyrste.forceActiveFocus(Qt.TabFocusReason)
        else
            pager.forceActiveFocus()
    }

    function koplKontroller() {
        kontroller.talSider = indre.sider.length
        kontroller.breidd = width
        leggUtSider()
        if (indre.vist)
            synast()
    }

    function synast() {
        kontroller.viewWillAppear()
        harVorteVist.restart()
    }

    Component.onCompleted: {
        indre.sider = Array.from(sider).filter(side => side !== null)
        indre.ferdig = true
        koplKontroller()
    }
    onKontrollerChanged: if (indre.ferdig) koplKontroller()
    onWidthChanged: kontroller.breidd = width

    Keys.onPressed: (hending) => {
        const tastar = hending.modifiers & ~Qt.KeypadModifier
        const pil = tastar === Qt.NoModifier
        const ctrl = tastar === Qt.ControlModifier
        let steg = 0
        if ((pil && hending.key === Qt.Key_Left) || (ctrl && hending.key === Qt.Key_PageUp))
            steg = -1
        else if ((pil && hending.key === Qt.Key_Right) || (ctrl && hending.key === Qt.Key_PageDown))
            steg = 1
        hending.accepted = steg !== 0 && pager.kontroller.bla(steg)
    }

    QtObject {
        id: indre

        property var sider: []
        property bool ferdig: false
        // Shown in a visible window: the pager appears when this turns true.
        readonly property bool vist: pager.visible && pager.Window.window !== null
                                     && pager.Window.window.visible
        onVistChanged: if (ferdig && vist) pager.synast()
    }

    // The pager has appeared once the event loop has come round after it began to.
    Timer {
        id: harVorteVist
        interval: 0
        onTriggered: pager.kontroller.viewDidAppear()
    }

    Connections {
        target: pager.kontroller
        function onRullTil(innhaldX, animert) { rull.rullTil(innhaldX, animert) }
        // Once the pages' visibility has followed the change.
        // Qt 6.4's qmllint takes Qt.callLater for a property; it is a method.
        function onSideChanged() { Qt.callLater(pager.fokusTilValdSide) } // qmllint disable type
        function onSideOppsettChanged() { pager.leggUtSider() }
        function onDektChanged() {
            if (pager.kontroller.dekt) {
                lett.stop()
                dekke.opacity = 1
            } else {
                lett.start()
            }
        }
    }

    // Keys given back to an item of a page that has left the screen (by a dialog that closed
    // after the page changed) go on to the chosen page.
    Connections {
        target: pager.Window.window
        // Qt 6.4's qmllint takes Qt.callLater for a property; it is a method.
        function onActiveFocusItemChanged() { Qt.callLater(pager.fokusTilValdSide) } // qmllint disable type
    }

    Rectangle {
        objectName: "bakgrunn"
        anchors.fill: parent
        color: pager.kontroller.bakgrunnsFarge
        Behavior on color { ColorAnimation { duration: 150 } }
    }

    // Touches the pages leave to the pager. The scroll view takes every touch on its content,
    // so while it shows it has the handler.
    PointHandler {
        enabled: !rull.visible
        onActiveChanged: if (active) pager.kontroller.touchesBegan(point.position)
    }

    SideRull {
        id: rull
        objectName: "rull"
        anchors.fill: parent
        visible: pager.kontroller.sideOppsett === SideController.Kompakt
        kontroller: pager.kontroller

        PointHandler {
            onActiveChanged: {
                if (active)
                    pager.kontroller.touchesBegan(parent.mapToItem(pager, point.position))
            }
        }
    }

    Item {
        id: rad
        objectName: "rad"
        anchors.fill: parent
        visible: pager.kontroller.sideOppsett === SideController.Regular
    }

    Rectangle {
        id: dekke
        objectName: "dekke"
        anchors.fill: parent
        color: "white"
        opacity: 0
        visible: opacity > 0

        // Nothing under the cover takes input while it is up.
        MouseArea {
            anchors.fill: parent
            enabled: pager.kontroller.dekt
            acceptedButtons: Qt.AllButtons
        }

    }

    NumberAnimation {
        id: lett
        target: dekke
        property: "opacity"
        to: 0
        duration: 300
    }
}
