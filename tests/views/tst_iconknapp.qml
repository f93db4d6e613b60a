// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtTest
import Durmo

Item {
    id: rot
    width: 300
    height: 300

    QtObject {
        id: mottakar
        property int tal: 0
        function leggTil() { tal += 1 }
    }

    Component {
        id: knappKomponent
        IconKnapp {
            x: 20
            y: 20
            icon: "round_add_black_48pt"
            target: mottakar
            selector: "leggTil"
        }
    }

    TestCase {
        name: "IconKnapp"
        when: windowShown

        property IconKnapp knapp

        function init() {
            mottakar.tal = 0
            knapp = createTemporaryObject(knappKomponent, rot)
        }

        // The colour at (x, y) of `item` on screen, as "#rrggbb". The whole window is
        // grabbed: grabImage of a nested item crops at the item's own x and y.
        function piksel(item, x, y) {
            const p = item.mapToItem(rot, x, y)
            return grabImage(rot).pixel(p.x, p.y).toString()
        }

        // A pixel of the circle left of the icon.
        function sirkelfarge() {
            return piksel(knapp, 2, knapp.height / 2)
        }

        function test_ein_sirkel_med_ikonet_i_midten() {
            compare(knapp.width, 36)
            compare(knapp.height, 36)
            compare(knapp.imageView.width, 28)
            compare(knapp.imageView.height, 28)
            compare(knapp.imageView.x, 4)
            compare(knapp.imageView.y, 4)
            compare(sirkelfarge(), Stil.aksent.toString())
            // The plus sign is white in the middle of the button.
            compare(piksel(knapp, 18, 18), "#ffffff")
        }

        function test_trykk_inni_utforer() {
            const trykt = createTemporaryObject(spyKomponent, rot, { "target": knapp })
            mouseClick(knapp)
            compare(mottakar.tal, 1)
            compare(trykt.count, 1)
        }

        function test_trykk_som_endar_utanfor_gjer_ingenting() {
            mousePress(knapp, 18, 18)
            verify(knapp.erTrykt)
            compare(sirkelfarge(), Fargar.djupare(Stil.aksent).toString())
            mouseMove(knapp, 120, 120)
            verify(knapp.erTrykt)
            mouseRelease(knapp, 120, 120)
            verify(!knapp.erTrykt)
            compare(mottakar.tal, 0)
            compare(sirkelfarge(), Stil.aksent.toString())
        }

        function test_tastar_data() {
            return [
                { tag: "mellomrom", tast: Qt.Key_Space },
                { tag: "retur", tast: Qt.Key_Return },
                { tag: "enter", tast: Qt.Key_Enter },
            ]
        }

        function test_tastar(data) {
            knapp.forceActiveFocus()
            keyPress(data.tast)
            verify(knapp.erTrykt)
            compare(mottakar.tal, 0)
            keyRelease(data.tast)
            verify(!knapp.erTrykt)
            compare(mottakar.tal, 1)
        }

        function test_musepeikar_over() {
            mouseMove(knapp, 18, 18)
            tryVerify(() => knapp.erOver)
            compare(sirkelfarge(), Fargar.lysare(Stil.aksent, 1).toString())
            mouseMove(rot, 250, 250)
            tryVerify(() => !knapp.erOver)
        }

        function test_avbrote_trykk_gir_fargen_attende() {
            mottakar.tal = 0
            mousePress(listeknapp, 18, 18)
            verify(listeknapp.erTrykt)
            compare(piksel(listeknapp, 2, 18), Fargar.djupare(Stil.aksent).toString())
            for (let dy = 4; dy <= 60; dy += 4)
                mouseMove(listeknapp, 18, 18 - dy, 20)
            tryVerify(() => !listeknapp.erTrykt)
            mouseRelease(listeknapp, 18, -42)
            tryVerify(() => !liste.moving)
            compare(mottakar.tal, 0)
            liste.contentY = 0
            compare(piksel(listeknapp, 2, 18), Stil.aksent.toString())
        }

        function test_ikonet_kan_bytast() {
            knapp.icon = "round_close_black_48pt"
            compare(knapp.imageView.namn, "round_close_black_48pt")
        }
    }

    Component {
        id: spyKomponent
        SignalSpy { signalName: "trykt" }
    }

    // A button inside a list: dragging the list takes the press away from the button.
    Flickable {
        id: liste
        x: 0
        y: 100
        width: 200
        height: 150
        contentHeight: 600
        IconKnapp {
            id: listeknapp
            x: 20
            y: 20
            icon: "round_check_black_48pt"
            target: mottakar
            selector: "leggTil"
        }
    }
}
