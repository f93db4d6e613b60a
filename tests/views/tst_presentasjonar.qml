// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtTest
import Brakvel
import Durmo

// The modal layer: where a form sheet and an alert stand in each width class, that the
// pages under a modal screen get neither keys nor the pointer, and what Esc does.
Item {
    id: vindauge
    width: 1000
    height: 700

    // A page under the modal screens, with a button that must stay out of reach.
    RundKnapp {
        id: underKnapp
        x: 10
        y: 10
        width: 200
        height: 200
        text: "Under"
    }

    Presentasjonar {
        id: presentasjonar
    }

    Component {
        id: spyKomponent
        SignalSpy {}
    }

    Component {
        id: arkKontrollerKomponent
        ModalActionsheetKontroller {}
    }

    Component {
        id: skjemaKomponent
        FocusScope {
            property string tittel: "Skjema"
            implicitHeight: 300
            readonly property alias fyrste: fyrste
            readonly property alias siste: siste
            Column {
                IconifisertTextField { id: fyrste; placeholderText: "Fyrste"; focus: true }
                IconifisertTextField { placeholderText: "Andre" }
                RundKnapp { id: siste; text: "Ferdig" }
            }
        }
    }

    TestCase {
        name: "Presentasjonar"
        when: windowShown

        function init() {
            Plattform.breidde = vindauge.width
        }

        function cleanup() {
            while (presentasjonar.tal > 0)
                presentasjonar.lukk(presentasjonar.rammer[0].innhald, false)
            vindauge.width = 1000
            vindauge.height = 700
        }

        function presenter(stil) {
            const skjerm = createTemporaryObject(skjemaKomponent, null)
            presentasjonar.presenter(skjerm, stil, false, false)
            return skjerm
        }

        function test_plassering_data() {
            return [
                { tag: "skjemaark regular", stil: "skjemaark", breidde: 1000, x: 220, y: 200, b: 560, h: 300 },
                { tag: "skjemaark smal regular", stil: "skjemaark", breidde: 820, x: 130, y: 200, b: 560, h: 300 },
                { tag: "skjemaark kompakt", stil: "skjemaark", breidde: 430, x: 0, y: 0, b: 430, h: 700 },
                { tag: "fullskjerm regular", stil: "fullskjerm", breidde: 1000, x: 0, y: 0, b: 1000, h: 700 },
            ]
        }
        function test_plassering(data) {
            vindauge.width = data.breidde
            Plattform.breidde = data.breidde
            const skjerm = presenter(data.stil)
            const ramme = presentasjonar.rammer[0]
            compare(ramme.dim, data.stil === "skjemaark" && data.breidde >= 800)
            const p = skjerm.mapToItem(vindauge, 0, 0)
            compare(Qt.rect(p.x, p.y, skjerm.width, skjerm.height),
                    Qt.rect(data.x, data.y, data.b, data.h))
        }

        function test_varselStarJamtIMidten() {
            const boks = presentasjonar.varsel("Tittel", "Melding", [{ "tekst": "OK" }])
            compare(presentasjonar.tal, 1)
            compare(boks.title, "Tittel")
            tryCompare(boks, "skala", 1)
            tryCompare(boks, "opacity", 1)
            const membran = findChild(boks.contentItem, "membran")
            compare(membran.width, 300)
            const p = membran.mapToItem(vindauge, 0, 0)
            fuzzyCompare(p.x, 350, 0.5)
            const knapp = findChild(boks.contentItem, "knapp")
            const botn = knapp.mapToItem(vindauge, 0, knapp.height).y
            fuzzyCompare(p.y + botn, 700, 1)
            compare(knapp.text, "OK")
            verify(!findChild(boks.contentItem, "avbrytKnapp").visible)
        }

        // Tab and Shift+Tab go round the form and never reach the page under it.
        function test_tabGaarRundtInniSkjemaet() {
            const skjerm = presenter("skjemaark")
            verify(skjerm.fyrste.activeFocus)
            const innom = []
            for (let i = 0; i < 4; ++i) {
                keyClick(Qt.Key_Tab)
                verify(!underKnapp.activeFocus)
                innom.push(skjerm.siste.activeFocus)
            }
            compare(innom, [false, true, false, false])
            verify(skjerm.fyrste.activeFocus === false)
            keyClick(Qt.Key_Backtab)
            verify(skjerm.fyrste.activeFocus)
        }

        function test_pagenUnderTekIkkjeImotPeikaren() {
            const klikk = createTemporaryObject(spyKomponent, vindauge,
                                                { "target": underKnapp, "signalName": "clicked" })
            presenter("skjemaark")
            mouseClick(underKnapp, 20, 20)
            compare(klikk.count, 0)
        }

        // Esc closes an alert without its action, and Enter presses the action button.
        function test_escLukkarUtanHandlinga() {
            let trykt = false
            presentasjonar.varsel("Tittel", "", [{ "tekst": "OK", "handling": () => { trykt = true } }])
            keyClick(Qt.Key_Escape)
            tryCompare(presentasjonar, "tal", 0)
            verify(!trykt)

            presentasjonar.varsel("Tittel", "", [{ "tekst": "OK", "handling": () => { trykt = true } }])
            keyClick(Qt.Key_Return)
            verify(!trykt)
            tryVerify(() => trykt)
            compare(presentasjonar.tal, 0)
        }

        // A button that destroys is red, and the cancel button has the keys, so Enter cancels.
        function test_oydeleggjandeKnappErRaud() {
            const boks = presentasjonar.varsel("Er du sikker", "", [
                { "tekst": "avbryt", "stil": "avbryt" },
                { "tekst": "Ja", "stil": "oydeleggjande" }
            ])
            const farge = findChild(boks.contentItem, "knapp").background.color
            verify(farge.r > 0.6 && farge.g < 0.2 && farge.b < 0.2, farge)
            compare(findChild(boks.contentItem, "avbrytKnapp").text, "avbryt")
            verify(findChild(boks.contentItem, "avbrytKnapp").activeFocus)
        }

        // The action button's white title, and the accent's texts on the page, on the
        // dialogs' rows and in the bar, read at 4.5:1.
        function test_aksentTeksteneErLesbare_data() {
            return [
                { tag: "vanleg", stil: "vanleg" },
                { tag: "oydeleggjande", stil: "oydeleggjande" }
            ]
        }
        function test_aksentTeksteneErLesbare(rad) {
            const boks = presentasjonar.varsel("Er du sikker", "", [
                { "tekst": "avbryt", "stil": "avbryt" },
                { "tekst": "Ja", "stil": rad.stil }
            ])
            const knapp = findChild(boks.contentItem, "knapp")
            verify(Fargar.kontrast(knapp.background.color, "white") >= 4.5,
                   knapp.background.color)
            verify(Fargar.kontrast(Stil.aksentTekst, Stil.grupperaBakgrunn) >= 4.5)
            verify(Fargar.kontrast(Stil.aksentTekst, Stil.celle) >= 4.5)
            const stil = presentasjonar.dialogstil
            verify(Fargar.kontrast(stil.aksentTekst, stil.celle) >= 4.5)
        }

        // The action sheet comes in the app's colours and font, and Esc closes it.
        function test_actionsheet() {
            const kontroller = createTemporaryObject(arkKontrollerKomponent, vindauge)
            kontroller.addAction("Fjern", "", null, "")
            const ark = presentasjonar.actionsheet(kontroller)
            tryCompare(kontroller, "tilstand", ModalActionsheetKontroller.Vist)
            compare(ark.stil.aksent, Stil.aksent)
            compare(ark.stil.skrift, Stil.skrift)
            verify(!underKnapp.activeFocus)
            keyClick(Qt.Key_Escape)
            tryCompare(kontroller, "tilstand", ModalActionsheetKontroller.Lukka)
        }

        // Closing gives the keys back to where they were before the modal screen opened.
        function test_lukkingGirFokusetAttende() {
            underKnapp.forceActiveFocus()
            const skjerm = presenter("skjemaark")
            verify(!underKnapp.activeFocus)
            presentasjonar.lukk(skjerm, false)
            verify(underKnapp.activeFocus)

            presentasjonar.varsel("Tittel", "", [{ "tekst": "OK" }])
            verify(!underKnapp.activeFocus)
            keyClick(Qt.Key_Escape)
            tryCompare(presentasjonar, "tal", 0)
            tryVerify(() => underKnapp.activeFocus)
        }
    }
}
