// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtTest
import Arkvend
import ArkvendTest

Item {
    id: rot
    width: 400
    height: 600

    component Side: Rectangle {
        property int nr
        color: Qt.hsla(nr / 5, 0.5, 0.5, 1)
    }

    Component {
        id: treSider
        VertikalSideView {
            anchors.fill: parent
            sider: [Side { nr: 0 }, Side { nr: 1 }, Side { nr: 2 }]
        }
    }

    Component {
        id: sideKomponent
        Side {}
    }

    Component {
        id: lyttarKomponent
        QtObject {
            property var hoyrt: []
            function startaSveiping() { hoyrt.push("startaSveiping") }
            function fullforteSveiping(til) { hoyrt.push("fullforteSveiping " + til) }
        }
    }

    TestCase {
        id: test
        name: "VertikalSideView"
        when: windowShown

        function lagPager() {
            const pager = createTemporaryObject(treSider, rot)
            verify(pager)
            return pager
        }

        function toppKant(pager, side) {
            return side.mapToItem(pager, 0, 0).y
        }

        function lagLyttar(pager) {
            const lyttar = createTemporaryObject(lyttarKomponent, test)
            pager.kontroller.setDelegat(lyttar)
            return lyttar
        }

        function cleanup() {
            const aatvaringar = Aatvaringar.hent()
            compare(aatvaringar.length, 0, aatvaringar.join("\n"))
        }

        function test_siderStablaEiHogdKvar() {
            const pager = lagPager()
            const rull = findChild(pager, "rull")
            compare(rull.contentHeight, 3 * 600)
            for (let i = 0; i < 3; ++i) {
                compare(pager.sider[i].parent, rull.contentItem)
                compare(pager.sider[i].width, 400)
                compare(pager.sider[i].height, 600)
                compare(toppKant(pager, pager.sider[i]), i * 600)
            }
            compare(pager.Accessible.name, "Sider")
            compare(pager.Accessible.description, "Side 1 av 3")
        }

        function test_tastar_blar() {
            const pager = lagPager()
            const rull = findChild(pager, "rull")
            const lyttar = lagLyttar(pager)
            pager.forceActiveFocus()

            keyClick(Qt.Key_Down)
            compare(pager.kontroller.side, 1)
            tryCompare(rull, "contentY", 600)
            keyClick(Qt.Key_PageDown)
            compare(pager.kontroller.side, 2)
            tryCompare(rull, "contentY", 1200)
            compare(toppKant(pager, pager.sider[2]), 0)
            compare(pager.Accessible.description, "Side 3 av 3")
            keyClick(Qt.Key_Down)
            compare(pager.kontroller.side, 2)
            keyClick(Qt.Key_PageUp)
            keyClick(Qt.Key_Up)
            compare(pager.kontroller.side, 0)
            tryCompare(rull, "contentY", 0)
            // One report for each page change, the last with the page chosen last.
            tryVerify(() => lyttar.hoyrt.length === 4)
            compare(lyttar.hoyrt[3], "fullforteSveiping 0")
        }

        function test_drag_data() {
            return [
                { tag: "mus, meir enn halv side", korleis: "mus", dy: -360, steg: 16, side: 1 },
                { tag: "finger, meir enn halv side", korleis: "finger", dy: -360, steg: 16,
                  side: 1 },
                { tag: "mus, sakte mindre enn halv side", korleis: "mus", dy: -200, steg: 100,
                  side: 0 },
            ]
        }

        function test_drag(data) {
            const pager = lagPager()
            const rull = findChild(pager, "rull")
            const lyttar = lagLyttar(pager)
            const x = 200, fraY = 500

            if (data.korleis === "mus") {
                mousePress(pager, x, fraY)
                for (let i = 1; i <= 10; ++i)
                    mouseMove(pager, x, fraY + data.dy * i / 10, data.steg, Qt.LeftButton)
                mouseRelease(pager, x, fraY + data.dy, Qt.LeftButton, Qt.NoModifier, data.steg)
            } else {
                touchEvent(pager).press(0, pager, x, fraY).commit()
                for (let i = 1; i <= 10; ++i) {
                    wait(data.steg)
                    touchEvent(pager).move(0, pager, x, fraY + data.dy * i / 10).commit()
                }
                wait(data.steg)
                touchEvent(pager).release(0, pager, x, fraY + data.dy).commit()
            }

            tryVerify(() => !rull.moving && rull.contentY === data.side * 600)
            compare(pager.kontroller.side, data.side)
            const venta = data.side === 0 ? ["startaSveiping"]
                                           : ["startaSveiping", "fullforteSveiping 1",
                                              "fullforteSveiping 1"]
            tryVerify(() => lyttar.hoyrt.length === venta.length)
            compare(lyttar.hoyrt, venta)
        }

        function test_hjul_blarEiSidePerHakk() {
            const pager = lagPager()
            const rull = findChild(pager, "rull")

            mouseWheel(pager, 200, 300, 0, -120)
            tryCompare(pager.kontroller, "side", 1)
            tryCompare(rull, "contentY", 600)
            mouseWheel(pager, 200, 300, 0, 120)
            tryCompare(pager.kontroller, "side", 0)
            tryCompare(rull, "contentY", 0)
        }

        function test_nySideliste_flyttarSiderOgTekUtDeiSomFellUt() {
            const pager = lagPager()
            const rull = findChild(pager, "rull")
            const gamle = Array.from(pager.sider)
            const ny = createTemporaryObject(sideKomponent, test, { nr: 4 })
            pager.kontroller.setSide(2)
            tryCompare(rull, "contentY", 1200)

            pager.sider = [gamle[2], ny]

            tryCompare(pager.kontroller, "side", 1)
            tryCompare(rull, "contentY", 600)
            compare(rull.contentHeight, 2 * 600)
            compare(gamle[2].parent, rull.contentItem)
            compare(ny.parent, rull.contentItem)
            compare(toppKant(pager, gamle[2]), -600)
            compare(toppKant(pager, ny), 0)
            // The pages that fell out leave the view and still exist.
            for (const ute of [gamle[0], gamle[1]]) {
                compare(ute.parent, null)
                compare(ute.nr, gamle.indexOf(ute))
            }
        }

        function test_bakgrunnsFarge_vertBrukt() {
            const pager = lagPager()
            pager.kontroller.bakgrunnsFarge = "#336699"
            tryCompare(findChild(pager, "bakgrunn"), "color", Qt.color("#336699"))
        }
    }
}
