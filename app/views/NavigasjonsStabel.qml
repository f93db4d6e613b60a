// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Durmo

// A navigation stack: screens pushed on top of each other under a bar with a large title,
// a back button and room for trailing buttons. It announces every change before it shows
// (vilVise) and after (harVist), and lets the user swipe back from the left edge; a swipe
// that is let go early is cancelled (interaksjonSlutt with avbroten true).
//
// A screen is any Item; it may have `tittel` (string), `restaurasjonsId` (string),
// a function `tittelTrykt()`, called when its large title is tapped, a property `navigasjon`,
// which a push sets to this stack, a function `vilForsvinne()`, called as it leaves the
// stack (at once when popped, when let go after a swipe back), and `barKnappar`, a list of its
// own bar buttons: they stand at the trailing end of the bar while that very screen is on top
// and are out of the window otherwise, so they go with their screen and act only on it.
//
// Esc, Alt+Left and the Back key go back as the back button does, when a screen inside does
// not take them; the screen underneath then gets the keys the top one had, and once it is in
// place they go back to the item that had them before the screen came (see Fokusminne).
Item {
    id: stabel

    property Item rot
    property var skjermar: []
    // Per screen (same index), where the keys were in the screen under it when it came.
    property var fokusminne: []
    readonly property int djupn: skjermar.length
    readonly property Item topp: skjermar.length > 0 ? skjermar[skjermar.length - 1] : null
    property color barFarge: Stil.celle
    property color tint: Stil.aksent
    property bool storeTitlar: true
    // A stack whose screens bring their own bars hides its own.
    property bool barSynleg: true
    property int tittelStorleik: 34
    readonly property alias barKnappOmraade: trailing
    readonly property real barHogd: bar.height
    readonly property bool opptatt: overgang.running || sveip.active

    signal vilVise(Item skjerm, bool interaktiv)
    signal harVist(Item skjerm)
    signal interaksjonSlutt(bool avbroten, Item skjerm)

    clip: true

    Keys.onPressed: (hending) => {
        const tilbake = hending.key === Qt.Key_Escape || hending.key === Qt.Key_Back
                        || (hending.key === Qt.Key_Left && (hending.modifiers & Qt.AltModifier))
        hending.accepted = tilbake && djupn > 1
        if (hending.accepted)
            pop(true)
    }

    // The bar buttons of the screen on top, in the bar; every other screen's are out of it.
    property var visteBarKnappar: []
    onToppChanged: {
        for (const knapp of visteBarKnappar) {
            if (knapp)
                knapp.parent = null
        }
        visteBarKnappar = topp && topp.barKnappar ? Array.from(topp.barKnappar) : []
        for (const knapp of visteBarKnappar)
            knapp.parent = trailing
    }

    function tittelAv(skjerm) {
        return skjerm && skjerm.tittel !== undefined ? skjerm.tittel : ""
    }

    function push(skjerm, animert) {
        const under = topp
        const minne = fokusminne.slice(0, djupn)
        while (minne.length < djupn)
            minne.push(null)
        fokusminne = minne.concat([under ? Fokusminne.merk(under) : null])
        if (skjerm.navigasjon !== undefined)
            skjerm.navigasjon = stabel
        skjerm.parent = innhald
        skjerm.width = Qt.binding(() => innhald.width)
        skjerm.height = Qt.binding(() => innhald.height)
        skjerm.visible = true
        skjermar = skjermar.concat([skjerm])
        vilVise(skjerm, false)
        flytt(skjerm, under, innhald.width, 0, animert, () => {
            if (under)
                under.visible = false
            harVist(skjerm)
        })
    }

    function pop(animert) {
        if (skjermar.length < 2)
            return null
        const ut = topp
        const under = skjermar[skjermar.length - 2]
        const minne = fokusminne[skjermar.length - 1]
        skjermar = skjermar.slice(0, skjermar.length - 1)
        forsvinn(ut)
        under.visible = true
        if (ut.activeFocus)
            under.forceActiveFocus()
        vilVise(under, false)
        flytt(ut, under, ut.x, innhald.width, animert, () => {
            ut.visible = false
            ut.parent = null
            gjeFokusTilbake(under, minne)
            harVist(under)
        })
        return ut
    }

    // Back on `under`, the keys go where they were before, unless the user has put them
    // somewhere else meanwhile.
    function gjeFokusTilbake(under, minne) {
        const fokus = Window.activeFocusItem
        if (!fokus || Fokusminne.innanfor(fokus, under))
            Fokusminne.gjeTilbake(minne)
    }

    function forsvinn(skjerm) {
        if (typeof skjerm.vilForsvinne === "function")
            skjerm.vilForsvinne()
    }

    // Slides `over` from `fraa` to `til`; `under` follows at a third of the distance.
    function flytt(over, under, fraa, til, animert, ferdig) {
        overgang.stop()
        overgang.over = over
        overgang.under = under
        overgang.ferdig = ferdig
        if (!animert) {
            over.x = til
            if (under)
                under.x = til === 0 ? -innhald.width / 3 : 0
            overgang.fullfor()
            return
        }
        overgang.fraa = fraa
        overgang.til = til
        overgang.start()
    }

    NumberAnimation {
        id: overgang
        property Item over
        property Item under
        property var ferdig
        property real fraa
        property real til
        target: over
        property: "x"
        from: fraa
        to: til
        duration: 300
        easing.type: Easing.OutCubic
        function fullfor() {
            const f = ferdig
            ferdig = null
            if (f)
                f()
        }
        onFinished: fullfor()
    }

    // The screen underneath follows the moving one at a third of its distance. (A Binding on
    // the screen underneath kept reading the screen moved before it, and so looped on the
    // second push.)
    Connections {
        target: overgang.over
        function onXChanged() {
            if ((overgang.running || sveip.active) && overgang.under)
                overgang.under.x = (overgang.over.x - innhald.width) / 3
        }
    }

    Rectangle {
        id: bar
        z: 2
        anchors { left: parent.left; right: parent.right; top: parent.top }
        visible: stabel.barSynleg
        height: stabel.barSynleg ? 44 + (stabel.storeTitlar ? 52 : 0) : 0
        color: stabel.barFarge

        Item {
            id: tilbake
            visible: stabel.djupn > 1
            anchors { left: parent.left; top: parent.top; leftMargin: 4 }
            width: tilbakeTekst.implicitWidth + 28
            height: 44
            Text {
                id: tilbakeTekst
                anchors { verticalCenter: parent.verticalCenter; left: parent.left; leftMargin: 20 }
                // A screen without a title underneath is gone back to as "Tilbake".
                text: stabel.djupn > 1 ? stabel.tittelAv(stabel.skjermar[stabel.djupn - 2]) || qsTr("Tilbake") : ""
                font { family: Stil.skrift; pixelSize: 18; weight: Font.DemiBold }
                // The tint shaded for 4.5:1 on the bar.
                color: Fargar.lesbar(stabel.tint, stabel.barFarge)
            }
            Text {
                anchors { verticalCenter: parent.verticalCenter; left: parent.left; leftMargin: 4 }
                text: "‹"
                font { family: Stil.skrift; pixelSize: 30; weight: Font.DemiBold }
                color: tilbakeTekst.color
            }
            TapHandler {
                onTapped: stabel.pop(true)
            }
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Tilbake")
            Accessible.onPressAction: stabel.pop(true)
        }

        Text {
            visible: !stabel.storeTitlar
            anchors.centerIn: parent
            text: stabel.tittelAv(stabel.topp)
            font { family: Stil.skrift; pixelSize: 20; weight: Font.Bold }
            color: Stil.tekst
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        // A title that does something when tapped is also reached with Tab and pressed with
        // Enter, Return or Space, and offers a press action to assistive technology.
        Text {
            id: storTittel
            // A screen that does something when its title is tapped has tittelTrykt().
            readonly property bool trykkbar: stabel.topp !== null
                                             && typeof stabel.topp.tittelTrykt === "function" // qmllint disable type
            function trykk() {
                if (trykkbar)
                    stabel.topp.tittelTrykt() // qmllint disable type
            }
            visible: stabel.storeTitlar
            anchors { left: parent.left; bottom: parent.bottom; leftMargin: 16; bottomMargin: 4 }
            text: stabel.tittelAv(stabel.topp)
            font { family: Stil.skrift; pixelSize: stabel.tittelStorleik; weight: Font.Bold }
            color: Stil.tekst
            activeFocusOnTab: trykkbar
            Accessible.role: Accessible.Heading
            Accessible.name: text
            Accessible.onPressAction: trykk()
            Keys.onReturnPressed: trykk()
            Keys.onEnterPressed: trykk()
            Keys.onSpacePressed: trykk()
            TapHandler {
                onTapped: storTittel.trykk()
            }
            HoverHandler {
                cursorShape: storTittel.trykkbar ? Qt.PointingHandCursor : Qt.ArrowCursor
            }
            Rectangle {
                anchors { fill: parent; leftMargin: -6; rightMargin: -6; topMargin: -2; bottomMargin: -2 }
                radius: 8
                color: "transparent"
                border { width: 2; color: Stil.aksent }
                visible: storTittel.activeFocus
            }
        }

        Row {
            id: trailing
            anchors {
                right: parent.right
                rightMargin: 8
                bottom: parent.bottom
                bottomMargin: stabel.storeTitlar ? 8 : (bar.height - height) / 2
            }
            spacing: 8
        }
    }

    Item {
        id: innhald
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
    }

    // Swipe back, started on the left edge.
    Item {
        z: 3
        anchors { left: parent.left; top: bar.bottom; bottom: parent.bottom }
        width: 24
        DragHandler {
            id: sveip
            enabled: stabel.djupn > 1 && !overgang.running
            target: null
            yAxis.enabled: false
            property Item fraa
            onActiveChanged: {
                if (active) {
                    fraa = stabel.topp
                    overgang.over = fraa
                    overgang.under = stabel.skjermar[stabel.djupn - 2]
                    overgang.under.visible = true
                    stabel.vilVise(overgang.under, true)
                    return
                }
                const skjerm = fraa
                const under = overgang.under
                fraa = null
                if (skjerm.x > innhald.width / 3 || centroid.velocity.x > 600) {
                    stabel.interaksjonSlutt(false, under)
                    const minne = stabel.fokusminne[stabel.djupn - 1]
                    const hadde = skjerm.activeFocus
                    stabel.skjermar = stabel.skjermar.slice(0, stabel.djupn - 1)
                    stabel.forsvinn(skjerm)
                    if (hadde)
                        under.forceActiveFocus()
                    stabel.flytt(skjerm, under, skjerm.x, innhald.width, true, () => {
                        skjerm.visible = false
                        skjerm.parent = null
                        stabel.gjeFokusTilbake(under, minne)
                        stabel.harVist(under)
                    })
                } else {
                    stabel.interaksjonSlutt(true, skjerm)
                    stabel.flytt(skjerm, under, skjerm.x, 0, true, () => {
                        under.visible = false
                        stabel.harVist(skjerm)
                    })
                }
            }
            onTranslationChanged: {
                if (fraa)
                    fraa.x = Math.max(0, translation.x)
            }
        }
    }

    // The root screen joins the stack as soon as it is given, so it is in the window before
    // anything else is set up.
    onRotChanged: {
        if (!rot)
            return
        rot.parent = innhald
        rot.width = Qt.binding(() => innhald.width)
        rot.height = Qt.binding(() => innhald.height)
        skjermar = [rot]
    }

    // The root screen is shown once the stack is: announce it like any other.
    Component.onCompleted: {
        if (rot)
            // Qt 6.4's qmllint takes Qt.callLater for a property; it is a method.
            Qt.callLater(() => { // qmllint disable type
                stabel.vilVise(rot, false)
                stabel.harVist(rot)
            })
    }
}
