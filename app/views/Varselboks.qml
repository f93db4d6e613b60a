// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Brakvel
import Durmo

// An alert of the presentation layer (see Presentasjonar.varsel): Brakvel's alert in the app's
// colours, one of the layer's modal screens while it shows. `handling` is the button that is
// not "avbryt", `avbryt` the "avbryt" one (each { tekst, stil, handling } or null).
VarslingView {
    id: boks

    required property Presentasjonar lag
    property var handling
    property var avbryt
    // As one of the layer's modal screens, the alert is its own content.
    readonly property var innhald: boks
    property var ferdig: null
    property bool utanHandling: false

    // Closed by the app rather than by the user: no button's handling runs.
    function skjul(animert, ferdig) {
        boks.ferdig = ferdig
        utanHandling = true
        lag.rammer = lag.rammer.filter((r) => r !== boks)
        kontroller.lukkUtanFullforing()
    }

    parent: lag
    stil: lag.dialogstil
    avbrytTekst: avbryt ? avbryt.tekst : ""
    kontroller: VarslingController {
        knapp: boks.handling ? boks.handling.tekst : ""
        avbrytbar: boks.avbryt !== null
        oydeleggjande: boks.handling !== null && boks.handling.stil === "oydeleggjande"
        onLukka: (fullfort) => {
            boks.lag.rammer = boks.lag.rammer.filter((r) => r !== boks)
            const knapp = boks.utanHandling ? null : fullfort ? boks.handling : boks.avbryt
            const ferdig = boks.ferdig
            boks.destroy()
            if (knapp && knapp.handling)
                knapp.handling()
            if (ferdig)
                ferdig()
        }
    }
}
