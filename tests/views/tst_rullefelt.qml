// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtTest
import Durmo

Item {
    id: rot
    width: 300
    height: 400

    // A list of 1,000 px in a view of 300 px, with margins as the day page has.
    Flickable {
        id: liste
        x: 20
        y: 50
        width: 200
        height: 300
        topMargin: 8
        bottomMargin: 50
        contentHeight: innhald.height
        boundsBehavior: Flickable.StopAtBounds
        Rectangle {
            id: innhald
            width: 200
            height: 1000
            color: "#dddddd"
        }
    }

    Rullefelt {
        id: felt
        flate: liste
        Accessible.name: "Måndag"
    }

    TestCase {
        name: "Rullefelt"
        when: windowShown

        readonly property real minst: -8
        readonly property real mest: 1000 + 50 - 300

        function init() {
            innhald.height = 1000
            liste.contentY = minst
        }

        // The handle, found as the bar's only child item.
        function handtak() {
            return felt.children[0]
        }

        function test_ligg_ved_hogre_kant_og_les_som_rullefelt() {
            verify(felt.visible)
            compare(felt.x + felt.width, liste.x + liste.width)
            compare(felt.y, liste.y)
            compare(felt.height, liste.height)
            compare(felt.Accessible.role, Accessible.ScrollBar)
            compare(felt.Accessible.name, "Måndag")
        }

        function test_handtaket_fylgjer_lista() {
            compare(handtak().y, 0)
            liste.contentY = mest
            compare(handtak().y + handtak().height, felt.height)
            liste.contentY = (minst + mest) / 2
            fuzzyCompare(handtak().y, (felt.height - handtak().height) / 2, 0.5)
        }

        function test_draging_flyttar_lista() {
            const h = handtak()
            mouseDrag(felt, felt.width - 4, h.height / 2, 0, (felt.height - h.height) / 2)
            fuzzyCompare(liste.contentY, (minst + mest) / 2, 12)
            // Dragged past the end, the list stops at its last row.
            mouseDrag(felt, felt.width - 4, h.y + h.height / 2, 0, felt.height)
            compare(liste.contentY, mest)
        }

        function test_klikk_ved_sida_av_handtaket_blar_ei_side() {
            mouseClick(felt, felt.width - 4, felt.height - 10)
            compare(liste.contentY, minst + liste.height * 0.8)
            mouseClick(felt, felt.width - 4, 2)
            compare(liste.contentY, minst)
            // A click on the handle itself moves nothing.
            mouseClick(felt, felt.width - 4, handtak().height / 2)
            compare(liste.contentY, minst)
        }

        function test_borte_naar_alt_er_synleg() {
            innhald.height = 200
            verify(!felt.visible)
            // Little out of sight: the bar is there, its handle shows only under the pointer.
            innhald.height = 260
            verify(felt.visible)
            tryCompare(handtak(), "opacity", 0)
            mouseMove(felt, felt.width - 4, 20)
            tryVerify(() => handtak().opacity > 0.8)
            mouseMove(rot, 5, 5)
            innhald.height = 1000
            tryCompare(handtak(), "opacity", 0.5)
        }

        function test_breiare_under_peikaren() {
            const smal = handtak().width
            mouseMove(felt, felt.width - 4, handtak().height / 2)
            tryVerify(() => handtak().width > smal)
            mouseMove(rot, 5, 5)
            tryVerify(() => handtak().width === smal)
        }
    }
}
