// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick

// A presentation animator for modal screens: the new screen slides in from the left while
// the screen it covers leaves to the right and shrinks to 95 %; a dismissal plays the
// mirror image. Presentations and dismissals take turns: `presenterer` tells which the next
// run is and flips after every run.
//
// A run is given a context { containerView, toView, completeTransition(ferdig) }: the
// container holds the presented screen and is what moves on its side; `toView` (optional),
// the screen being shown, joins the container in a presentation when it has no parent yet.
// The covered side is `gammalView`; a run without it moves the container alone.
//
// Views move by transforms the animator gives them (a scale about the centre, then a
// horizontal shift), so their own geometry and anchors stay as they are. A view back in
// place keeps no transforms; so does the container at the end of a dismissal, when it has
// left the screen.
QtObject {
    id: animator

    readonly property real varigheit: 0.3
    property Item gammalView
    property bool presenterer: true
    readonly property real avstandsfaktor: 1.05
    readonly property real skala: 0.95
    readonly property bool koyrer: rorsle.running

    // The transforms of each view that is not in place: [{ view, skalering, flytting }].
    property var flytta: []

    // The length of every run, in seconds.
    function transitionDuration(kontekst) {
        return varigheit
    }

    function animateTransition(kontekst) {
        // A run that is still under way ends first, so the turns stay in order.
        if (rorsle.running)
            rorsle.complete()
        const container = kontekst.containerView
        if (presenterer && kontekst.toView && !kontekst.toView.parent) {
            kontekst.toView.parent = container
            kontekst.toView.anchors.fill = container
        }
        const viewA = presenterer ? container : gammalView
        const viewB = presenterer ? gammalView : container
        // A starts outside (left of its place in a presentation, right in a dismissal) and
        // comes back; B leaves to the other side.
        const retning = presenterer ? -1 : 1
        a = viewA ? transformAv(viewA) : null
        b = viewB ? transformAv(viewB) : null
        if (a) {
            a.skalering.xScale = skala
            a.skalering.yScale = skala
            aFraa = retning * avstandsfaktor * viewA.width
            a.flytting.x = aFraa
        }
        if (b) {
            bFraa = b.flytting.x
            bSkalaFraa = b.skalering.xScale
            bTil = -retning * avstandsfaktor * viewB.width
        }
        animator.kontekst = kontekst
        framdrift = 0
        rorsle.start()
    }

    function transformAv(view) {
        for (const f of flytta) {
            if (f.view === view)
                return f
        }
        const skalering = skaleringKomponent.createObject(animator)
        skalering.origin.x = Qt.binding(() => view.width / 2)
        skalering.origin.y = Qt.binding(() => view.height / 2)
        const flytting = flyttingKomponent.createObject(animator)
        const f = { "view": view, "skalering": skalering, "flytting": flytting }
        view.transform = [skalering, flytting]
        flytta = flytta.concat([f])
        return f
    }

    function setjPaaPlass(f) {
        f.view.transform = []
        f.skalering.destroy()
        f.flytting.destroy()
        flytta = flytta.filter((g) => g !== f)
    }

    readonly property Component skaleringKomponent: Component { Scale {} }
    readonly property Component flyttingKomponent: Component { Translate {} }

    // The run under way: its progress from 0 to 1, the two sides and where B starts and ends.
    property real framdrift: 0
    property var a
    property var b
    property real aFraa
    property real bFraa
    property real bSkalaFraa
    property real bTil
    property var kontekst

    onFramdriftChanged: {
        const p = framdrift
        if (a) {
            a.flytting.x = aFraa * (1 - p)
            a.skalering.xScale = a.skalering.yScale = skala + (1 - skala) * p
        }
        if (b) {
            b.flytting.x = bFraa + (bTil - bFraa) * p
            b.skalering.xScale = b.skalering.yScale = bSkalaFraa + (skala - bSkalaFraa) * p
        }
    }

    readonly property NumberAnimation rorsle: NumberAnimation {
        target: animator
        property: "framdrift"
        from: 0
        to: 1
        duration: animator.varigheit * 1000
        easing.type: Easing.InOutQuad
        onFinished: animator.fullfor()
    }

    function fullfor() {
        const varPresentasjon = presenterer
        const k = kontekst
        const ferdigA = a
        const ferdigB = b
        a = null
        b = null
        kontekst = null
        if (ferdigA)
            setjPaaPlass(ferdigA)
        presenterer = !presenterer
        if (k && k.completeTransition)
            k.completeTransition(true)
        if (!varPresentasjon && ferdigB)
            setjPaaPlass(ferdigB)
    }
}
