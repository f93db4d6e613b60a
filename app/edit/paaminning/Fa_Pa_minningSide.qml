// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Durmo

// The reminder screen: the reminder switch, the date card (date, time of day, weekly repeat)
// that fades in while the reminder is on, and the sound with its chooser. The reminder is
// handed over when the screen leaves its stack.
FocusScope {
    id: side

    required property Fa_Pa_minningController kontroller
    readonly property string tittel: qsTr("Påminnelse")
    readonly property bool erDagsside: false
    property NavigasjonsStabel navigasjon

    function vilForsvinne() {
        kontroller.vilForsvinne()
    }

    Connections {
        target: side.kontroller
        function onVisFeil(tittel, melding) {
            (Plattform.presentasjonar as Presentasjonar).varsel(tittel, melding, [{ "tekst": qsTr("Ok"), "stil": "vanleg" }])
        }
    }

    Component.onCompleted: {
        kontroller.lastaView()
        faPaaminningSwitch.forceActiveFocus()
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

    // A line of text for the reader too.
    component Linje: Text {
        width: parent.width
        wrapMode: Text.Wrap
        font { family: Stil.skrift; pixelSize: 16; weight: Font.Medium }
        color: Stil.sekundaerTekst
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        Accessible.ignored: !visible
    }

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
            spacing: 8
        }
    }
    // qmllint enable unqualified

    Flickable {
        id: scrollView
        anchors.fill: parent
        contentWidth: width
        contentHeight: kort.y + kort.height + 100
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: kort
            y: 16
            width: parent.width
            spacing: 16

            Kort {
                Text {
                    width: parent.width
                    text: side.kontroller.fagnavn
                    elide: Text.ElideRight
                    font { family: Stil.skrift; pixelSize: 26; weight: Font.Bold }
                    color: Stil.tekst
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Brytar {
                    id: faPaaminningSwitch
                    objectName: "faPaaminningSwitch"
                    width: parent.width
                    text: qsTr("Minn meg på denne timen")
                    checked: side.kontroller.faPaaminningSwitch
                    onToggled: side.kontroller.faaPaaminningSwitchEndra(checked)
                }
                Linje {
                    objectName: "utanVarslingar"
                    visible: !side.kontroller.varslingarTilgjengelege
                    text: qsTr("Påminningar kjem fram når skrivebordet kan vise varslingar.")
                }
            }

            // The date card: shown only while the reminder is on, fading in and out.
            Kort {
                id: pickerMembran
                objectName: "pickerMembran"
                visible: false
                opacity: 0

                states: State {
                    name: "synleg"
                    when: side.kontroller.faPaaminningSwitch
                    PropertyChanges { target: pickerMembran; visible: true; opacity: 1 }
                }
                transitions: [
                    Transition {
                        to: "synleg"
                        SequentialAnimation {
                            PropertyAction { property: "visible" }
                            NumberAnimation { property: "opacity"; duration: 300 }
                        }
                    },
                    Transition {
                        from: "synleg"
                        SequentialAnimation {
                            NumberAnimation { property: "opacity"; duration: 250 }
                            PropertyAction { property: "visible" }
                        }
                    }
                ]

                Overskrift { text: qsTr("Dato") }
                Flow {
                    id: datePicker
                    width: parent.width
                    spacing: 8
                    Talval {
                        objectName: "dagIMaanaden"
                        from: 1
                        to: side.kontroller.dagarIMaanaden
                        value: side.kontroller.dagIMaanaden
                        onValueModified: side.kontroller.dagIMaanaden = value
                        Accessible.name: qsTr("Dag")
                    }
                    Talval {
                        objectName: "maanad"
                        width: 190
                        from: 1
                        to: 12
                        wrap: true
                        value: side.kontroller.maanad
                        textFromValue: (verdi) => side.kontroller.maanadsnamn(verdi)
                        onValueModified: side.kontroller.maanad = value
                        Accessible.name: qsTr("Månad")
                    }
                    Talval {
                        objectName: "aar"
                        from: side.kontroller.fyrsteAar
                        to: side.kontroller.sisteAar
                        value: side.kontroller.aar
                        onValueModified: side.kontroller.aar = value
                        Accessible.name: qsTr("År")
                    }
                }
                Linje {
                    text: side.kontroller.gjentaSwitch ? qsTr("Kvar %1").arg(side.kontroller.vekedag)
                                                       : side.kontroller.vekedag
                }

                Brytar {
                    id: definerTidspunktSwitch
                    objectName: "definerTidspunktSwitch"
                    width: parent.width
                    text: qsTr("Vel klokkeslett")
                    checked: side.kontroller.definerTidspunktSwitch
                    onToggled: side.kontroller.definerTidspunktSwitchEndra(checked)
                }
                Row {
                    visible: side.kontroller.definerTidspunktSwitch
                    spacing: 8
                    Talval {
                        objectName: "time"
                        from: 0
                        to: 23
                        wrap: true
                        siffer: 2
                        value: side.kontroller.time
                        onValueModified: side.kontroller.time = value
                        Accessible.name: qsTr("Time")
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: ":"
                        font { family: Stil.skrift; pixelSize: 22; weight: Font.Bold }
                        color: Stil.tekst
                        Accessible.ignored: true
                    }
                    Talval {
                        objectName: "minutt"
                        from: 0
                        to: 59
                        wrap: true
                        siffer: 2
                        value: side.kontroller.minutt
                        onValueModified: side.kontroller.minutt = value
                        Accessible.name: qsTr("Minutt")
                    }
                }

                Brytar {
                    id: gjentaSwitch
                    objectName: "gjentaSwitch"
                    width: parent.width
                    text: qsTr("Gjenta kvar veke")
                    checked: side.kontroller.gjentaSwitch
                    onToggled: side.kontroller.gjentaSwitchEndra(checked)
                }
                Linje {
                    objectName: "passert"
                    visible: side.kontroller.erPassert
                    color: Stil.mork ? "#ff6961" : "#d70015"
                    text: qsTr("Dette tidspunktet har alt vore, så påminninga kjem ikkje. Vel ein seinare dag eller eit klokkeslett.")
                }
            }

            Kort {
                Overskrift { text: qsTr("Varslingslyd") }
                Item {
                    width: parent.width
                    height: Math.max(lydLabel.implicitHeight, lydKnapp.implicitHeight)
                    Text {
                        id: lydLabel
                        objectName: "VarslingslydLabel"
                        anchors { left: parent.left; right: lydKnapp.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                        text: side.kontroller.lyd
                        elide: Text.ElideRight
                        font { family: Stil.skrift; pixelSize: 20; weight: Font.DemiBold }
                        color: Stil.tekst
                        Accessible.role: Accessible.StaticText
                        Accessible.name: qsTr("Varslingslyd: %1").arg(text)
                    }
                    RundKnapp {
                        id: lydKnapp
                        objectName: "VelNyLydKnapp"
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        text: qsTr("Vel lyd")
                        onClicked: side.kontroller.velNyLyd()
                    }
                }
                Linje {
                    objectName: "utanLydspelar"
                    visible: !side.kontroller.harLydspelar
                    text: qsTr("Fann ingen lydspelar: påminninga kjem utan lyd.")
                }
            }
        }
    }

    Rullefelt {
        flate: scrollView
        Accessible.name: side.tittel
    }

    // The sound chooser: the seven sounds, the current one marked.
    Component {
        id: lydval
        Dagval {
            id: valvising
            property var namn
            property int valt
            kontroller: DagvalPopover {
                tittel: qsTr("Vel varslingslyd")
                dagar: valvising.namn
                dagIdx: valvising.valt
            }
        }
    }

    Connections {
        target: side.kontroller
        function onVisLydval(namn, valt) {
            const val = lydval.createObject(side, { "namn": namn, "valt": valt }) as Dagval
            val.kontroller.valt.connect(side.kontroller.lydValt)
        }
    }
}
