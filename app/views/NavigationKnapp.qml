// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Durmo

// An IconKnapp in the bar of a navigation stack (`navBar`) that shows itself only on the
// screens listed in `synlegeKontrollerar`, fading in and out over 0.1 s as the stack
// changes screens. After fading out it is hidden and `erSkjult` is true. With `skalSkjule`
// it stays hidden on its screens too, and shows again on its screen once that is cleared. NavBar.lagNavigationKnapp makes one; a button
// declared by hand needs `navBar` set at creation and the bar's barKnappOmraade as parent.
IconKnapp {
    id: knapp

    property alias synlegeKontrollerar: synlegheit.synlegeKontrollerar
    property Item navBar
    property NavBarKnappDelegateController delegatKontroller
    property alias skalSkjule: synlegheit.skalSkjule
    readonly property alias erSkjult: synlegheit.erSkjult

    // Lists the given screens under their restaurasjonsId, else tittel, else "--".
    function settSynlegeSkjermar(skjermar) {
        synlegheit.settSynlegeSkjermar(skjermar)
    }

    // Told to stay hidden, it hides at once unless it is hidden already; let go, it shows again
    // when its screen is on top.
    onSkalSkjuleChanged: {
        if (skalSkjule)
            visible = false
        else if (navBar && (navBar as NavigasjonsStabel).topp)
            synlegheit.vilVise((navBar as NavigasjonsStabel).topp, false)
    }

    // Each move into a parent signs the button up with the stack once more; it hears the
    // stack through its synlegheit.
    onParentChanged: {
        if (parent && delegatKontroller)
            delegatKontroller.leggTil(synlegheit)
    }
    Component.onCompleted: {
        if (!navBar)
            return
        delegatKontroller = kontrollerKomponent.createObject(knapp, { "navBarController": navBar })
        if (parent)
            delegatKontroller.leggTil(synlegheit)
    }

    Component {
        id: kontrollerKomponent
        NavBarKnappDelegateController {}
    }

    NavigationKnappSynlegheit {
        id: synlegheit
        onSkalVisast: (skjult) => {
            ut.stop()
            knapp.visible = !skjult
            inn.restart()
        }
        onSkalFadast: {
            inn.stop()
            ut.restart()
        }
    }

    Connections {
        target: knapp.navBar
        function onInteraksjonSlutt(avbroten, skjerm) {
            synlegheit.interaksjonSlutt(avbroten, skjerm)
        }
    }

    NumberAnimation {
        id: inn
        target: knapp
        property: "opacity"
        to: 1
        duration: 100
    }
    NumberAnimation {
        id: ut
        target: knapp
        property: "opacity"
        to: 0
        duration: 100
        onFinished: {
            knapp.visible = false
            synlegheit.harFadaUt()
        }
    }
}
