// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Templates as T
import Durmo

// The day chooser's look (its behaviour is DagvalPopover): a blurred backdrop over the whole
// window, a card in the middle with the rows, the entry and exit waves, and the dismissal.
// It opens as soon as it is made, over the window of the item it is made in, and destroys
// itself (and a controller it owns) once it has gone.
//
// A touch that ends outside the card, or Esc, cancels. Up and Down move the keyboard's
// highlight; Enter, Return or Space chooses the highlighted row.
//
// The backdrop is a blurred picture of what lies under the chooser as it opens (see
// DagvalBakgrunn), under a translucent veil in the window's colour.
T.Dialog {
    id: val

    required property DagvalPopover kontroller
    property Item forreFokus
    property bool tastaturBrukt: false

    // The rows on screen, as [first, last].
    function synlege() {
        if (tabell.count === 0)
            return [0, -1]
        const fyrste = Math.max(0, tabell.indexAt(tabell.width / 2, tabell.contentY + 1))
        let siste = tabell.indexAt(tabell.width / 2, tabell.contentY + tabell.height - 1)
        if (siste < 0)
            siste = tabell.count - 1
        return [fyrste, siste]
    }

    function velRad(rad) {
        const [fyrste, siste] = synlege()
        kontroller.vel(rad, fyrste, siste)
    }

    // What lies under the chooser: the window's content and any modal screens.
    function finnUnder() {
        const overlay = val.parent
        const liste = []
        const innhald = overlay.parent.children
        for (let i = 0; i < innhald.length; ++i) {
            if (innhald[i] !== overlay && innhald[i].visible)
                liste.push(innhald[i])
        }
        const eige = val.contentItem.parent
        for (let i = 0; i < overlay.children.length; ++i) {
            const barn = overlay.children[i]
            if (barn === eige)
                break
            if (barn.visible)
                liste.push(barn)
        }
        return liste
    }

    parent: T.Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    modal: true
    dim: false
    focus: true
    closePolicy: T.Popup.NoAutoClose
    title: kontroller.tittel
    enter: null
    exit: null
    background: null

    Component.onCompleted: {
        forreFokus = parent ? parent.Window.activeFocusItem : null
        open()
    }

    onOpened: {
        for (const item of finnUnder()) {
            const plass = item.mapToItem(bakgrunn, 0, 0)
            item.grabToImage((bilete) => bakgrunn.leggTil(bilete.image, plass))
        }
        // The rows are made top to bottom before the marked one is made current, so that
        // assistive technology reads them in that order.
        tabell.forceLayout()
        tabell.currentIndex = Math.max(0, kontroller.valtCelle)
        tabell.positionViewAtIndex(tabell.currentIndex, ListView.Contain)
        bakgrunnInn.start()
        const [fyrste, siste] = synlege()
        for (let r = fyrste; r <= siste; ++r) {
            const rad = tabell.itemAtIndex(r)
            if (rad)
                rad.kom(kontroller.inngangForseinking(r - fyrste), DagvalPopover.RadInnTid, val.width,
                        kontroller.radAnimert)
        }
    }

    onClosed: {
        if (forreFokus)
            forreFokus.forceActiveFocus()
        kontroller.erAvvist()
        val.destroy()
    }

    Connections {
        target: val.kontroller
        function onUtgang(rekkjefolgje) {
            for (let k = 0; k < rekkjefolgje.length; ++k) {
                const rad = tabell.itemAtIndex(rekkjefolgje[k])
                if (rad)
                    rad.gaa(val.kontroller.utgangForseinking(k), DagvalPopover.RadUtTid, -val.width)
            }
        }
        function onAvbrytast() {
            const [fyrste, siste] = val.synlege()
            for (let r = fyrste; r <= siste; ++r) {
                const rad = tabell.itemAtIndex(r)
                if (rad)
                    rad.gaa(val.kontroller.avbrytForseinking(r - fyrste), DagvalPopover.AvbrytTid, -val.width)
            }
        }
        function onAvvis() {
            avvising.start()
        }
    }

    NumberAnimation {
        id: avvising
        target: val
        property: "opacity"
        to: 0
        duration: DagvalPopover.AvvisTid
        onFinished: val.close()
    }

    contentItem: Item {
        // The backdrop (the blur view).
        Item {
            id: visualEffectView
            anchors.fill: parent
            opacity: 0

            NumberAnimation {
                id: bakgrunnInn
                target: visualEffectView
                property: "opacity"
                to: 1
                duration: DagvalPopover.BakgrunnInnTid
            }

            DagvalBakgrunn {
                id: bakgrunn
                anchors.fill: parent
            }
            Rectangle {
                anchors.fill: parent
                color: Stil.mork ? Qt.rgba(0.07, 0.07, 0.08, 0.6) : Qt.rgba(0.96, 0.96, 0.97, 0.55)
            }
        }

        // A touch that ends outside the card cancels.
        MouseArea {
            anchors.fill: parent
            onReleased: (hending) => {
                const p = mapToItem(boble, hending.x, hending.y)
                if (!boble.contains(p))
                    val.kontroller.avbryt()
            }
        }

        // A soft shadow under the card.
        // Qt 6.4's qmllint misses the file's ids inside inline components and delegates.
        // qmllint disable unqualified
        Repeater {
            model: 4
            Rectangle {
                required property int index
                x: boble.x - index * 2
                y: boble.y - index * 2 + 3
                width: boble.width + index * 4
                height: boble.height + index * 4
                radius: boble.radius + index * 2
                color: Qt.rgba(0, 0, 0, Stil.mork ? 0.12 : 0.035)
                opacity: visualEffectView.opacity
            }
        }
        // qmllint enable unqualified

        Rund {
            id: boble
            objectName: "boble"
            anchors.centerIn: parent
            width: 302
            height: tabell.height
            cornerRadius: 12
            border { width: Stil.mork ? 0 : 0.5; color: Stil.skiljelinje }

            ListView {
                id: tabell
                objectName: "tabell"
                width: parent.width
                height: val.kontroller.tabellHogd(val.height)
                clip: true
                focus: true
                model: val.kontroller.rader
                boundsBehavior: Flickable.StopAtBounds
                keyNavigationEnabled: true
                Accessible.role: Accessible.List
                Accessible.name: val.kontroller.tittel

                // Qt 6.4's qmllint misses the file's ids inside inline components and delegates.
                // qmllint disable unqualified
                delegate: DagCelle {
                    id: rad
                    required property int index
                    width: tabell.width
                    height: val.kontroller.cellehogde
                    bildePlass: val.kontroller.bilder.length > 0
                    skalSyneSjekk: index === val.kontroller.valtCelle
                    markert: val.tastaturBrukt && ListView.isCurrentItem
                    alltidSynleg: val.kontroller.harAnimert
                    onTrykt: val.velRad(index)
                }
                // qmllint enable unqualified

                Keys.onPressed: (hending) => {
                    if (hending.key === Qt.Key_Up || hending.key === Qt.Key_Down)
                        val.tastaturBrukt = true
                    hending.accepted = false
                }
                Keys.onReturnPressed: val.velRad(currentIndex)
                Keys.onEnterPressed: val.velRad(currentIndex)
                Keys.onSpacePressed: val.velRad(currentIndex)
                Keys.onEscapePressed: val.kontroller.avbryt()
            }

            Rullefelt {
                flate: tabell
                Accessible.name: val.kontroller.tittel
            }
        }
    }
}
