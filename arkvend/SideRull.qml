// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

import QtQuick
import Arkvend

// The paging scroll view of the horizontal pager, one page per view width. A drag, a flick, a
// trackpad swipe or a horizontal wheel moves the content; when the user lets go it settles on
// the page the controller picks. Reports the start of a swipe, every scroll position and the
// end of a settled swipe to the controller, and scrolls where the controller asks.
Flickable {
    id: rull

    required property SideController kontroller

    // The content is moving: dragged, flicked or settling on a page.
    readonly property bool blar: moving || sideAnimasjon.running
    // Speed given to one wheel notch, fast enough to flip a page.
    readonly property real notchFart: 10000

    function rullTil(innhaldX, animert) {
        sideAnimasjon.stop()
        indre.brukarSlepte = false
        if (animert && Math.abs(contentX - innhaldX) >= 0.5) {
            sideAnimasjon.to = innhaldX
            sideAnimasjon.start()
        } else {
            contentX = innhaldX
        }
    }

    // The user let go at content x fraX moving at fart pixels per second.
    function slepp(fart, fraX) {
        sideAnimasjon.stop()
        sideAnimasjon.to = kontroller.sideMaal(fraX, fart)
        indre.brukarSlepte = true
        sideAnimasjon.start()
    }

    function hjul(hending) {
        if (hending.pixelDelta.x !== 0) {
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
                const fart = -hending.pixelDelta.x * 1000 / (no - indre.sisteHjulTid)
                indre.hjulFart = (indre.hjulFart + fart) / 2
            }
            indre.sisteHjulTid = no
            contentX = Math.max(0, Math.min(contentWidth - width, contentX - hending.pixelDelta.x))
            if (hending.phase === Qt.ScrollEnd)
                sluttHjul()
            else
                hjulPause.restart()
        } else {
            // A wheel notch flips one page on from where the content is heading.
            const fraX = sideAnimasjon.running ? sideAnimasjon.to : contentX
            kontroller.scrollViewWillBeginDragging()
            slepp(hending.angleDelta.x < 0 ? notchFart : -notchFart, fraX)
        }
    }

    function sluttHjul() {
        hjulPause.stop()
        indre.hjulAktivt = false
        slepp(indre.hjulFart, contentX)
    }

    interactive: kontroller.rullingPaa
    contentWidth: kontroller.innhaldBreidd
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.DragAndOvershootBounds

    onMovementStarted: {
        sideAnimasjon.stop()
        kontroller.scrollViewWillBeginDragging()
    }
    onContentXChanged: kontroller.scrollViewDidScroll(contentX)
    onFlickStarted: {
        const fart = horizontalVelocity
        cancelFlick()
        slepp(fart, contentX)
    }
    onMovementEnded: if (!sideAnimasjon.running) slepp(0, contentX)

    QtObject {
        id: indre

        // The running animation settles a swipe of the user's.
        property bool brukarSlepte: false
        property bool hjulAktivt: false
        property real hjulFart: 0
        property real sisteHjulTid: 0
    }

    WheelHandler {
        orientation: Qt.Horizontal
        enabled: rull.kontroller.rullingPaa
        onWheel: (hending) => rull.hjul(hending)
    }

    Timer {
        id: hjulPause
        interval: 120
        onTriggered: rull.sluttHjul()
    }

    NumberAnimation {
        id: sideAnimasjon
        target: rull
        property: "contentX"
        duration: 300
        easing.type: Easing.OutCubic
        onFinished: {
            if (indre.brukarSlepte) {
                indre.brukarSlepte = false
                rull.kontroller.scrollViewDidEndDecelerating(rull.contentX)
            }
        }
    }
}
