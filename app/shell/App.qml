// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Arkvend
import Durmo

// The root screen: five weekday stacks in the pager, the menu button, and the launch cover.
Item {
    id: app

    readonly property AppKontroller kontroller: AppKontroller {
        // The program registers Tenester when it starts; qmllint cannot know it.
        tenester: Tenester // qmllint disable unqualified
    }

    Component {
        id: varmOppSkjerm
        Item {}
    }

    // The root's slide transition, kept for the window's life. No screen uses it yet: one
    // presented with the style "slide" would come in through it.
    readonly property SlideTransition slideTransition: SlideTransition {}

    readonly property SideView pager: pagerLaster.item as SideView
    readonly property var stablar: pager ? pager.sider : []

    // Shows a detail screen for page `side`: over the whole pager in the regular width
    // class, else inside the page's own stack. An editor leaves the stack when it is done.
    function opneDetalj(skjerm, side) {
        const indeks = kontroller.opneDetalj(side, Plattform.regular)
        const stabel = indeks < 0 ? sideNav : stablar[indeks]
        stabel.push(skjerm, true)
        skjerm.forceActiveFocus()
        if (skjerm.kontroller instanceof DetaljController) {
            skjerm.kontroller.lukk.connect(() => {
                if (stabel.topp === skjerm)
                    stabel.pop(true)
            })
        }
    }

    // The outer stack: the pager is its root; detail screens of a regular window go on top.
    NavigasjonsStabel {
        id: sideNav
        anchors.fill: parent
        // The pager brings its own bars; a detail screen over it shows this stack's bar.
        barSynleg: djupn > 1
        tint: Stil.aksent
        rot: Loader {
            id: pagerLaster
            readonly property bool erDagsside: true
            // The first frame shows only the cover; the stored week is compiled and laid out
            // behind it, and the warm-up starts once it is.
            asynchronous: true
            focus: true
            onLoaded: {
                const sider = item as SideView
                sider.namn = Qt.binding(() => qsTr("Vekedagar"))
                item.visDetalj.connect((skjerm, side) => app.opneDetalj(skjerm, side))
                sider.kontroller.bakgrunnsFarge = Qt.binding(() => Stil.grupperaBakgrunn)
                sider.kontroller.tillatSveiping(true)
                sider.kontroller.setSide(app.kontroller.startside)
                sider.forceActiveFocus()
                // Qt 6.4's qmllint takes Qt.callLater for a property; it is a method.
                Qt.callLater(app.kontroller.harVist) // qmllint disable type
            }
        }
        onVilVise: (skjerm, interaktiv) => app.kontroller.navigasjonVilVise(skjerm.erDagsside === true, interaktiv)
        onInteraksjonSlutt: (avbroten, skjerm) => app.kontroller.interaksjonSlutt(avbroten, skjerm.erDagsside === true)
    }

    Component.onCompleted: {
        kontroller.lastaView()
        pagerLaster.setSource("Vekesider.qml", { "appKontroller": kontroller })
        knappar.setSource("Rotknappar.qml", { "kontroller": kontroller })
    }

    // A reminder clicked or `durmo vis DAG` while the window is open.
    Connections {
        // The program registers Tenester when it starts; qmllint cannot know it.
        target: Tenester // qmllint disable unqualified
        function onVisSide(side) {
            if (side >= 0 && app.pager)
                app.pager.kontroller.setSide(side)
            app.Window.window.raise()
            app.Window.window.requestActivate()
        }
    }

    Connections {
        target: app.kontroller
        function onVisVelkommen(velkommen) {
            const side = Qt.createComponent("VelkommenSide.qml")
                .createObject(null, { "presentasjonar": presentasjonar, "kontroller": velkommen })
            presentasjonar.presenter(side, "fullskjerm", false, false)
        }
        function onLagAddKnappar() {
            for (let i = 0; i < app.stablar.length; ++i) {
                const stabel = app.stablar[i]
                const timeplan = app.kontroller.timeplanar[i]
                NavBar.stilNavBar(stabel)
                const knapp = NavBar.lagNavigationKnapp(stabel, "round_add_black_48pt",
                                                        { "target": timeplan, "selector": "trykktePaAdd" },
                                                        [stabel.rot])
                knapp.skalSkjule = Qt.binding(() => timeplan.addKnappSkjult)
                knapp.text = Qt.binding(() => app.addNamn(i))
            }
        }
        function onPushVarmOpp() {
            app.stablar[0].push(varmOppSkjerm.createObject(null), true)
        }
        function onPoppUtanAnimasjon(stabel) {
            // The stacks report before the pager that holds them has been laid out.
            if (!app.pager)
                return
            const ut = app.stablar[stabel].pop(false)
            if (ut)
                ut.destroy()
        }
        function onLoftCover() {
            coverUt.start()
        }
    }

    // The menu button and the launch refresh's status line, loaded behind the cover once the
    // first frame is out (see Rotknappar).
    Loader {
        id: knappar
        anchors.fill: parent
        asynchronous: true
        onLoaded: (item as Rotknappar).opneMeny.connect(app.opneMeny)
    }

    // What a screen reader calls the add button of day `i` (Monday 0), whose pages all read
    // the same.
    function addNamn(i) {
        return [qsTr("Legg til fag på måndag"), qsTr("Legg til fag på tysdag"),
                qsTr("Legg til fag på onsdag"), qsTr("Legg til fag på torsdag"),
                qsTr("Legg til fag på fredag")][i] ?? ""
    }

    // The menu, as a form sheet; it goes when it is done.
    function opneMeny() {
        // The menu is compiled when it is first opened, not before the first frame.
        // The program registers Tenester when it starts; qmllint cannot know it.
        const meny = Qt.createComponent("../menu/Meny.qml").createObject(null, {
            "kontroller": kontroller.lagMeny(),
            "varslingssenter": Tenester.varslingssenter // qmllint disable unqualified
        })
        meny.kontroller.lukk.connect(() => Plattform.presentasjonar.lukk(meny, true, () => meny.destroy()))
        Plattform.presentasjonar.presenter(meny, "skjemaark", false, true)
        meny.forceActiveFocus()
    }

    // The day shown: the page on screen in the compact width; in the regular one the day
    // whose page has the keys, else today's.
    function dagenSomSyner() {
        if (!Plattform.regular)
            return pager.kontroller.side
        const sider = Array.from(stablar)
        for (let p = app.Window.activeFocusItem; p; p = p.parent) {
            const i = sider.indexOf(p)
            if (i >= 0)
                return i
        }
        return kontroller.startside
    }

    // The day before or after: the pager pages in the compact width; in the regular one, where
    // all days show, the keys go to that day's first item.
    function byttDag(steg) {
        if (!Plattform.regular) {
            pager.kontroller.bla(steg)
            return
        }
        const dag = Math.max(0, Math.min(stablar.length - 1, dagenSomSyner() + steg))
        const rekkje = Fokusminne.tabrekkje(stablar[dag])
        if (rekkje.length > 0)
            rekkje[0].forceActiveFocus(Qt.TabFocusReason)
    }

    // The window's keyboard shortcuts, listed by the shortcut screen. Alt+Left and Esc are
    // the navigation stacks' own, since a field or a dialog may take Esc first. Those given
    // `heileProgrammet` work under any dialog; the others not while one is open.
    readonly property var snoggtastar: [
        { "sekvensar": ["Ctrl+Q"], "tastar": qsTr("Ctrl+Q"), "kva": qsTr("Avslutt Durmo"),
          "heileProgrammet": true, "handling": () => { app.Window.window.close(); Qt.quit() } },
        { "sekvensar": ["Ctrl+W"], "tastar": qsTr("Ctrl+W"), "kva": qsTr("Lukk vindauget"),
          "heileProgrammet": true, "handling": () => app.Window.window.close() },
        { "sekvensar": ["Ctrl+N"], "tastar": qsTr("Ctrl+N"), "kva": qsTr("Nytt fag på dagen som syner"),
          "handling": () => app.kontroller.timeplanar[app.dagenSomSyner()].trykktePaAdd() },
        { "sekvensar": ["Ctrl+,", "F10"], "tastar": qsTr("F10 eller Ctrl+,"), "kva": qsTr("Opne menyen"),
          "handling": () => {
              const knapp = knappar.item ? (knappar.item as Rotknappar).menyKnapp : null
              if (knapp && knapp.visible && knapp.opacity > 0)
                  app.opneMeny()
          } },
        { "sekvensar": [], "tastar": qsTr("Alt+Venstre eller Esc"), "kva": qsTr("Gå tilbake") },
        { "sekvensar": ["Ctrl+PgUp"], "tastar": qsTr("Ctrl+PgUp"), "kva": qsTr("Førre dag"),
          "handling": () => app.byttDag(-1) },
        { "sekvensar": ["Ctrl+PgDown"], "tastar": qsTr("Ctrl+PgDown"), "kva": qsTr("Neste dag"),
          "handling": () => app.byttDag(1) },
        { "sekvensar": ["Ctrl+?", "Ctrl+Shift+?", "Ctrl+/"], "tastar": qsTr("Ctrl+?"),
          "kva": qsTr("Syn snøggtastane"), "handling": () => app.visSnoggtastar() }
    ]

    // One shortcut of the table.
    // Qt 6.4's qmllint misses the file's ids inside inline components and delegates.
    // qmllint disable unqualified
    component Snoggtast: Shortcut {
        required property var rad
        sequences: rad.sekvensar
        context: rad.heileProgrammet ? Qt.ApplicationShortcut : Qt.WindowShortcut
        enabled: app.pager !== null && !app.kontroller.coverSynleg
        onActivated: rad.handling()
    }
    // qmllint enable unqualified
    Snoggtast { rad: app.snoggtastar[0] }
    Snoggtast { rad: app.snoggtastar[1] }
    Snoggtast { rad: app.snoggtastar[2] }
    Snoggtast { rad: app.snoggtastar[3] }
    Snoggtast { rad: app.snoggtastar[5] }
    Snoggtast { rad: app.snoggtastar[6] }
    Snoggtast { rad: app.snoggtastar[7] }

    function visSnoggtastar() {
        const skjerm = Qt.createComponent("Snoggtastar.qml").createObject(null, { "rader": app.snoggtastar })
        skjerm.lukk.connect(() => Plattform.presentasjonar.lukk(skjerm, true, () => skjerm.destroy()))
        Plattform.presentasjonar.presenter(skjerm, "skjemaark", false, true)
        skjerm.forceActiveFocus()
    }

    Rectangle {
        id: cover
        anchors.fill: parent
        visible: app.kontroller.coverSynleg
        color: Stil.grupperaBakgrunn
        MouseArea { anchors.fill: parent }
        NumberAnimation {
            id: coverUt
            target: cover
            property: "opacity"
            to: 0
            duration: 300
            onFinished: app.kontroller.coverLofta()
        }
    }

    Presentasjonar {
        id: presentasjonar
        objectName: "presentasjonar"
        transisjonering: Transisjonering { transition: app.slideTransition }
        Component.onCompleted: Plattform.presentasjonar = presentasjonar
    }
}
