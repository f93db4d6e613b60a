// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtTest
import Durmo

Item {
    id: vindauge
    width: 400
    height: 300

    Component {
        id: feltKomponent
        IconifisertTextField {
            x: 20
            y: 20
            width: 300
            placeholderText: "Skulenamn"
        }
    }

    Item {
        id: annanForelder
        y: 100
        width: 400
        height: 100
    }

    TestCase {
        name: "IconifisertTextField"
        when: windowShown

        function test_tekststart_data() {
            return [
                { tag: "utan ikon", ikon: "", start: 14, ikonSynleg: false },
                { tag: "med ikon", ikon: "round_menu_black_48pt", start: 40, ikonSynleg: true },
            ]
        }

        function test_tekststart(data) {
            const felt = createTemporaryObject(feltKomponent, vindauge, { "ikon": data.ikon })
            compare(felt.height, 46)
            compare(felt.iconView.visible, data.ikonSynleg)
            felt.text = "Berg"
            // Where the caret before the first letter sits, in the field's own coordinates.
            compare(felt.leftPadding + felt.positionToRectangle(0).x, data.start)
        }

        function test_ikonet_sit_inset_fraa_kantane() {
            const felt = createTemporaryObject(feltKomponent, vindauge,
                                               { "ikon": "round_menu_black_48pt" })
            compare(felt.iconView.x, 10)
            compare(felt.iconView.y, 10)
            compare(felt.iconView.width, 26)
            compare(felt.iconView.height, 26)
            compare(felt.background.radius, 12)
            felt.ikon = "round_close_black_48pt"
            compare(felt.iconView.namn, "round_close_black_48pt")
        }

        function test_eitt_ikon_same_kor_ofte_det_flyttar() {
            const felt = createTemporaryObject(feltKomponent, vindauge,
                                               { "ikon": "round_menu_black_48pt" })
            const ikonet = felt.iconView
            felt.parent = annanForelder
            felt.parent = vindauge
            compare(felt.iconView, ikonet)
            let ikon = 0
            for (let i = 0; i < felt.children.length; ++i) {
                if (felt.children[i].namn !== undefined)
                    ++ikon
            }
            compare(ikon, 1)
        }

        function test_skriv_med_tastatur_etter_klikk() {
            const felt = createTemporaryObject(feltKomponent, vindauge,
                                               { "ikon": "round_menu_black_48pt" })
            mouseClick(felt, 100, 23)
            verify(felt.activeFocus)
            keyClick(Qt.Key_B)
            keyClick(Qt.Key_U)
            compare(felt.text, "bu")
        }

        function test_trykk_paa_ikonet_gir_fokus() {
            const felt = createTemporaryObject(feltKomponent, vindauge,
                                               { "ikon": "round_menu_black_48pt" })
            const trykk = touchEvent(felt)
            trykk.press(0, felt, 20, 23).commit()
            trykk.release(0, felt, 20, 23).commit()
            tryVerify(() => felt.activeFocus)
        }
    }
}
