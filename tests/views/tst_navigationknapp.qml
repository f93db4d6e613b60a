// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtTest
import Durmo

Item {
    id: vindauge
    width: 400
    height: 600

    // A listener of the stack from before any button: it must keep hearing every change.
    Connections {
        id: rotDelegat
        target: stabel
        property var logg: []
        function onVilVise(skjerm, interaktiv) {
            logg.push("vilVise " + skjerm.tittel + (interaktiv ? " interaktiv" : ""))
        }
        function onHarVist(skjerm) {
            logg.push("harVist " + skjerm.tittel)
        }
    }

    QtObject {
        id: mottakar
        property int tal: 0
        function leggTil() { tal += 1 }
    }

    NavigasjonsStabel {
        id: stabel
        anchors.fill: parent
        rot: Item {
            id: forside
            property string tittel: "Måndag"
            property string restaurasjonsId: "man"
        }
    }

    Component {
        id: skjermKomponent
        Item {
            property string tittel
            property string restaurasjonsId
        }
    }

    TestCase {
        name: "NavigationKnapp"
        when: windowShown

        property var knappar: []

        function lag(synlege) {
            const knapp = NavBar.lagNavigationKnapp(stabel, "round_add_black_48pt",
                                                    { "target": mottakar, "selector": "leggTil" },
                                                    synlege)
            knappar.push(knapp)
            return knapp
        }

        function skjerm(tittel, id) {
            return createTemporaryObject(skjermKomponent, null,
                                         { "tittel": tittel, "restaurasjonsId": id })
        }

        function cleanup() {
            while (stabel.djupn > 1)
                stabel.pop(false)
            while (knappar.length > 0)
                knappar.pop().destroy()
            wait(0)
            rotDelegat.logg = []
            mottakar.tal = 0
        }

        function test_namn_paa_synlege_skjermar_data() {
            return [
                { tag: "restaurasjonsId", tittel: "Måndag", id: "man", namn: "man" },
                { tag: "tittel", tittel: "Tysdag", id: "", namn: "Tysdag" },
                { tag: "ingen av dei", tittel: "", id: "", namn: "--" },
            ]
        }

        function test_namn_paa_synlege_skjermar(data) {
            const knapp = lag([skjerm(data.tittel, data.id), forside])
            compare(knapp.synlegeKontrollerar, [data.namn, "man"])
        }

        function test_fadar_ut_paa_ukjend_skjerm_og_inn_att_paa_sin() {
            const knapp = lag([forside])
            verify(knapp.visible)
            stabel.push(skjerm("Detalj", "detalj"), true)
            tryCompare(knapp, "erSkjult", true)
            verify(!knapp.visible)
            compare(knapp.opacity, 0)

            stabel.pop(true)
            verify(!knapp.erSkjult)
            verify(knapp.visible)
            tryCompare(knapp, "opacity", 1)
        }

        function test_attende_foer_fadinga_er_ferdig() {
            const knapp = lag([forside])
            stabel.push(skjerm("Detalj", "detalj"), false)
            stabel.pop(false)
            // The fade-out that was stopped must not hide the button when its time is up.
            wait(150)
            compare(knapp.opacity, 1)
            verify(knapp.visible)
            verify(!knapp.erSkjult)
        }

        function test_skalSkjule_held_knappen_skjult() {
            const knapp = lag([forside])
            knapp.skalSkjule = true
            stabel.push(skjerm("Detalj", "detalj"), false)
            tryCompare(knapp, "erSkjult", true)
            stabel.pop(false)
            tryCompare(knapp, "opacity", 1)
            verify(!knapp.visible)
            verify(!knapp.erSkjult)
        }

        function test_skjerm_utan_namn_viser_knappen_ingen_stad() {
            const knapp = lag([skjerm("", "")])
            stabel.push(skjerm("Detalj", ""), false)
            tryCompare(knapp, "erSkjult", true)
            stabel.pop(false)
            verify(knapp.erSkjult)
            verify(!knapp.visible)
        }

        function test_to_knappar_og_rotdelegaten_hoyrer_alt() {
            const fyrste = lag([forside])
            const andre = lag([forside])
            verify(fyrste.delegatKontroller !== andre.delegatKontroller)
            compare(fyrste.delegatKontroller.delegatar.length, 1)
            compare(andre.delegatKontroller.delegatar.length, 1)

            const detalj = skjerm("Detalj", "detalj")
            stabel.push(detalj, false)
            tryCompare(fyrste, "erSkjult", true)
            tryCompare(andre, "erSkjult", true)
            stabel.pop(false)
            tryCompare(fyrste, "opacity", 1)
            tryCompare(andre, "opacity", 1)
            verify(fyrste.visible && andre.visible)
            compare(rotDelegat.logg, ["vilVise Detalj", "harVist Detalj",
                                      "vilVise Måndag", "harVist Måndag"])
        }

        function test_rotdelegaten_hoyrer_vidare_naar_ein_knapp_forsvinn() {
            const fyrste = lag([forside])
            lag([forside])
            knappar.shift().destroy()
            wait(0)
            stabel.push(skjerm("Detalj", "detalj"), false)
            compare(rotDelegat.logg, ["vilVise Detalj", "harVist Detalj"])
        }

        function test_ny_forelder_meldar_knappen_paa_att() {
            const knapp = lag([forside])
            knapp.parent = vindauge
            knapp.parent = stabel.barKnappOmraade
            compare(knapp.delegatKontroller.delegatar.length, 3)
            stabel.push(skjerm("Detalj", "detalj"), false)
            tryCompare(knapp, "erSkjult", true)
            stabel.pop(false)
            tryCompare(knapp, "opacity", 1)
            verify(knapp.visible)
        }

        function test_avbrote_sveip_gir_tilstanden_til_skjermen_det_starta_paa() {
            const knapp = lag([forside])
            const detalj = skjerm("Detalj", "detalj")
            stabel.push(detalj, false)
            tryCompare(knapp, "erSkjult", true)

            const y = stabel.barHogd + 200
            mousePress(stabel, 4, y)
            for (let x = 8; x <= 48; x += 4)
                mouseMove(stabel, x, y, 40)
            // The swipe shows the page below, where the button belongs.
            tryCompare(knapp, "erSkjult", false)
            verify(knapp.visible)
            mouseRelease(stabel, 48, y, Qt.LeftButton, Qt.NoModifier, 40)

            tryCompare(knapp, "erSkjult", true)
            verify(!knapp.visible)
            tryCompare(stabel, "opptatt", false)
            compare(stabel.topp, detalj)
            compare(rotDelegat.logg, ["vilVise Detalj", "harVist Detalj",
                                      "vilVise Måndag interaktiv", "harVist Detalj"])
        }

        function test_trykk_utforer_handlinga() {
            const knapp = lag([forside])
            mouseClick(knapp)
            compare(mottakar.tal, 1)
        }

        function test_ligg_ved_enden_av_baren() {
            const knapp = lag([forside])
            compare(knapp.width, 36)
            const hjorne = knapp.mapToItem(stabel, knapp.width, knapp.height)
            compare(hjorne.x, stabel.width - 8)
            compare(hjorne.y, stabel.barHogd - 8)
        }
    }

    TestCase {
        name: "stilNavBar"
        when: windowShown

        function test_stil() {
            stabel.storeTitlar = false
            stabel.barFarge = "red"
            stabel.tittelStorleik = 20
            stabel.tint = "green"
            NavBar.stilNavBar(stabel)
            verify(stabel.storeTitlar)
            compare(stabel.barFarge, Stil.celle)
            compare(stabel.tittelStorleik, 34)
            compare(stabel.tint, Stil.aksent)
        }

        function test_utan_stabel() {
            NavBar.stilNavBar(null)
        }
    }
}
