// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtTest
import Arkvend
import ArkvendTest

Item {
    id: rot
    width: 1280
    height: 700

    component Side: Rectangle {
        property int nr
        color: Qt.hsla(nr / 7, 0.5, 0.5, 1)
    }

    Component {
        id: femSider
        SideView {
            height: rot.height
            sider: [Side { nr: 0 }, Side { nr: 1 }, Side { nr: 2 }, Side { nr: 3 }, Side { nr: 4 }]
        }
    }

    Component {
        id: sjuSider
        SideView {
            height: rot.height
            sider: [Side { nr: 0 }, Side { nr: 1 }, Side { nr: 2 }, Side { nr: 3 }, Side { nr: 4 },
                    Side { nr: 5 }, Side { nr: 6 }]
        }
    }

    // Pages with a field each that Tab reaches, named after its page.
    component Fokusside: Item {
        property alias felt: felt
        property int nr
        TextInput {
            id: felt
            objectName: "felt" + parent.nr
            width: 100
            height: 30
            activeFocusOnTab: true
            text: "side " + parent.nr
        }
    }

    Component {
        id: fokussider
        SideView {
            height: rot.height
            sider: [Fokusside { nr: 0 }, Fokusside { nr: 1 }, Fokusside { nr: 2 },
                    Fokusside { nr: 3 }, Fokusside { nr: 4 }]
        }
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
        name: "SideView"
        when: windowShown

        function lagPager(breidd, komponent = femSider) {
            const pager = createTemporaryObject(komponent, rot, { width: breidd })
            verify(pager)
            tryCompare(pager.kontroller, "dekt", false)
            tryCompare(findChild(pager, "dekke"), "visible", false)
            return pager
        }

        function venstreKant(pager, i) {
            return pager.sider[i].mapToItem(pager, 0, 0).x
        }

        // Drags across the pager with the mouse or a finger in ten steps of steg ms each.
        function dra(pager, korleis, fraX, dx, steg) {
            const y = 300
            if (korleis === "mus") {
                mousePress(pager, fraX, y)
                for (let i = 1; i <= 10; ++i)
                    mouseMove(pager, fraX + dx * i / 10, y, steg, Qt.LeftButton)
                mouseRelease(pager, fraX + dx, y, Qt.LeftButton, Qt.NoModifier, steg)
            } else {
                touchEvent(pager).press(0, pager, fraX, y).commit()
                for (let i = 1; i <= 10; ++i) {
                    wait(steg)
                    touchEvent(pager).move(0, pager, fraX + dx * i / 10, y).commit()
                }
                wait(steg)
                touchEvent(pager).release(0, pager, fraX + dx, y).commit()
            }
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

        function cleanupTestCase() {
            cleanup()
        }

        function test_regular_femSiderKvarEinFemtedel() {
            const pager = lagPager(1280)
            const rad = findChild(pager, "rad")
            for (let i = 0; i < 5; ++i) {
                compare(pager.sider[i].parent, rad)
                compare(pager.sider[i].width, 256)
                compare(pager.sider[i].height, pager.height)
                compare(venstreKant(pager, i), i * 256)
            }
            verify(!findChild(pager, "rull").visible)
            verify(!pager.kontroller.rullingPaa)
        }

        function test_regular_siderEtterDenFemteLiggHogreForKanten() {
            const pager = lagPager(1280, sjuSider)
            compare(pager.sider[5].width, 256)
            compare(venstreKant(pager, 5), 1280)
            compare(venstreKant(pager, 6), 1536)
        }

        function test_kompakt_eiSidePerBreidd() {
            const pager = lagPager(430)
            const rull = findChild(pager, "rull")
            verify(rull.visible)
            compare(rull.contentWidth, 5 * 430)
            for (let i = 0; i < 5; ++i) {
                compare(pager.sider[i].parent, rull.contentItem)
                compare(pager.sider[i].width, 430)
                compare(venstreKant(pager, i), i * 430)
            }
            verify(pager.kontroller.rullingPaa)
        }

        function test_drag_data() {
            return [
                { tag: "mus, meir enn halv side", korleis: "mus", dx: -260, steg: 16, side: 1 },
                { tag: "finger, meir enn halv side", korleis: "finger", dx: -260, steg: 16, side: 1 },
                { tag: "mus, sakte mindre enn halv side", korleis: "mus", dx: -150, steg: 100,
                  side: 0 },
                { tag: "mus, kjapt flikk", korleis: "mus", dx: -120, steg: 5, side: 1 },
            ]
        }

        function test_drag(data) {
            const pager = lagPager(430)
            const rull = findChild(pager, "rull")
            const lyttar = lagLyttar(pager)

            dra(pager, data.korleis, 300, data.dx, data.steg)

            tryVerify(() => !rull.moving && rull.contentX === data.side * 430)
            compare(pager.kontroller.side, data.side)
            compare(venstreKant(pager, data.side), 0)
            const venta = data.side === 0 ? ["startaSveiping"]
                                           : ["startaSveiping", "fullforteSveiping 1",
                                              "fullforteSveiping 1"]
            tryVerify(() => lyttar.hoyrt.length === venta.length)
            compare(lyttar.hoyrt, venta)
        }

        function test_hjul_blarEiSidePerHakk() {
            const pager = lagPager(430)
            const rull = findChild(pager, "rull")

            mouseWheel(pager, 200, 300, -120, 0)
            tryCompare(pager.kontroller, "side", 1)
            tryCompare(rull, "contentX", 430)
            mouseWheel(pager, 200, 300, 120, 0)
            tryCompare(pager.kontroller, "side", 0)
            tryCompare(rull, "contentX", 0)
        }

        function test_styreflate_fylgjerFingraneOgLandarPaaSide() {
            const pager = lagPager(430)
            const rull = findChild(pager, "rull")
            const lyttar = lagLyttar(pager)

            Hjulsendar.pikselhjul(pager, 200, 300, -40, Qt.ScrollBegin)
            compare(rull.contentX, 40)
            for (let i = 0; i < 5; ++i) {
                wait(16)
                Hjulsendar.pikselhjul(pager, 200, 300, -40, Qt.ScrollUpdate)
            }
            compare(rull.contentX, 240)

            tryCompare(pager.kontroller, "side", 1)
            tryCompare(rull, "contentX", 430)
            compare(lyttar.hoyrt[0], "startaSveiping")
        }

        function test_sveipingSlegenAv_ingentingFlyttarSida() {
            const pager = lagPager(430)
            const rull = findChild(pager, "rull")
            pager.kontroller.tillatSveiping(false)
            pager.forceActiveFocus()

            dra(pager, "mus", 400, -300, 16)
            mouseWheel(pager, 200, 300, -120, 0)
            Hjulsendar.pikselhjul(pager, 200, 300, -300, Qt.ScrollUpdate)
            keyClick(Qt.Key_Right)

            compare(rull.contentX, 0)
            compare(pager.kontroller.side, 0)
        }

        function test_piltastar_blar() {
            const pager = lagPager(430)
            const rull = findChild(pager, "rull")
            pager.forceActiveFocus()

            keyClick(Qt.Key_Right)
            compare(pager.kontroller.side, 1)
            tryCompare(rull, "contentX", 430)
            keyClick(Qt.Key_PageDown, Qt.ControlModifier)
            compare(pager.kontroller.side, 2)
            tryCompare(rull, "contentX", 860)
            keyClick(Qt.Key_PageUp, Qt.ControlModifier)
            keyClick(Qt.Key_Left)
            compare(pager.kontroller.side, 0)
            keyClick(Qt.Key_Left)
            compare(pager.kontroller.side, 0)
            tryCompare(rull, "contentX", 0)
        }

        // In the compact width, Tab reaches only the page on screen, and the keys follow the
        // chosen page, whichever way it is changed; in the regular width every page is there.
        function test_fokus_berreSidaPaaSkjermen_data() {
            return [
                { tag: "kompakt, Ctrl+PageDown", breidd: 430, korleis: "tast", synlege: [3] },
                { tag: "kompakt, setSide", breidd: 430, korleis: "setSide", synlege: [3] },
                { tag: "regular", breidd: 1280, korleis: "setSide", synlege: [0, 1, 2, 3, 4] },
            ]
        }

        function test_fokus_berreSidaPaaSkjermen(data) {
            const pager = lagPager(data.breidd, fokussider)
            pager.kontroller.setSide(2)
            const rull = findChild(pager, "rull")
            tryVerify(() => !rull.blar)
            pager.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            const fyrste = data.breidd < 800 ? 2 : 0
            verify(pager.sider[fyrste].felt.activeFocus, "Tab went to page " + fyrste)

            if (data.korleis === "tast")
                keyClick(Qt.Key_PageDown, Qt.ControlModifier)
            else
                pager.kontroller.setSide(3)
            compare(pager.kontroller.side, 3)
            tryVerify(() => !rull.blar)
            if (data.breidd < 800)
                tryVerify(() => pager.sider[3].felt.activeFocus, 1000, "the keys followed to page 3")
            for (let i = 0; i < 5; ++i)
                compare(pager.sider[i].visible, data.synlege.includes(i), "page " + i)

            // Tab goes round the pages on screen only.
            const naadde = new Set()
            for (let i = 0; i < 8; ++i) {
                keyClick(Qt.Key_Tab)
                const felt = Array.from(pager.sider).findIndex((s) => s.felt.activeFocus)
                if (felt >= 0)
                    naadde.add(felt)
            }
            compare(Array.from(naadde).sort(), data.synlege)
        }

        // While a swipe moves the pages, the neighbour coming in is drawn; at rest it is gone.
        function test_sveip_nabosidaSynestMedanDenFlyttar() {
            const pager = lagPager(430, fokussider)
            pager.kontroller.setSide(2)
            const rull = findChild(pager, "rull")
            tryVerify(() => !rull.blar)
            verify(!pager.sider[3].visible)
            mousePress(pager, 300, 300)
            for (let i = 1; i <= 10; ++i)
                mouseMove(pager, 300 - 12 * i, 300, 16, Qt.LeftButton)
            tryVerify(() => rull.moving)
            verify(pager.sider[3].visible, "the page coming in shows")
            verify(!pager.sider[1].visible, "the page on the other side, out of view, does not")
            mouseRelease(pager, 180, 300, Qt.LeftButton, Qt.NoModifier, 16)
            tryVerify(() => !rull.blar)
            for (let i = 0; i < 5; ++i)
                compare(pager.sider[i].visible, i === pager.kontroller.side, "page " + i + " at rest")
        }

        function test_storleiksbyte_flyttarDeiSameSideneOgHeldValdSide() {
            const pager = lagPager(1280)
            const rad = findChild(pager, "rad")
            const rull = findChild(pager, "rull")
            const sider = Array.from(pager.sider)
            pager.kontroller.setSide(3)

            pager.width = 430
            compare(rad.children.length, 0)
            compare(rull.contentItem.children.length, 5)
            for (let i = 0; i < 5; ++i) {
                compare(pager.sider[i], sider[i])
                compare(sider[i].parent, rull.contentItem)
            }
            compare(pager.kontroller.side, 3)
            tryCompare(rull, "contentX", 3 * 430)
            compare(venstreKant(pager, 3), 0)

            pager.width = 1280
            compare(rull.contentItem.children.length, 0)
            compare(rad.children.length, 5)
            for (let i = 0; i < 5; ++i)
                compare(sider[i].parent, rad)
            compare(pager.kontroller.side, 3)
        }

        function test_vising_dekkjerSideneOgLettarEtterpaa() {
            const pager = lagPager(430)
            const dekke = findChild(pager, "dekke")

            pager.visible = false
            pager.visible = true
            verify(pager.kontroller.dekt)
            compare(dekke.opacity, 1)
            verify(!pager.kontroller.rullingPaa)

            tryCompare(pager.kontroller, "dekt", false)
            verify(pager.kontroller.rullingPaa)
            tryCompare(dekke, "visible", false)
        }

        function test_bakgrunnsFarge_vertBrukt() {
            const pager = lagPager(430)
            pager.kontroller.bakgrunnsFarge = "#336699"
            tryCompare(findChild(pager, "bakgrunn"), "color", Qt.color("#336699"))
        }
    }
}
