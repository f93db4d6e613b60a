// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtTest
import Durmo

// The day chooser on screen: the marked row, the order of the exit wave, when the action
// runs, what a touch outside and inside the card does, a list longer than the view, images,
// and the keyboard.
Item {
    id: vindauge
    width: 400
    height: 800

    // The chooser on screen; it destroys itself when it has gone, which empties this.
    property Dagval aapen

    Component {
        id: kontrollerKomponent
        DagvalPopover {}
    }
    Component {
        id: valKomponent
        Dagval {}
    }
    Component {
        id: spyKomponent
        SignalSpy {}
    }

    TestCase {
        name: "Dagval"
        when: windowShown

        property DagvalPopover kontroller
        property SignalSpy valt

        function opne(eigenskapar) {
            kontroller = createTemporaryObject(kontrollerKomponent, vindauge, eigenskapar)
            valt = createTemporaryObject(spyKomponent, vindauge, { "target": kontroller, "signalName": "valt" })
            aapen = valKomponent.createObject(vindauge, { "kontroller": kontroller })
            tryCompare(kontroller, "harAnimert", true)
            const tabell = findChild(aapen.contentItem, "tabell")
            // Every row on screen has slid into place.
            for (let i = 0; i < tabell.count; ++i) {
                const r = tabell.itemAtIndex(i)
                if (r)
                    tryVerify(() => !r.iRorsle && r.forskyving === 0)
            }
            return tabell
        }

        function rad(tabell, i) {
            return tabell.itemAtIndex(i)
        }

        function cleanup() {
            if (aapen) {
                aapen.kontroller.avbryt()
                tryCompare(vindauge, "aapen", null)
            }
            vindauge.height = 800
        }

        function test_vekedagvalFraOnsdag() {
            const tabell = opne({ "dag": "ons" })
            compare(aapen.title, kontroller.tittel)
            compare(tabell.count, 5)
            for (let i = 0; i < 5; ++i) {
                const r = rad(tabell, i)
                compare(r.tittel, kontroller.dagar[i])
                compare(r.sjekkmerke.opacity, i === 2 ? 1 : 0)
                compare(r.Accessible.name, kontroller.dagar[i])
                compare(r.Accessible.checked, i === 2)
            }
            mouseClick(rad(tabell, 0))
            tryCompare(valt, "count", 1)
            compare(valt.signalArguments[0][0], 0)
            tryCompare(vindauge, "aapen", null)
            compare(valt.count, 1)
        }

        // The exit wave starts at the tapped row: from the last row upward, from the first
        // row downward.
        function test_utgangsbolgje_data() {
            return [
                { tag: "siste rad", tappa: 4, rekkjefolgje: [4, 3, 2, 1, 0] },
                { tag: "fyrste rad", tappa: 0, rekkjefolgje: [0, 1, 2, 3, 4] },
                { tag: "midten", tappa: 2, rekkjefolgje: [2, 3, 4, 1, 0] },
            ]
        }
        function test_utgangsbolgje(data) {
            const tabell = opne({ "dag": "tys" })
            const rekkjefolgje = []
            for (let i = 0; i < 5; ++i) {
                const r = rad(tabell, i)
                r.forskyvingChanged.connect(() => {
                    if (r.forskyving < 0 && rekkjefolgje.indexOf(i) < 0)
                        rekkjefolgje.push(i)
                })
            }
            mouseClick(rad(tabell, data.tappa))
            // The checkmark moves first; nothing leaves before its fade has ended.
            wait(DagvalPopover.SjekkTid / 4)
            compare(rekkjefolgje, [])
            tryCompare(rekkjefolgje, "length", 5)
            compare(rekkjefolgje, data.rekkjefolgje)
            compare(rad(tabell, data.tappa).sjekkmerke.opacity, 1)
            compare(rad(tabell, 1).sjekkmerke.opacity, data.tappa === 1 ? 1 : 0)
        }

        // Without kjoyrActionEtterDismiss the action runs while the chooser still shows;
        // with it, only once the chooser has gone.
        function test_actionOgAvvising_data() {
            return [
                { tag: "med ein gong", etter: false, synleg: true },
                { tag: "etter avvising", etter: true, synleg: false },
            ]
        }
        function test_actionOgAvvising(data) {
            const tabell = opne({ "dagar": ["Bjølle", "Fløyte", "Gong"], "dagIdx": 2,
                                  "kjoyrActionEtterDismiss": data.etter })
            let synlegVedVal
            kontroller.valt.connect(() => { synlegVedVal = aapen !== null && aapen.visible })
            mouseClick(rad(tabell, 1))
            tryCompare(valt, "count", 1)
            compare(valt.signalArguments[0][0], 1)
            compare(synlegVedVal, data.synleg)
            tryCompare(vindauge, "aapen", null)
            compare(valt.count, 1)
        }

        // A touch on the card outside the rows does nothing; a touch on the backdrop closes
        // the chooser and reports nothing.
        function test_kortOgBakgrunn() {
            const tabell = opne({ "dag": "ons" })
            const avbrytast = createTemporaryObject(spyKomponent, vindauge,
                                                    { "target": kontroller, "signalName": "avbrytast" })
            const boble = findChild(aapen.contentItem, "boble")
            mouseClick(boble, 3, boble.height / 2)
            wait(DagvalPopover.SjekkTid + 100)
            verify(kontroller.erOpen)
            verify(aapen.visible)
            mouseClick(vindauge, 10, 10)
            compare(avbrytast.count, 1)
            tryCompare(vindauge, "aapen", null)
            compare(valt.count, 0)
        }

        // Twelve rows in a view with room for ten: the table is as high as the view and
        // scrolls; a marked row below the fold is scrolled into sight.
        function test_langListe_data() {
            return [
                { tag: "fyrste merkt", dagIdx: 0, contentY: 0 },
                { tag: "siste merkt", dagIdx: 11, contentY: 2 * 56 },
            ]
        }
        function test_langListe(data) {
            vindauge.height = 560
            tryCompare(vindauge.Window, "height", 560)
            const dagar = []
            for (let i = 0; i < 12; ++i)
                dagar.push("Rad " + i)
            const tabell = opne({ "dagar": dagar, "dagIdx": data.dagIdx })
            compare(tabell.height, 560)
            compare(tabell.contentHeight, 12 * 56)
            compare(tabell.contentY, data.contentY)
            mouseWheel(tabell, tabell.width / 2, 100, 0, data.contentY > 0 ? 120 : -120)
            tryVerify(() => tabell.contentY !== data.contentY)
        }

        // Images are shown where the list has them; a row past the images has none.
        function test_bilder_data() {
            return [
                { tag: "eitt bilete", bilder: ["round_add_black_48pt"], synlege: [true, false, false] },
                { tag: "ingen bilete", bilder: [], synlege: [false, false, false] },
            ]
        }
        function test_bilder(data) {
            const tabell = opne({ "dagar": ["A", "B", "C"], "bilder": data.bilder })
            compare([0, 1, 2].map((i) => rad(tabell, i).bildeView.visible), data.synlege)
        }

        // Up and Down move the highlight, Enter, Return and Space choose it, Esc cancels.
        function test_tastatur_data() {
            return [
                { tag: "ned ned retur", tastar: [Qt.Key_Down, Qt.Key_Down, Qt.Key_Return], indeks: 4 },
                { tag: "opp mellomrom", tastar: [Qt.Key_Up, Qt.Key_Space], indeks: 1 },
                { tag: "enter", tastar: [Qt.Key_Enter], indeks: 2 },
                { tag: "esc", tastar: [Qt.Key_Escape], indeks: -1 },
            ]
        }
        function test_tastatur(data) {
            const tabell = opne({ "dag": "ons" })
            for (const tast of data.tastar)
                keyClick(tast)
            if (data.tastar.length > 1)
                verify(rad(tabell, data.indeks).markert)
            tryCompare(vindauge, "aapen", null)
            compare(valt.count, data.indeks < 0 ? 0 : 1)
            if (data.indeks >= 0)
                compare(valt.signalArguments[0][0], data.indeks)
        }
    }
}
