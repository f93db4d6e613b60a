// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtTest
import Brakvel

// The dialogs in a window: the action sheet's sizes and closing rules with mouse, finger and
// keys, its sub-menu, and the alert's buttons and touches.
Item {
    id: rot
    width: 430
    height: 800

    QtObject {
        id: mottakar
        property var kall: []
        // Whether the sheet was still on the screen when an action ran.
        property var arkSynlegVedKall: []
        property var ark: null

        function logg(kva) {
            kall = kall.concat([kva])
            arkSynlegVedKall = arkSynlegVedKall.concat([ark ? ark.visible : false])
        }
        function trykt() { logg("trykt") }
        function slett(rad) { logg("slett " + rad.tekst) }
        function raud() { logg("raud") }
        function blaa() { logg("blaa") }
    }

    Component {
        id: arkKomponent
        ModalActionsheetView {}
    }

    Component {
        id: varslingKomponent
        VarslingView {}
    }

    Component {
        id: spyKomponent
        SignalSpy {}
    }

    TestCase {
        id: test
        name: "Dialogar"
        when: windowShown

        function init() {
            mottakar.kall = []
            mottakar.arkSynlegVedKall = []
        }

        // A sheet with three action rows, or two and a colour menu, shown and in place.
        function lagArk(medMeny) {
            const ark = createTemporaryObject(arkKomponent, rot)
            mottakar.ark = ark
            ark.kontroller.addAction("Ein", "", mottakar, "trykt")
            ark.kontroller.addAction("To", "", mottakar, "slett")
            if (medMeny) {
                ark.kontroller.addMeny("Farge", "", [
                    { namn: "Raud", vald: true, target: mottakar, selector: "raud" },
                    { namn: "Blå", vald: false, target: mottakar, selector: "blaa" },
                    { namn: "Grøn", vald: false }
                ], "Raud")
            } else {
                ark.kontroller.addAction("Tre")
            }
            ark.open()
            tryCompare(ark.kontroller, "tilstand", ModalActionsheetKontroller.Vist)
            tryCompare(ark, "forskyving", 0)
            return ark
        }

        function del(ark, namn) {
            const item = findChild(ark.contentItem, namn)
            verify(item, namn)
            return item
        }

        function rad(ark, i) {
            const liste = del(ark, "tableView")
            liste.forceLayout()
            return liste.itemAtIndex(i)
        }

        function ventPaaLukka(ark) {
            tryCompare(ark.kontroller, "tilstand", ModalActionsheetKontroller.Lukka)
            verify(!ark.visible)
        }

        function test_storleikar() {
            const ark = lagArk(true)
            const modalView = del(ark, "modalView")
            compare(modalView.height, 370)
            compare(modalView.y + modalView.height, rot.height)
            compare(del(ark, "listeView").height, 170)
            compare(ark.kontroller.modalHeight, 370)
            compare(rad(ark, 0).y, 0)
            compare(rad(ark, 0).mapToItem(modalView, 0, 0).y, 8)
            compare(rad(ark, 2).height, 50)

            mouseClick(rad(ark, 2))
            const picker = del(ark, "pickerView")
            compare(picker.height, 158)
        }

        function test_namn() {
            const ark = lagArk(true)
            compare(ark.title, "Handlingar")
            ark.kontroller.tittel = "Matte"
            compare(ark.title, "Matte")
            compare(rad(ark, 0).Accessible.name, "Ein")
            compare(rad(ark, 2).Accessible.description, "Raud")
            compare(del(ark, "avbrytKnapp").Accessible.name, "Avbryt")
        }

        function test_actionKjoyrerForstNaarArketErBorte_data() {
            return [{ tag: "mus" }, { tag: "finger", finger: true }]
        }
        function test_actionKjoyrerForstNaarArketErBorte(data) {
            const ark = lagArk(false)
            if (data.finger)
                touchEvent(rad(ark, 1)).press(0, rad(ark, 1), 100, 25).commit()
                                       .release(0, rad(ark, 1), 100, 25).commit()
            else
                mouseClick(rad(ark, 1))
            compare(ark.kontroller.tilstand, ModalActionsheetKontroller.Lukkar)
            compare(mottakar.kall, [])
            ventPaaLukka(ark)
            compare(mottakar.kall, ["slett To"])
            compare(mottakar.arkSynlegVedKall, [false])
        }

        function test_tapp_data() {
            return [
                { tag: "på det dimma vindauget", y: 100, lukkar: true },
                { tag: "på arket, over grensa", y: 800 - 131, lukkar: true },
                { tag: "på arket, under grensa", y: 800 - 129, lukkar: false },
                { tag: "nedst på arket", y: 795, lukkar: false },
                { tag: "finger på det dimma vindauget", y: 100, lukkar: true, finger: true },
                { tag: "finger på arket, over grensa", y: 800 - 131, lukkar: true, finger: true },
                { tag: "finger på arket, under grensa", y: 800 - 129, lukkar: false, finger: true },
            ]
        }
        function test_tapp(data) {
            const ark = lagArk(false)
            if (data.finger)
                touchEvent(rot).press(0, rot, 20, data.y).commit().release(0, rot, 20, data.y).commit()
            else
                mouseClick(ark.contentItem, 20, data.y)
            if (data.lukkar) {
                ventPaaLukka(ark)
            } else {
                wait(50)
                compare(ark.kontroller.tilstand, ModalActionsheetKontroller.Vist)
            }
            compare(mottakar.kall, [])
        }

        // Drags the sheet down by dy from (x, y) in modalView in ten steps, with the mouse or a
        // finger, and gives the list's place before the finger lifts.
        function dra(ark, korleis, x, y, dy) {
            const fraa = del(ark, "modalView").mapToItem(rot, x, y)
            const stabel = del(ark, "stabel")
            let undervegs = 0
            if (korleis === "mus") {
                mousePress(rot, fraa.x, fraa.y)
                for (let i = 1; i <= 10; ++i)
                    mouseMove(rot, fraa.x, fraa.y + dy * i / 10, 16, Qt.LeftButton)
                wait(150)
                undervegs = stabel.y
                mouseRelease(rot, fraa.x, fraa.y + dy, Qt.LeftButton, Qt.NoModifier, 16)
            } else {
                touchEvent(rot).press(0, rot, fraa.x, fraa.y).commit()
                for (let i = 1; i <= 10; ++i) {
                    wait(16)
                    touchEvent(rot).move(0, rot, fraa.x, fraa.y + dy * i / 10).commit()
                }
                wait(150)
                undervegs = stabel.y
                touchEvent(rot).release(0, rot, fraa.x, fraa.y + dy).commit()
            }
            return undervegs
        }

        function test_drag_data() {
            return [
                { tag: "mus, langt", korleis: "mus", y: 260, dy: 200, lukkar: true },
                { tag: "finger, langt", korleis: "finger", y: 260, dy: 200, lukkar: true },
                { tag: "mus, langt frå ei rad", korleis: "mus", y: 30, dy: 200, lukkar: true },
                { tag: "mus, kort", korleis: "mus", y: 260, dy: 100, lukkar: false },
                { tag: "finger, kort frå ei rad", korleis: "finger", y: 30, dy: 100, lukkar: false },
            ]
        }
        function test_drag(data) {
            const ark = lagArk(false)
            const undervegs = dra(ark, data.korleis, 200, data.y, data.dy)
            if (data.lukkar) {
                ventPaaLukka(ark)
            } else {
                fuzzyCompare(undervegs, data.dy / 5, 1)
                tryCompare(del(ark, "stabel"), "y", 0)
                compare(ark.kontroller.tilstand, ModalActionsheetKontroller.Vist)
                compare(ark.forskyving, 0)
            }
            compare(mottakar.kall, [])
        }

        function test_menyval() {
            const ark = lagArk(true)
            mouseClick(rad(ark, 2))
            const meny = ark.kontroller.modalActions.meny
            verify(meny)
            compare(meny.pickerView.valdCelle, -1)
            const liste = findChild(del(ark, "pickerView"), "tableView")
            tryVerify(() => liste.itemAtIndex(1) !== null)
            tryCompare(del(ark, "stabel"), "busy", false)
            // The rows under the sub-menu are hidden, from screen readers too.
            verify(!del(ark, "listeView").visible)
            verify(liste.itemAtIndex(0).valgt)
            // Chosen rows are checked radio buttons to assistive technology.
            verify(liste.itemAtIndex(0).checked)
            verify(!liste.itemAtIndex(1).checked)
            compare(liste.itemAtIndex(1).Accessible.name, "Blå")
            mouseClick(liste.itemAtIndex(1))

            compare(mottakar.kall, ["blaa"])
            compare(mottakar.arkSynlegVedKall, [true])
            compare(ark.kontroller.tilstand, ModalActionsheetKontroller.Vist)
            tryCompare(del(ark, "stabel"), "depth", 1)
            verify(del(ark, "listeView").visible)
            tryCompare(rad(ark, 2), "menytekst", "Blå")
        }

        function test_esc_data() {
            return [
                { tag: "arket", iMeny: false },
                { tag: "menyen", iMeny: true },
            ]
        }
        function test_esc(data) {
            const ark = lagArk(true)
            if (data.iMeny) {
                mouseClick(rad(ark, 2))
                tryCompare(del(ark, "stabel"), "busy", false)
                keyClick(Qt.Key_Escape)
                tryCompare(del(ark, "stabel"), "depth", 1)
                compare(ark.kontroller.tilstand, ModalActionsheetKontroller.Vist)
                compare(rad(ark, 2).menytekst, "Raud")
                tryCompare(del(ark, "stabel"), "busy", false)
            }
            keyClick(Qt.Key_Escape)
            ventPaaLukka(ark)
            compare(mottakar.kall, [])
        }

        // The items under `item` that draw a visible focus ring, each given as the control
        // whose ring it is.
        function ringar(item) {
            let ut = []
            for (let i = 0; i < item.children.length; ++i) {
                const barn = item.children[i]
                if (barn.objectName === "fokusring" && barn.visible) {
                    let eigar = barn.parent
                    while (eigar && eigar.activeFocus === undefined)
                        eigar = eigar.parent
                    ut.push(eigar)
                }
                ut = ut.concat(ringar(barn))
            }
            return ut
        }
        function eigarAv(item, del) {
            for (let i = del; i; i = i.parent) {
                if (i === item)
                    return true
            }
            return false
        }

        // One focus ring, on the row or button that has the keys; Enter, Return and Space run
        // it. The three rows are Ein, To and Tre (which does nothing), then Avbryt at place 3.
        function test_tastatur_data() {
            return [
                { tag: "opnar på den fyrste", tastar: [], fokus: 0, tast: Qt.Key_Return, kall: ["trykt"] },
                { tag: "ned, Enter", tastar: [Qt.Key_Down], fokus: 1, tast: Qt.Key_Return, kall: ["slett To"] },
                { tag: "ned, Enter på talblokka", tastar: [Qt.Key_Down], fokus: 1, tast: Qt.Key_Enter, kall: ["slett To"] },
                { tag: "ned, mellomrom", tastar: [Qt.Key_Down], fokus: 1, tast: Qt.Key_Space, kall: ["slett To"] },
                { tag: "ned forbi avbryt", tastar: [Qt.Key_Down, Qt.Key_Down, Qt.Key_Down, Qt.Key_Down], fokus: 3, tast: Qt.Key_Return, kall: [] },
                { tag: "opp frå den fyrste", tastar: [Qt.Key_Up], fokus: 0, tast: Qt.Key_Space, kall: ["trykt"] },
                { tag: "tab, så ned", tastar: [Qt.Key_Tab, Qt.Key_Down], fokus: 2, tast: Qt.Key_Return, kall: [] },
                { tag: "tab til avbryt, så opp", tastar: [Qt.Key_Backtab, Qt.Key_Up], fokus: 2, tast: Qt.Key_Return, kall: [] },
                { tag: "avbryt med tab og Enter", tastar: [Qt.Key_Backtab], fokus: 3, tast: Qt.Key_Enter, kall: [] },
                { tag: "Esc", tastar: [Qt.Key_Down], fokus: 1, tast: Qt.Key_Escape, kall: [] },
            ]
        }
        function test_tastatur(data) {
            const ark = lagArk(false)
            for (const tast of data.tastar)
                keyClick(tast)
            const venta = data.fokus < 3 ? rad(ark, data.fokus) : del(ark, "avbrytKnapp")
            verify(venta.activeFocus)
            const vist = ringar(ark.contentItem)
            compare(vist.length, 1)
            verify(eigarAv(venta, vist[0]))
            keyClick(data.tast)
            ventPaaLukka(ark)
            compare(mottakar.kall, data.kall)
        }

        // Into the colour menu and out of it with the keys: the focus comes back to the menu row.
        function test_tastaturIMenyen() {
            const ark = lagArk(true)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            tryCompare(del(ark, "stabel"), "busy", false)
            keyClick(Qt.Key_Up)
            keyClick(Qt.Key_Up)
            const blaa = findChild(del(ark, "pickerView"), "tableView").itemAtIndex(1)
            verify(blaa.activeFocus)
            const vist = ringar(ark.contentItem)
            compare(vist.length, 1)
            verify(eigarAv(blaa, vist[0]))
            keyClick(Qt.Key_Return)
            compare(mottakar.kall, ["blaa"])
            tryCompare(del(ark, "stabel"), "depth", 1)
            tryCompare(del(ark, "stabel"), "busy", false)
            verify(rad(ark, 2).activeFocus)

            keyClick(Qt.Key_Up)
            keyClick(Qt.Key_Enter)
            ventPaaLukka(ark)
            compare(mottakar.kall, ["blaa", "slett To"])
        }

        // A row that destroys something is red, at 4.5:1 or more on its cell in light and
        // dark, and a screen reader hears that it cannot be undone.
        function test_oydeleggjande_data() {
            return [{ tag: "lyst", mork: false }, { tag: "mørkt", mork: true }]
        }
        function test_oydeleggjande(data) {
            const ark = createTemporaryObject(arkKomponent, rot)
            ark.stil.mork = data.mork
            ark.kontroller.addAction("Fjern", "", mottakar, "slett", true)
            ark.kontroller.addAction("Skjul", "", mottakar, "trykt")
            ark.open()
            tryCompare(ark.kontroller, "tilstand", ModalActionsheetKontroller.Vist)
            const fjern = rad(ark, 0)
            const skjul = rad(ark, 1)
            compare(fjern.Accessible.description, "Kan ikkje angrast")
            compare(skjul.Accessible.description, "")
            const tekst = findChild(fjern, "tekstLabel")
            compare(tekst.color, ark.stil.oydeleggjandeTekst)
            compare(findChild(skjul, "tekstLabel").color, ark.stil.aksent)
            verify(kontrast(tekst.color, ark.stil.celle) >= 4.5,
                   String(kontrast(tekst.color, ark.stil.celle)))
        }
        function kontrast(a, b) {
            const lys = (f) => {
                const k = [f.r, f.g, f.b].map((c) => c <= 0.03928 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4))
                return 0.2126 * k[0] + 0.7152 * k[1] + 0.0722 * k[2]
            }
            const [x, y] = [lys(a), lys(b)]
            return (Math.max(x, y) + 0.05) / (Math.min(x, y) + 0.05)
        }

        function test_avbrytKnappen() {
            const ark = lagArk(false)
            mouseClick(del(ark, "avbrytKnapp"))
            ventPaaLukka(ark)
            compare(mottakar.kall, [])
        }

        // An alert shown and grown into place.
        function lagVarsling(eigenskapar) {
            const varsling = createTemporaryObject(varslingKomponent, rot)
            for (const namn in eigenskapar)
                varsling.kontroller[namn] = eigenskapar[namn]
            const lukka = createTemporaryObject(spyKomponent, test,
                                                { target: varsling.kontroller, signalName: "lukka" })
            varsling.open()
            tryCompare(varsling, "skala", 1)
            tryCompare(varsling, "opacity", 1)
            return [varsling, lukka]
        }

        function test_varslingLigg() {
            const [varsling] = lagVarsling({ tittel: "Whoops,", besk: "Noko gjekk gale.", knapp: "Ok" })
            compare(varsling.title, "Whoops,")
            const membran = findChild(varsling.contentItem, "membran")
            compare(membran.width, 300)
            const p = membran.mapToItem(rot, 0, 0)
            fuzzyCompare(p.x, 65, 0.01)
            verify(!findChild(varsling.contentItem, "avbrytKnapp").visible)
            compare(findChild(varsling.contentItem, "knapp").width, 300)
        }

        function test_varsling_data() {
            return [
                { tag: "knappen", avbrytbar: true, korleis: "knapp", lukkar: true, fullfort: true },
                { tag: "Enter", avbrytbar: true, korleis: "enter", lukkar: true, fullfort: true },
                { tag: "Avbryt", avbrytbar: true, korleis: "avbryt", lukkar: true, fullfort: false },
                { tag: "Esc", avbrytbar: false, korleis: "esc", lukkar: true, fullfort: false },
                { tag: "utanfor", avbrytbar: false, korleis: "utanfor", lukkar: true, fullfort: false },
                { tag: "boksen, avbrytbar", avbrytbar: true, korleis: "boksen", lukkar: true, fullfort: false },
                { tag: "boksen", avbrytbar: false, korleis: "boksen", lukkar: false, fullfort: false },
            ]
        }
        function test_varsling(data) {
            const [varsling, lukka] = lagVarsling({ tittel: "Er du sikker", besk: "Slette?",
                                                    knapp: "Ja", avbrytbar: data.avbrytbar })
            const del = (namn) => findChild(varsling.contentItem, namn)
            compare(del("avbrytKnapp").visible, data.avbrytbar)
            if (data.korleis === "knapp")
                mouseClick(del("knapp"))
            else if (data.korleis === "enter")
                keyClick(Qt.Key_Return)
            else if (data.korleis === "avbryt")
                mouseClick(del("avbrytKnapp"))
            else if (data.korleis === "esc")
                keyClick(Qt.Key_Escape)
            else if (data.korleis === "utanfor")
                mouseClick(varsling.contentItem, 10, 10)
            else
                mouseClick(del("membran"))

            if (!data.lukkar) {
                wait(300)
                compare(varsling.kontroller.tilstand, VarslingController.Vist)
                compare(lukka.count, 0)
                return
            }
            compare(lukka.count, 0)
            tryCompare(lukka, "count", 1)
            verify(!varsling.visible)
            compare(lukka.signalArguments[0][0], data.fullfort)
        }

        // The default button has the keys as the alert opens, so Enter presses it; the other is
        // a Tab away, and the mouse reaches both. An alert whose action destroys defaults to
        // its cancel button; a default that is not shown leaves the keys with neither.
        function test_standardknapp_data() {
            return [
                { tag: "vanleg", oydeleggjande: false, standard: undefined, avbrytbar: true,
                  fokus: "knapp", enter: true, tabEnter: false },
                { tag: "øydeleggjande", oydeleggjande: true, standard: undefined, avbrytbar: true,
                  fokus: "avbrytKnapp", enter: false, tabEnter: true },
                { tag: "øydeleggjande, utan avbryt", oydeleggjande: true, standard: undefined,
                  avbrytbar: false, fokus: "", enter: undefined, tabEnter: true },
                { tag: "vald avbryt", oydeleggjande: false, standard: VarslingController.Avbrytknapp,
                  avbrytbar: true, fokus: "avbrytKnapp", enter: false, tabEnter: true },
                { tag: "vald handling", oydeleggjande: true, standard: VarslingController.Handlingsknapp,
                  avbrytbar: true, fokus: "knapp", enter: true, tabEnter: false },
            ]
        }
        function test_standardknapp(data) {
            const eigenskapar = { tittel: "Er du sikker", besk: "Slette?", knapp: "Ja",
                                  avbrytbar: data.avbrytbar, oydeleggjande: data.oydeleggjande }
            if (data.standard !== undefined)
                eigenskapar.standardknapp = data.standard
            for (const korleis of ["enter", "tabEnter", "mus"]) {
                const [varsling, lukka] = lagVarsling(eigenskapar)
                const del = (namn) => findChild(varsling.contentItem, namn)
                const fokus = [del("knapp"), del("avbrytKnapp")].find((k) => k.activeFocus)
                compare(fokus ? fokus.objectName : "", data.fokus)
                if (fokus)
                    verify(fokus.Accessible.defaultButton)
                if (korleis === "mus") {
                    mouseClick(del("knapp"))
                } else {
                    if (korleis === "tabEnter")
                        keyClick(Qt.Key_Tab)
                    keyClick(Qt.Key_Return)
                }
                const fullfort = korleis === "mus" ? true : data[korleis]
                if (fullfort === undefined) {
                    wait(300)
                    compare(lukka.count, 0)
                    keyClick(Qt.Key_Escape)
                }
                tryCompare(lukka, "count", 1)
                compare(lukka.signalArguments[0][0], fullfort ?? false)
            }
        }

        function test_varslingUtanKnappar() {
            const [varsling, lukka] = lagVarsling({ tittel: "Berre tekst" })
            verify(!findChild(varsling.contentItem, "knapp").visible)
            verify(!findChild(varsling.contentItem, "avbrytKnapp").visible)
            keyClick(Qt.Key_Return)
            mouseClick(findChild(varsling.contentItem, "membran"))
            wait(300)
            compare(lukka.count, 0)
            mouseClick(varsling.contentItem, 10, 10)
            tryCompare(lukka, "count", 1)
            compare(lukka.signalArguments[0][0], false)
        }
    }
}
