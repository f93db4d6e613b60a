// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Templates as T
import Durmo

// The frame of one presentation of `lag` (see Presentasjonar): a modal dialog that holds the
// presented Item, slides or fades it in and out, and gives the keys back when it closes.
T.Dialog {
    id: ramme

    required property Presentasjonar lag
    property Item innhald
    property string stil: "fullskjerm"
    property bool kryssoverblanding: false
    readonly property bool ark: stil === "skjemaark" && Plattform.regular
    // 0 while hidden, 1 when in place; the transitions move it.
    property real framme: 0
    property var ferdig
    // Where the keys were before, to give them back on closing (see Fokusminne).
    property var forreFokus
    readonly property bool glir: stil === "slide" && lag.transisjonering !== null
    // Whether it came in through the slide animator, which then also takes it away.
    property bool glidd: false
    readonly property real arkBreidde: Math.min(560, lag.width - 40)
    readonly property real arkHogd: Math.min(innhald.implicitHeight > 0 ? innhald.implicitHeight : 640,
                                             lag.height - 40)

    parent: lag
    modal: true
    dim: ark
    focus: true
    closePolicy: T.Popup.NoAutoClose
    // A presented screen may have a `tittel`.
    title: innhald && innhald.tittel !== undefined ? innhald.tittel : "" // qmllint disable type
    padding: 0

    width: ark ? arkBreidde : lag.width
    height: ark ? arkHogd : lag.height
    x: (lag.width - width) / 2
    y: (lag.height - height) / 2 + (kryssoverblanding ? 0 : (1 - framme) * lag.height)
    opacity: kryssoverblanding ? framme : 1

    function vis(animert) {
        forreFokus = Fokusminne.merk(lag.parent)
        innhald.parent = contentItem
        innhald.anchors.fill = contentItem
        innhald.visible = true
        innhald.focus = true
        if (!animert || glir) {
            enter = null
            framme = 1
        }
        open()
        if (animert && glir)
            glidInn()
    }

    function skjul(animert, ferdig) {
        ramme.ferdig = ferdig
        if (!animert || glidd)
            exit = null
        if (animert && glidd)
            glidUt()
        else
            close()
    }

    // The slide animator moves the frame (its popup item, background and all) and
    // the screen under it: the frame below, or the window's content.
    function glidInn() {
        const under = lag.rammer.length > 1 ? lag.rammer[lag.rammer.length - 2].contentItem.parent
                                            : lag.parent
        const animator = lag.transisjonering.animationControllerForPresented(innhald, under, under)
        glidd = true
        animator.animateTransition({ "containerView": contentItem.parent, "toView": innhald })
    }

    function glidUt() {
        const animator = lag.transisjonering.animationControllerForDismissed(innhald)
        animator.animateTransition({ "containerView": contentItem.parent,
                                     "completeTransition": () => ramme.close() })
    }

    enter: Transition {
        NumberAnimation { property: "framme"; from: 0; to: 1; duration: 250; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "framme"; to: 0; duration: 200; easing.type: Easing.InCubic }
    }

    onClosed: {
        const f = ferdig
        const minne = forreFokus
        ferdig = null
        innhald.visible = false
        innhald.parent = null
        lag.rammer = lag.rammer.filter((r) => r !== ramme)
        const igjen = lag.rammer.length
        ramme.destroy()
        if (f)
            f()
        // After `ferdig`, which may change what is under the dialog (a reset day), and
        // not when it opened another dialog, which has the keys then.
        if (lag.rammer.length <= igjen)
            Fokusminne.gjeTilbake(minne)
    }

    background: Rectangle {
        radius: ramme.ark ? 14 : 0
        color: Stil.grupperaBakgrunn
    }

    // The dialog shows its dimming at once and hides it when it starts to close; the
    // fade follows the sheet's own timing both ways.
    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.4)
        Behavior on opacity {
            id: dimming
            NumberAnimation {
                // Qt 6.4's qmllint misses the file's ids inside the dimming's implicit component.
                duration: dimming.targetValue > 0 ? (ramme.enter ? 250 : 0) : (ramme.exit ? 200 : 0) // qmllint disable unqualified
                easing.type: dimming.targetValue > 0 ? Easing.OutCubic : Easing.InCubic
            }
        }
    }
}
