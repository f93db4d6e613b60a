// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Arkvend
import Durmo

// The week in the pager: five weekday navigation stacks, each with its day page at the root.
// The root loads it behind the launch cover once the first frame is out.
SideView {
    id: vekesider

    required property AppKontroller appKontroller
    // A detail screen for page `side`, for the root to place.
    signal visDetalj(Item skjerm, int side)

    // One weekday's navigation stack with its day page at the root.
    // Qt 6.4's qmllint misses the file's ids inside inline components and delegates.
    // qmllint disable unqualified
    component Dagstabel: NavigasjonsStabel {
        id: stabel
        required property int indeks
        readonly property TimeplanController timeplan: vekesider.appKontroller.timeplanar[indeks]
        rot: TimeplanSide {
            id: dagside
            kontroller: stabel.timeplan
        }
        // The screens the page opens, made from their file when it first asks for one (so
        // they are not compiled with the week; hence untyped).
        property var dagskjermar: null
        function skjermar() {
            if (!dagskjermar) {
                dagskjermar = Qt.createComponent("Dagskjermar.qml").createObject(stabel, { "side": dagside })
                dagskjermar.visDetalj.connect((skjerm) => vekesider.visDetalj(skjerm, stabel.indeks))
                dagskjermar.visSide.connect((side) => vekesider.kontroller.setSide(side))
            }
            return dagskjermar
        }
        Connections {
            target: dagside
            function onOpneFag(kort) { stabel.skjermar().opneFag(kort) }
            function onOpneKortmeny(kort, celle) { stabel.skjermar().visKortmeny(kort, celle) }
            function onVelDag() { stabel.skjermar().velDag() }
        }
        onVilVise: (skjerm, interaktiv) => {
            if (skjerm === stabel.rot)
                stabel.timeplan.vilVise()
            vekesider.appKontroller.navigasjonVilVise(skjerm.erDagsside === true, interaktiv)
        }
        onHarVist: (skjerm) => {
            if (skjerm === stabel.rot)
                stabel.timeplan.harVist()
            else
                stabel.timeplan.forsvann()
            vekesider.appKontroller.navigasjonHarVist(stabel.indeks)
        }
        onInteraksjonSlutt: (avbroten, skjerm) => vekesider.appKontroller.interaksjonSlutt(avbroten, skjerm.erDagsside === true)
        Connections {
            target: stabel.timeplan
            function onTillatSveiping(tillat) {
                vekesider.kontroller.tillatSveiping(tillat)
            }
            function onOpneNyttFag() {
                stabel.skjermar().opneNyttFag()
            }
        }
    }
    // qmllint enable unqualified

    objectName: "vekedagar"
    sider: [Dagstabel { indeks: 0 }, Dagstabel { indeks: 1 }, Dagstabel { indeks: 2 },
            Dagstabel { indeks: 3 }, Dagstabel { indeks: 4 }]
    focus: true
}
