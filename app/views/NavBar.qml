// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma Singleton
import QtQuick

// The navigation bar's shared style and its buttons.
QtObject {
    // Gives the bar of `stabel` the app's look: large titles in Dosis Bold 34 on the "Cell"
    // colour, tinted in the accent colour. Without a stack nothing happens.
    function stilNavBar(stabel) {
        if (!stabel)
            return
        stabel.storeTitlar = true
        stabel.barFarge = Qt.binding(() => Stil.celle)
        stabel.tittelStorleik = 34
        stabel.tint = Qt.binding(() => Stil.aksent)
    }

    // Makes a NavigationKnapp with the icon `ikon` at the trailing end of the bar of
    // `stabel`, visible only on `synlegeSkjermar`. A tap invokes `handling`, an object
    // { target, selector } (or null; the button's trykt() signal is there as well).
    function lagNavigationKnapp(stabel, ikon, handling, synlegeSkjermar) {
        // Loaded on first use: the button's file imports this module, and with it this
        // singleton, which must therefore not depend on the button when it loads.
        if (!knappKomponent)
            knappKomponent = Qt.createComponent("NavigationKnapp.qml")
        const knapp = knappKomponent.createObject(stabel.barKnappOmraade, {
            "icon": ikon,
            "navBar": stabel,
            "target": handling ? handling.target : null,
            "selector": handling ? handling.selector : ""
        })
        knapp.settSynlegeSkjermar(synlegeSkjermar)
        return knapp
    }

    property Component knappKomponent: null
}
