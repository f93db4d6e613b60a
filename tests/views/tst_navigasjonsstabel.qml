// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtTest
import Durmo

// The platform layer: a navigation stack's notifications, push and pop, the swipe back
// (completed and cancelled), and modal presentation.
Item {
    id: vindauge
    width: 430
    height: 700

    property var logg: []

    NavigasjonsStabel {
        id: stabel
        anchors.fill: parent
        rot: Item {
            id: forside
            property string tittel: "Måndag"
        }
        onVilVise: (skjerm, interaktiv) => vindauge.logg.push("vil " + skjerm.tittel + (interaktiv ? " sveip" : ""))
        onHarVist: (skjerm) => vindauge.logg.push("har " + skjerm.tittel)
        onInteraksjonSlutt: (avbroten, skjerm) => vindauge.logg.push((avbroten ? "avbrote " : "fullført ") + skjerm.tittel)
    }

    Presentasjonar {
        id: presentasjonar
    }

    Component {
        id: skjermKomponent
        Rectangle {
            property string tittel
            property Item navigasjon
            function vilForsvinne() {
                vindauge.logg.push("forsvinn " + tittel)
            }
            color: "white"
        }
    }

    TestCase {
        name: "NavigasjonsStabel"
        when: windowShown

        function init() {
            while (stabel.djupn > 1)
                stabel.pop(false)
            vindauge.logg = []
        }

        function test_pushOgPopVarslarFørOgEtter() {
            const detalj = skjermKomponent.createObject(null, { "tittel": "Detalj" })
            stabel.push(detalj, true)
            compare(stabel.djupn, 2)
            compare(detalj.navigasjon, stabel)
            tryCompare(vindauge, "logg", ["vil Detalj", "har Detalj"])
            verify(!forside.visible)
            stabel.pop(false)
            compare(vindauge.logg, ["vil Detalj", "har Detalj", "forsvinn Detalj", "vil Måndag", "har Måndag"])
            compare(stabel.topp, forside)
            verify(forside.visible)
        }

        // A second screen pushed on a first: the first moves a third of the way out under it,
        // and comes back when the second is popped.
        function test_toSkjermarOppaaKvarandre() {
            const fyrste = skjermKomponent.createObject(null, { "tittel": "Detalj" })
            stabel.push(fyrste, true)
            tryCompare(stabel, "opptatt", false)
            stabel.push(skjermKomponent.createObject(null, { "tittel": "Påminning" }), true)
            tryCompare(stabel, "opptatt", false)
            compare(fyrste.x, -stabel.width / 3)
            stabel.pop(true)
            tryCompare(stabel, "opptatt", false)
            compare(fyrste.x, 0)
            compare(stabel.topp, fyrste)
        }

        function test_sveipTilbake_data() {
            return [
                { tag: "fullført", til: 300, steg: 10, djupn: 1, slutt: "fullført Måndag", siste: "har Måndag", forsvann: true },
                { tag: "avbrote", til: 60, steg: 100, djupn: 2, slutt: "avbrote Detalj", siste: "har Detalj", forsvann: false }
            ]
        }
        function test_sveipTilbake(data) {
            stabel.push(skjermKomponent.createObject(null, { "tittel": "Detalj" }), false)
            vindauge.logg = []
            const y = 400
            mousePress(stabel, 8, y)
            for (let x = 20; x <= data.til; x += 20) {
                mouseMove(stabel, x, y, data.steg)
            }
            mouseRelease(stabel, data.til, y, Qt.LeftButton, Qt.NoModifier, data.steg)
            tryCompare(stabel, "opptatt", false)
            compare(stabel.djupn, data.djupn)
            compare(vindauge.logg[0], "vil Måndag sveip")
            verify(vindauge.logg.indexOf(data.slutt) > 0)
            compare(vindauge.logg[vindauge.logg.length - 1], data.siste)
            compare(vindauge.logg.includes("forsvinn Detalj"), data.forsvann)
        }

        function test_eitSveipUtanforKantenGjerIngenting() {
            stabel.push(skjermKomponent.createObject(null, { "tittel": "Detalj" }), false)
            vindauge.logg = []
            mouseDrag(stabel, 200, 400, 200, 0)
            wait(50)
            compare(stabel.djupn, 2)
            compare(vindauge.logg, [])
        }

        function test_modalVisingOgLukking() {
            const skjerm = skjermKomponent.createObject(null, { "tittel": "Skjema" })
            presentasjonar.presenter(skjerm, "skjemaark", false, false)
            compare(presentasjonar.tal, 1)
            verify(skjerm.visible)
            let lukka = false
            presentasjonar.lukk(skjerm, true, () => { lukka = true })
            tryVerify(() => lukka)
            compare(presentasjonar.tal, 0)
            verify(!skjerm.visible)
            skjerm.destroy()
        }

        function test_varselKnappLukkarOgKøyrer() {
            let valt = ""
            presentasjonar.varsel("Er du sikker", "Slette?", [
                { "tekst": "avbryt", "stil": "avbryt", "handling": () => { valt = "avbryt" } },
                { "tekst": "Ja", "stil": "oydeleggjande", "handling": () => { valt = "ja" } }
            ])
            compare(presentasjonar.tal, 1)
            keyClick(Qt.Key_Escape)
            tryCompare(presentasjonar, "tal", 0)
            compare(valt, "avbryt")
        }
    }
}
