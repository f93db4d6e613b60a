// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Brakvel
import Durmo

// Modal presentation over the whole window. A presented Item is shown
// - "fullskjerm": over everything, sliding up (or cross-dissolving);
// - "skjemaark": as a form sheet, a centred card over a dimmed window in the regular
//   width class and like "fullskjerm" in the compact one;
// - "slide": over everything, moved in by `transisjonering`'s animator while the screen
//   under it moves out (the root's SlideTransition; one such presentation at a time).
// `lukk` takes the Item away again and runs `ferdig` when it has gone.
// `lasting` shows a LoadingKontroller's overlay. `varsel` shows an alert and `actionsheet` an
// action sheet, both Brakvel's dialogs in the app's colours (`dialogstil`).
//
// Each presentation is a modal dialog: nothing under it takes the pointer, Tab goes round
// inside it, and the keys go back to where they were when it closes. Esc goes to the
// presented Item, which decides what it means; the dialog itself never closes on its own.
// The dialog's name is the Item's `tittel` when it has one.
Item {
    id: lag

    property var rammer: []
    // The animators of the style "slide"; set by the root.
    property Transisjonering transisjonering
    readonly property int tal: rammer.length
    // The app's colours and font for Brakvel's dialogs. In the dark the dialogs stand out from
    // the black window in the raised greys.
    readonly property Dialogstil dialogstil: Dialogstil {
        aksent: Stil.aksent
        aksentTekst: Fargar.lesbar(Stil.aksent, celle)
        aksentFyll: Stil.aksentFyll
        celle: Stil.mork ? "#2c2c2e" : Stil.celle
        valdCelle: Stil.mork ? "#48484a" : "#e5e5ea"
        bakgrunn: Stil.mork ? "#1c1c1e" : Stil.grupperaBakgrunn
        tekst: Stil.tekst
        sekundaerTekst: Stil.sekundaerTekst
        skrift: Stil.skrift
    }

    function presenter(item, stil, kryssoverblanding, animert) {
        const ramme = komponent("Presentasjonsramme.qml").createObject(lag, {
            "lag": lag, "innhald": item, "stil": stil, "kryssoverblanding": kryssoverblanding
        })
        rammer = rammer.concat([ramme])
        ramme.vis(animert)
        return ramme
    }

    function lukk(item, animert, ferdig) {
        for (let i = rammer.length - 1; i >= 0; --i) {
            if (rammer[i].innhald === item) {
                rammer[i].skjul(animert, ferdig)
                return
            }
        }
        if (ferdig)
            ferdig()
    }

    // The loading overlay of `kontroller` (a LoadingKontroller) over everything, cross-
    // dissolving in; once the controller has closed it, it fades out, and the controller
    // hears that it has gone (lukka).
    function lasting(kontroller, animert) {
        const vising = komponent("LoadingView.qml").createObject(null, { "kontroller": kontroller })
        // The view goes before its controller, which may go as soon as it hears lukka.
        vising.krympa.connect(() => lag.lukk(vising, true, () => {
            vising.destroy()
            kontroller.lukka()
        }))
        presenter(vising, "fullskjerm", true, animert)
        return vising
    }

    // An alert with a title, a message and at most two buttons, each { tekst, stil: "vanleg" |
    // "avbryt" | "oydeleggjande", handling: function }. The button that is not "avbryt" is the
    // alert's action button: its handling runs once the alert has gone. Enter presses it, or
    // the "avbryt" button when the action is "oydeleggjande"; Tab reaches the other.
    // The "avbryt" button, a tap outside the alert and Esc close it without the action; the
    // "avbryt" button's handling, if any, runs then.
    function varsel(tittel, melding, knappar) {
        const boks = komponent("Varselboks.qml").createObject(lag, {
            "lag": lag,
            "handling": knappar.find((k) => k.stil !== "avbryt") ?? null,
            "avbryt": knappar.find((k) => k.stil === "avbryt") ?? null
        })
        boks.kontroller.tittel = tittel
        boks.kontroller.besk = melding
        rammer = rammer.concat([boks])
        boks.open()
        return boks
    }

    // Shows Brakvel's action sheet for `kontroller` (a ModalActionsheetKontroller with its rows
    // added); the sheet's view goes once the sheet has closed.
    function actionsheet(kontroller) {
        const ark = komponent("Handlingsark.qml").createObject(lag, { "lag": lag, "kontroller": kontroller })
        ark.open()
        return ark
    }

    // The components of the presentation frame, the loading view, the alert and the action
    // sheet, each compiled when it is first shown rather than with the window (by file name).
    property var komponentar: ({})
    function komponent(fil) {
        if (!komponentar[fil])
            komponentar[fil] = Qt.createComponent(fil)
        return komponentar[fil]
    }

    anchors.fill: parent
}
