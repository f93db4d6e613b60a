// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

import QtQuick
import Arkvend

// The look of the vertical pager: the pages stacked one view height each in a paging scroll
// view. A drag, a flick, the wheel (a notch flips one page), a trackpad swipe or the keys Up,
// Down, Page Up and Page Down move it; when the user lets go it settles on the page the
// VertikalSideController picks. The pages are placed as the controller says; pages it drops
// leave the view but are not deleted.
Item {
    id: pager

    // The pages, from the top. A new list replaces the pages (setSider) once the event loop
    // comes round: assigning a list changes it item by item, and the pager must see only the
    // whole.
    property list<Item> sider
    // The behaviour. Give one made in C++ to reach it from there; else the view makes its own.
    property VertikalSideController kontroller: VertikalSideController {}
    // What a screen reader calls the pager.
    property string namn: qsTr("Sider")

    // Speed given to one wheel notch, fast enough to flip a page.
    readonly property real notchFart: 10000

    clip: true
    focus: true

    Accessible.role: Accessible.Pane
    Accessible.name: namn
    // Qt 6.4's qmllint knows no lists of C++ objects.
    Accessible.description: kontroller.sider.length > 0 // qmllint disable type
                            ? qsTr("Side %1 av %2").arg(kontroller.side + 1)
                                                   .arg(kontroller.sider.length)
                            : ""
    Accessible.focusable: true

    function leggUtSider() {
        // Qt 6.4's qmllint knows no lists of C++ objects.
        const sider = kontroller.sider // qmllint disable type
        for (let i = 0; i < sider.length; ++i) {
            const side = sider[i]
            side.parent = rull.contentItem
            side.x = 0
            side.y = Qt.binding(() => pager.kontroller.sideYar[i] ?? 0)
            side.width = Qt.binding(() => rull.width)
            side.height = Qt.binding(() => pager.height)
        }
    }

    function gjevSider() {
        if (indre.ferdig)
            kontroller.setSider(Array.from(sider))
    }

    function koplKontroller() {
        kontroller.hogd = height
        gjevSider()
        leggUtSider()
        rull.contentY = kontroller.side * height
    }

    Component.onCompleted: {
        indre.ferdig = true
        koplKontroller()
    }
    onKontrollerChanged: if (indre.ferdig) koplKontroller()
    // Qt 6.4's qmllint takes Qt.callLater for a property; it is a method.
    onSiderChanged: Qt.callLater(gjevSider) // qmllint disable type
    onHeightChanged: kontroller.hogd = height

    Keys.onPressed: (hending) => {
        if ((hending.modifiers & ~Qt.KeypadModifier) !== Qt.NoModifier)
            return
        let steg = 0
        if (hending.key === Qt.Key_Up || hending.key === Qt.Key_PageUp)
            steg = -1
        else if (hending.key === Qt.Key_Down || hending.key === Qt.Key_PageDown)
            steg = 1
        hending.accepted = steg !== 0 && pager.kontroller.bla(steg)
    }

    QtObject {
        id: indre

        property bool ferdig: false
        // The running animation settles a swipe of the user's.
        property bool brukarSlepte: false
        property bool hjulAktivt: false
        property real hjulFart: 0
        property real sisteHjulTid: 0
    }

    Connections {
        target: pager.kontroller
        function onRullTil(innhaldY, animert) { pager.rullTil(innhaldY, animert) }
        function onSiderChanged() { pager.leggUtSider() }
        function onSiderFjerna(sider) {
            for (const side of sider)
                side.parent = null
        }
    }

    function rullTil(innhaldY, animert) {
        sideAnimasjon.stop()
        indre.brukarSlepte = false
        if (animert && Math.abs(rull.contentY - innhaldY) >= 0.5) {
            sideAnimasjon.to = innhaldY
            sideAnimasjon.start()
        } else {
            rull.contentY = innhaldY
        }
    }

    // The user let go at content y fraY moving at fart pixels per second.
    function slepp(fart, fraY) {
        sideAnimasjon.stop()
        sideAnimasjon.to = kontroller.sideMaal(fraY, fart)
        indre.brukarSlepte = true
        sideAnimasjon.start()
    }

    function hjul(hending) {
        if (hending.pixelDelta.y !== 0) {
            // A trackpad: the content follows the fingers until they stop.
            if (hending.phase === Qt.ScrollMomentum)
                return
            const no = Date.now()
            if (!indre.hjulAktivt) {
                indre.hjulAktivt = true
                indre.hjulFart = 0
                sideAnimasjon.stop()
                kontroller.scrollViewWillBeginDragging()
            } else if (no > indre.sisteHjulTid) {
                const fart = -hending.pixelDelta.y * 1000 / (no - indre.sisteHjulTid)
                indre.hjulFart = (indre.hjulFart + fart) / 2
            }
            indre.sisteHjulTid = no
            rull.contentY = Math.max(0, Math.min(rull.contentHeight - rull.height,
                                                 rull.contentY - hending.pixelDelta.y))
            if (hending.phase === Qt.ScrollEnd)
                sluttHjul()
            else
                hjulPause.restart()
        } else if (hending.angleDelta.y !== 0) {
            // A wheel notch flips one page on from where the content is heading.
            const fraY = sideAnimasjon.running ? sideAnimasjon.to : rull.contentY
            kontroller.scrollViewWillBeginDragging()
            slepp(hending.angleDelta.y < 0 ? notchFart : -notchFart, fraY)
        }
    }

    function sluttHjul() {
        hjulPause.stop()
        indre.hjulAktivt = false
        slepp(indre.hjulFart, rull.contentY)
    }

    Rectangle {
        objectName: "bakgrunn"
        anchors.fill: parent
        color: pager.kontroller.bakgrunnsFarge
        Behavior on color { ColorAnimation { duration: 150 } }
    }

    Flickable {
        id: rull
        objectName: "rull"
        anchors.fill: parent
        interactive: pager.kontroller.rullingPaa
        contentWidth: width
        contentHeight: pager.kontroller.innhaldHogd
        flickableDirection: Flickable.VerticalFlick
        // The pager does not bounce past its first and last page.
        boundsBehavior: Flickable.StopAtBounds

        onMovementStarted: {
            sideAnimasjon.stop()
            pager.kontroller.scrollViewWillBeginDragging()
        }
        onContentYChanged: pager.kontroller.scrollViewDidScroll(contentY)
        onFlickStarted: {
            const fart = verticalVelocity
            cancelFlick()
            pager.slepp(fart, contentY)
        }
        onMovementEnded: if (!sideAnimasjon.running) pager.slepp(0, contentY)

        WheelHandler {
            orientation: Qt.Vertical
            enabled: pager.kontroller.rullingPaa
            onWheel: (hending) => pager.hjul(hending)
        }
    }

    Timer {
        id: hjulPause
        interval: 120
        onTriggered: pager.sluttHjul()
    }

    NumberAnimation {
        id: sideAnimasjon
        target: rull
        property: "contentY"
        duration: 300
        easing.type: Easing.OutCubic
        onFinished: {
            if (indre.brukarSlepte) {
                indre.brukarSlepte = false
                pager.kontroller.scrollViewDidEndDecelerating(rull.contentY)
            }
        }
    }
}
