// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Durmo

// The lesson editor: subject, the two times, the room and the teacher on cards, each field
// saved when its editing ends (Return, Tab or a click elsewhere), and the reminder button. The
// first empty field has the focus when it opens, else the subject; Tab walks the fields in the
// order shown, then the menu button in the bar, and comes back to the subject. The Menu key or
// Shift+F10 opens the menu from anywhere in the editor, as on a lesson card.
FocusScope {
    id: side

    // The Menu key and Shift+F10 open the menu.
    function menyTast(hending: KeyEvent) {
        if (hending.key === Qt.Key_Menu
                || (hending.key === Qt.Key_F10 && (hending.modifiers & Qt.ShiftModifier))) {
            hending.accepted = true
            synMeny()
        }
    }
    Keys.onPressed: (hending) => side.menyTast(hending)

    required property DetaljController kontroller
    readonly property string tittel: kontroller.tittel
    readonly property bool erDagsside: false
    property NavigasjonsStabel navigasjon
    // Where the reminder screen hands its reminder; set by whoever makes the editor.
    property Varslingssenter varslingssenter

    // The menu button's action: delete, hide or show, in an action sheet.
    function synMeny() {
        (Plattform.presentasjonar as Presentasjonar).actionsheet(kontroller.lagMeny())
    }

    // The editor's own menu button, in the bar of its stack while it is on top; it goes with
    // the editor.
    property list<Item> barKnappar: [
        IconKnapp {
            id: menyKnapp
            objectName: "detaljMenyKnapp"
            icon: "round_more_vert_black_48pt"
            text: qsTr("Fleire val for «%1»").arg(side.tittel)
            onTrykt: side.synMeny()
            // Qt 6.4's qmllint misses the file's ids from the list's items.
            // qmllint disable unqualified
            KeyNavigation.tab: fagnavn
            KeyNavigation.backtab: faPaminnlseKnapp
            Keys.onPressed: (hending) => side.menyTast(hending)
            // qmllint enable unqualified
        }
    ]

    // Ends editing of every field but the subject's, which keeps its focus: a click on the
    // page is how the other fields are left.
    function tappaPaView() {
        if (!fagnavn.activeFocus)
            side.forceActiveFocus()
    }

    // The reminder screen for the lesson as it is now, on the editor's stack.
    function faaPaaminning() {
        if (!navigasjon)
            return
        const skjerm = paaminningVising.createObject(null) as Fa_Pa_minningSide
        navigasjon.push(skjerm, true)
        skjerm.forceActiveFocus()
    }

    // Qt 6.4's qmllint misses the file's ids inside inline components and delegates.
    // qmllint disable unqualified
    Component {
        id: paaminningVising
        Fa_Pa_minningSide {
            kontroller: Fa_Pa_minningController {
                // The lesson is handed on as it is; QML does not read it.
                fagCelle: side.kontroller.celledata // qmllint disable type
                dag: side.kontroller.dag
                varslingssenter: side.varslingssenter
            }
        }
    }
    // qmllint enable unqualified

    Component.onCompleted: {
        const felt = [fagnavn, start, slutt, avdeling, etasje, rom, lerar]
        const tomt = felt.find(f => f.visible && f.text === "")
        ;(tomt || fagnavn).forceActiveFocus()
    }

    Rectangle {
        anchors.fill: parent
        color: Stil.grupperaBakgrunn
    }

    component Overskrift: Text {
        font { family: Stil.skrift; pixelSize: 15; weight: Font.DemiBold }
        color: Stil.sekundaerTekst
        Accessible.ignored: true
    }

    // Qt 6.4's qmllint misses the file's ids inside inline components and delegates.
    // qmllint disable unqualified
    component Felt: IconifisertTextField {
        onEditingFinished: side.kontroller.lagreFagCelle()
    }
    // qmllint enable unqualified

    // Cards as wide as the page less 16 on each side, but no wider than reads well.
    // Qt 6.4's qmllint misses the file's ids inside inline components and delegates.
    // qmllint disable unqualified
    component Kort: Rund {
        width: Math.min(side.width - 32, 680)
        x: (side.width - width) / 2
        height: innhald.implicitHeight + 28
        default property alias data: innhald.data
        Column {
            id: innhald
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 14 }
            spacing: 6
        }
    }
    // qmllint enable unqualified

    Flickable {
        id: rull
        anchors.fill: parent
        // Like the new-lesson form, the page moves up by the on-screen keyboard's height while
        // one shows; every field moves it.
        anchors.topMargin: Plattform.tastaturSynleg ? -Plattform.tastatur.height : 0
        contentWidth: width
        contentHeight: kort.y + kort.height + 100
        boundsBehavior: Flickable.StopAtBounds

        TapHandler {
            onTapped: side.tappaPaView()
        }

        Column {
            id: kort
            y: 16
            width: parent.width
            spacing: 16

            Kort {
                objectName: "tittelMemb"
                Overskrift { text: qsTr("Fag") }
                Felt {
                    id: fagnavn
                    width: parent.width
                    placeholderText: qsTr("Fagnamn")
                    text: side.kontroller.fagnavnField
                    font { pixelSize: 26; weight: Font.Bold }
                    onTextEdited: side.kontroller.fagnavnField = text
                    KeyNavigation.tab: start
                    KeyNavigation.backtab: menyKnapp
                }
                Statusmerke {
                    status: side.kontroller.status
                    Accessible.ignored: !visible
                    Accessible.role: Accessible.StaticText
                    Accessible.name: tekst
                }
            }

            Kort {
                objectName: "tidMemb"
                Row {
                    width: parent.width
                    spacing: 12
                    Column {
                        width: (parent.width - 12) / 2
                        spacing: 6
                        Overskrift { text: qsTr("Startar") }
                        TidFelt {
                            id: start
                            width: parent.width
                            tilstand: side.kontroller.startField
                            kontroller: side.kontroller
                            placeholderText: qsTr("Startar")
                            onEditingFinished: side.kontroller.lagreFagCelle()
                            KeyNavigation.tab: slutt
                        }
                    }
                    Column {
                        width: (parent.width - 12) / 2
                        spacing: 6
                        Overskrift { text: qsTr("Sluttar") }
                        TidFelt {
                            id: slutt
                            width: parent.width
                            tilstand: side.kontroller.sluttField
                            kontroller: side.kontroller
                            placeholderText: qsTr("Sluttar")
                            onEditingFinished: side.kontroller.lagreFagCelle()
                            KeyNavigation.tab: avdeling
                        }
                    }
                }
            }

            Kort {
                objectName: "plassMemb"
                Row {
                    id: romrad
                    readonly property bool delt: side.kontroller.delaRomnummer
                    width: parent.width
                    spacing: 12
                    Column {
                        width: romrad.delt ? (parent.width - 24) * 0.4 : parent.width
                        spacing: 6
                        Overskrift { text: romrad.delt ? qsTr("Avdeling") : qsTr("Romnummer") }
                        Felt {
                            id: avdeling
                            width: parent.width
                            placeholderText: romrad.delt ? qsTr("Avdeling") : qsTr("Romnummer")
                            text: side.kontroller.avdelingField
                            onTextEdited: side.kontroller.avdelingField = text
                            KeyNavigation.tab: romrad.delt ? etasje : lerar
                        }
                    }
                    Column {
                        visible: romrad.delt
                        width: (parent.width - 24) * 0.2
                        spacing: 6
                        Overskrift { text: qsTr("Etasje") }
                        Felt {
                            id: etasje
                            width: parent.width
                            placeholderText: qsTr("Etasje")
                            text: side.kontroller.etasjeField
                            onTextEdited: side.kontroller.etasjeField = text
                            KeyNavigation.tab: rom
                        }
                    }
                    Column {
                        visible: romrad.delt
                        width: (parent.width - 24) * 0.4
                        spacing: 6
                        Overskrift { text: qsTr("Rom") }
                        Felt {
                            id: rom
                            width: parent.width
                            placeholderText: qsTr("Rom")
                            text: side.kontroller.romField
                            onTextEdited: side.kontroller.romField = text
                            KeyNavigation.tab: lerar
                        }
                    }
                }
            }

            Kort {
                objectName: "lerarMemb"
                Overskrift { text: qsTr("Lærar") }
                Felt {
                    id: lerar
                    width: parent.width
                    placeholderText: qsTr("Lærar")
                    text: side.kontroller.lerarField
                    onTextEdited: side.kontroller.lerarField = text
                    KeyNavigation.tab: faPaminnlseKnapp
                }
            }

            Kort {
                objectName: "paminMemb"
                RundKnapp {
                    id: faPaminnlseKnapp
                    objectName: "faPaminnlseKnapp"
                    ikon: "round_notifications_black_48pt"
                    text: qsTr("Få påminning")
                    leftPadding: 28
                    onClicked: side.faaPaaminning()
                    KeyNavigation.tab: menyKnapp
                }
            }
        }
    }

    Rullefelt {
        flate: rull
        Accessible.name: side.tittel
    }
}
