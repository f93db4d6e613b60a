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
        id: rundKomponent
        Rund {}
    }

    Component {
        id: bobleKomponent
        BobleView {}
    }

    Component {
        id: trekantKomponent
        TrekantView {
            width: 40
            height: 20
        }
    }

    Component {
        id: knappKomponent
        RundKnapp {
            x: 20
            y: 20
            text: "Påminning"
            ikon: "round_notifications_black_48pt"
        }
    }

    Component {
        id: spyKomponent
        SignalSpy { signalName: "clicked" }
    }

    TestCase {
        name: "Flater"
        when: windowShown

        function test_standardverdiar() {
            const rund = createTemporaryObject(rundKomponent, vindauge)
            compare(rund.cornerRadius, 12)
            compare(rund.radius, 12)
            rund.cornerRadius = 20
            compare(rund.radius, 20)

            const boble = createTemporaryObject(bobleKomponent, vindauge)
            compare(boble.cornerRadius, 12)
            compare(boble.farge1, Qt.color("black"))
            compare(boble.farge2, Qt.color("white"))

            const trekant = createTemporaryObject(trekantKomponent, vindauge)
            compare(trekant.cornerRadius, 4)
            compare(trekant.vinkel, 120)
        }

        function test_trekanten_dreiast_ein_gong() {
            const trekant = createTemporaryObject(trekantKomponent, vindauge)
            compare(trekant.rotation, 120)
            trekant.width = 80
            waitForRendering(trekant)
            trekant.height = 60
            waitForRendering(trekant)
            compare(trekant.rotation, 120)
            trekant.vinkel = 45
            compare(trekant.rotation, 45)
        }

        function test_rundKnapp_data() {
            return [
                { tag: "klikk", klikk: true, tast: 0, trykt: 1 },
                { tag: "sleppt utanfor", klikk: false, tast: 0, trykt: 0 },
                { tag: "mellomrom", klikk: null, tast: Qt.Key_Space, trykt: 1 },
                { tag: "enter", klikk: null, tast: Qt.Key_Return, trykt: 1 },
            ]
        }

        function test_rundKnapp(data) {
            const knapp = createTemporaryObject(knappKomponent, vindauge)
            const spy = createTemporaryObject(spyKomponent, vindauge, { "target": knapp })
            verify(knapp.width >= 88 && knapp.height >= 44)
            if (data.klikk === true) {
                mouseClick(knapp)
            } else if (data.klikk === false) {
                mousePress(knapp)
                mouseMove(knapp, knapp.width + 60, knapp.height + 60)
                mouseRelease(knapp, knapp.width + 60, knapp.height + 60)
            } else {
                knapp.forceActiveFocus()
                keyClick(data.tast)
            }
            compare(spy.count, data.trykt)
        }
    }
}
