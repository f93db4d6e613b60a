// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

import QtQuick
import QtQuick.Templates as T
import Brakvel

// The look of an action sheet (a ModalActionsheetKontroller): a modal dialog over the whole
// window, the window dimmed, and the sheet at the bottom with the rows in a small navigation
// stack, where a menu row's sub-menu slides in. Open it with open(); it tells the controller
// what the user does and what the view has done, and animates what the controller says:
// springing in, sliding out, and following a short drag.
T.Dialog {
    id: ark

    // The behaviour. Give one made in C++ to reach it from there; else the view makes its own.
    property ModalActionsheetKontroller kontroller: ModalActionsheetKontroller {}
    property Dialogstil stil: Dialogstil {}
    // How far the sheet stands below its place: 500 points while it is off screen.
    property real forskyving: 500
    // What had the keys before the sheet opened; they go back there when it closes.
    property Item forreFokus: null

    parent: T.Overlay.overlay
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    dim: false
    focus: true
    closePolicy: T.Popup.NoAutoClose
    padding: 0
    title: kontroller.tittel !== "" ? kontroller.tittel : qsTr("Handlingar")
    background: null
    enter: null
    exit: null

    onAboutToShow: {
        forreFokus = parent ? parent.Window.activeFocusItem : null
        forskyving = 500
        bakgrunnsView.opacity = 0
        kontroller.viewWillAppear()
        if (stabel.depth === 0)
            stabel.push(listeKomponent, { "liste": kontroller.modalActions }, false)
        stabel.currentItem.forceActiveFocus()
    }
    onOpened: {
        stabel.currentItem.forceActiveFocus()
        kontroller.viewDidAppear()
    }
    onClosed: {
        if (forreFokus)
            forreFokus.forceActiveFocus()
        kontroller.vartLukka()
    }

    Connections {
        target: ark.kontroller
        function onTilstandChanged() {
            switch (ark.kontroller.tilstand) {
            case ModalActionsheetKontroller.Vist:
                inn.start()
                break
            case ModalActionsheetKontroller.Lukkar:
            case ModalActionsheetKontroller.DraLukkar:
                inn.stop()
                tilbake.stop()
                if (!ark.visible) {
                    ark.kontroller.vartLukka()
                } else if (ark.kontroller.tilstand === ModalActionsheetKontroller.Lukkar) {
                    ut.start()
                } else {
                    draUt.til = ark.forskyving + 200
                    draUt.start()
                }
                break
            }
        }
        function onListeForskyvingChanged() {
            if (ark.kontroller.drar) {
                tilbake.stop()
                fylgje.to = ark.kontroller.listeForskyving
                fylgje.restart()
            } else {
                fylgje.stop()
                tilbake.restart()
            }
        }
    }

    ParallelAnimation {
        id: inn
        NumberAnimation { target: bakgrunnsView; property: "opacity"; to: 1; duration: 200; easing: Fjor.inn }
        NumberAnimation { target: ark; property: "forskyving"; to: 0; duration: 200; easing: Fjor.inn }
    }
    ParallelAnimation {
        id: ut
        NumberAnimation { target: bakgrunnsView; property: "opacity"; to: 0; duration: 200 }
        NumberAnimation { target: ark; property: "forskyving"; to: 500; duration: 200 }
        onFinished: ark.close()
    }
    ParallelAnimation {
        id: draUt
        property real til
        NumberAnimation { target: bakgrunnsView; property: "opacity"; to: 0; duration: 100 }
        NumberAnimation { target: ark; property: "forskyving"; to: draUt.til; duration: 100 }
        onFinished: ark.close()
    }
    NumberAnimation {
        id: fylgje
        target: stabel
        property: "y"
        duration: 100
    }
    NumberAnimation {
        id: tilbake
        target: stabel
        property: "y"
        to: 0
        duration: 200
        easing: Fjor.tilbake
    }

    // Qt 6.4's qmllint misses the file's ids inside inline components and delegates.
    // qmllint disable unqualified
    Component {
        id: listeKomponent
        ModalActionsheetListe {
            stil: ark.stil
            onAvbryt: ark.kontroller.close()
        }
    }
    // qmllint enable unqualified

    // Qt 6.4's qmllint misses the file's ids inside inline components and delegates.
    // qmllint disable unqualified
    Component {
        id: menyKomponent
        ModalActionsheetMenyView {
            stil: ark.stil
            onTilbake: ark.kontroller.modalActions.lukkMeny()
        }
    }
    // qmllint enable unqualified

    Connections {
        // Qt 6.4 ships no QML type information for QAbstractListModel, this type's base.
        target: ark.kontroller.modalActions // qmllint disable type
        function onMenyChanged() {
            const meny = ark.kontroller.modalActions.meny
            if (meny)
                stabel.push(menyKomponent, { "meny": meny }, true)
            else
                stabel.pop()
        }
    }

    contentItem: FocusScope {
        focus: true
        Keys.onEscapePressed: ark.kontroller.avbryt()

        Rectangle {
            id: bakgrunnsView
            objectName: "bakgrunnsView"
            anchors.fill: parent
            color: ark.stil.dimming
            opacity: 0
        }

        // A tap on the dimmed window.
        MouseArea {
            anchors.fill: parent
            onReleased: (mus) => ark.kontroller.touchesEnded(mus.y, height)
        }

        Rectangle {
            id: modalView
            objectName: "modalView"
            width: Math.min(parent.width, 560)
            height: ark.kontroller.hogd
            x: (parent.width - width) / 2
            y: parent.height - height + ark.forskyving
            color: ark.stil.bakgrunn
            radius: 12

            // The sheet stands on the window's bottom edge with square lower corners, and its
            // colour goes on below the edge, so a spring that overshoots opens no gap there.
            Rectangle {
                anchors { left: parent.left; right: parent.right; top: parent.bottom }
                anchors.topMargin: -parent.radius
                height: parent.radius + 60
                color: parent.color
            }

            // The inner navigation stack: the rows, and over them a sub-menu sliding in from
            // the right. It takes no touches of its own, so a tap beside the rows reaches the
            // sheet's tap rule.
            Item {
                id: stabel
                objectName: "stabel"

                property var sider: []
                readonly property int depth: sider.length
                readonly property Item currentItem: sider.length > 0 ? sider[sider.length - 1] : null
                readonly property bool busy: overgang.running

                function push(komponent, eigenskapar, animert) {
                    const under = currentItem
                    const side = komponent.createObject(stabel, eigenskapar)
                    side.width = Qt.binding(() => stabel.width)
                    side.height = Qt.binding(() => stabel.height)
                    sider = sider.concat([side])
                    side.forceActiveFocus()
                    // The page underneath is hidden once covered, also from assistive
                    // technology.
                    if (under)
                        flytt(side, stabel.width, 0, under, 0, -stabel.width / 3, animert,
                              () => { under.visible = false })
                }

                function pop() {
                    if (sider.length < 2)
                        return
                    const ut = currentItem
                    sider = sider.slice(0, sider.length - 1)
                    currentItem.visible = true
                    currentItem.forceActiveFocus()
                    flytt(ut, 0, stabel.width, currentItem, -stabel.width / 3, 0, true,
                          () => ut.destroy())
                }

                // Slides `over` from x fraa to til, and `under` the same way a third as far.
                function flytt(over, fraa, til, under, underFraa, underTil, animert, ferdig) {
                    overgang.complete()
                    overgang.ferdig = ferdig
                    overAnim.target = over
                    overAnim.from = fraa
                    overAnim.to = til
                    underAnim.target = under
                    underAnim.from = underFraa
                    underAnim.to = underTil
                    overgang.start()
                    if (!animert)
                        overgang.complete()
                }

                width: parent.width
                height: parent.height
                clip: true

                ParallelAnimation {
                    id: overgang
                    property var ferdig
                    NumberAnimation { id: overAnim; property: "x"; duration: 250; easing.type: Easing.OutCubic }
                    NumberAnimation { id: underAnim; property: "x"; duration: 250; easing.type: Easing.OutCubic }
                    onFinished: {
                        const f = ferdig
                        ferdig = null
                        if (f)
                            f()
                    }
                }
            }

            // A tap on the sheet that no row takes. It sits beside the drag, which would keep
            // the press from an area under the sheet.
            TapHandler {
                onTapped: (punkt) => {
                    const y = modalView.mapToItem(modalView.parent, punkt.position).y
                    ark.kontroller.touchesEnded(y, modalView.parent.height)
                }
            }

            DragHandler {
                id: drag
                target: null
                xAxis.enabled: false
                onTranslationChanged: {
                    if (active)
                        ark.kontroller.sveipeanim(translation.y, ModalActionsheetKontroller.Flyttar)
                }
                onActiveChanged: {
                    if (!active)
                        ark.kontroller.sveipeanim(0, ModalActionsheetKontroller.Sleppt)
                }
            }
        }
    }
}
