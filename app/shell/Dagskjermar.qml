// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import Durmo

// The screens a weekday page opens: the lesson editor, the card's menu with the editor's
// preview, the new-lesson form and the weekday chooser. They belong to edit/, which the page
// does not know; the root makes this object when the page first asks for one of them (so none
// of them is compiled before the first frame) and calls the function that opens it. What they
// report goes to the page's controller, which answers whether the store kept it.
QtObject {
    id: skjermar

    required property TimeplanSide side
    readonly property TimeplanController timeplan: side.kontroller

    // A screen to show over the pager or on the page's stack.
    signal visDetalj(Item skjerm)
    // The user chose another day in the weekday chooser.
    signal visSide(int side)

    readonly property Component detaljVising: Component {
        DetaljSide {
            kontroller: DetaljController {}
            // The program registers Tenester when it starts; qmllint cannot know it.
            varslingssenter: Tenester.varslingssenter // qmllint disable unqualified
        }
    }

    readonly property Component kortmenyKomponent: Component {
        KortMeny {}
    }

    // Qt 6.4's qmllint does not see this file's ids from inside an inline component or a delegate with required properties.
    // qmllint disable unqualified
    readonly property Component dagval: Component {
        Dagval {
            kontroller: DagvalPopover {
                dag: skjermar.timeplan.dag
                onValt: (indeks) => skjermar.visSide(indeks)
            }
        }
    }
    // qmllint enable unqualified

    readonly property Component nyttFagVising: Component {
        NyttFag {
            kontroller: NyttFagController {}
        }
    }

    // Makes the editor for a card's lesson (the display copy, colour included). A menu entry
    // that was carried out closes the editor.
    function lagDetalj(kort: fagKort): DetaljSide {
        const skjerm = detaljVising.createObject(null) as DetaljSide
        const detalj = skjerm.kontroller
        detalj.celledata = kort.fag
        detalj.dag = skjermar.timeplan.dag
        detalj.skjult = kort.skjult
        detalj.harUntiskonto = Qt.binding(() => skjermar.timeplan.harUntiskonto)
        detalj.fagEndra.connect((gammal, ny) => {
            if (!skjermar.timeplan.endreFag(gammal, ny))
                detalj.endringFeila(gammal)
        })
        detalj.fjernFag.connect((fag) => {
            if (skjermar.timeplan.fjernFag(fag))
                detalj.lukk()
        })
        detalj.vekslaSkjult.connect((fag) => {
            if (skjermar.timeplan.vekslaSkjult(fag))
                detalj.lukk()
        })
        return skjerm
    }

    // A preview of the card's editor with the editor's menu; opening the preview shows that
    // very editor. Both are the script engine's: they go when nothing refers to them.
    function visKortmeny(kort: fagKort, celle: Item) {
        const tempDetalj = lagDetalj(kort)
        const meny = kortmenyKomponent.createObject(null, { "detalj": tempDetalj, "celle": celle,
                                                            "parent": side.Overlay.overlay }) as KortMeny
        meny.opne.connect(() => {
            meny.close()
            skjermar.visDetalj(tempDetalj)
        })
        meny.open()
    }

    // The new-lesson form hands its lesson to the page; it stays open, with what the pupil
    // typed, when the store did not keep the lesson.
    function opneNyttFag() {
        const vising = skjermar.nyttFagVising.createObject(null) as NyttFag
        const skjema = vising.kontroller
        let ikkjeLagra = false
        skjema.nyttFag.connect((fag) => { ikkjeLagra = !skjermar.timeplan.leggTilFag(fag) })
        skjema.lukk.connect(() => {
            if (ikkjeLagra) {
                ikkjeLagra = false
                return
            }
            Plattform.presentasjonar.lukk(vising, true, () => vising.destroy())
        })
        Plattform.presentasjonar.presenter(vising, "skjemaark", false, true)
        vising.forceActiveFocus()
    }

    function opneFag(kort: fagKort) {
        skjermar.visDetalj(skjermar.lagDetalj(kort))
    }

    // The weekday chooser, with this day marked, over the page's window.
    function velDag() {
        skjermar.dagval.createObject(skjermar.side)
    }
}
