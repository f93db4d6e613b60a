// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Durmo

// The watch screen, presented as a form sheet over the menu (vis): the address to open on the
// phone or watch and the code in large digits with how long it lasts, the paired and the
// connected devices with "Gløym para einingar", and the switch that opens the channel to the
// local network. Open to the network, the address is the machine's own there, with a QR code of
// it and a line that warns that the network sees the channel. A device that gave the right code
// waits in a card of its own until the pupil lets it in or turns it away. When the channel does
// not listen, a note in place of the code says why, with a button to a free port when it can.
// Tab walks the buttons and the switch; Esc and "lukk" close the screen.
FocusScope {
    id: side

    required property KlokkeKontroller kontroller
    readonly property string tittel: qsTr("Klokke")
    // As a sheet over a dark window the screen stands out in the raised greys.
    readonly property bool hevaMork: Stil.mork && Plattform.regular

    implicitHeight: bar.height + innhald.implicitHeight + 16

    // Presents this screen on `presentasjonar` and takes it away when the controller closes it.
    function vis(presentasjonar) {
        kontroller.visGloym.connect(() => presentasjonar.varsel(qsTr("Er du sikker"),
            qsTr("Er du sikker på at du vil gløyme alle para einingar? Dei må parast på nytt for å få timeplanen."),
            [{ "tekst": qsTr("Ja"), "stil": "oydeleggjande", "handling": () => side.kontroller.gloymStadfesta() },
             { "tekst": qsTr("avbryt"), "stil": "avbryt" }]))
        kontroller.visFeil.connect((tittel, melding) => presentasjonar.varsel(tittel, melding,
            [{ "tekst": qsTr("Ok"), "stil": "vanleg" }]))
        // The view goes before the controller hears it has closed, as the controller goes then.
        kontroller.lukk.connect(() => presentasjonar.lukk(side, true, () => {
            const kontroller = side.kontroller
            side.destroy()
            kontroller.lukka()
        }))
        presentasjonar.presenter(side, "skjemaark", false, true)
        side.forceActiveFocus()
    }

    Keys.onEscapePressed: kontroller.avbryt()

    Rectangle {
        anchors.fill: parent
        color: side.hevaMork ? "#1c1c1e" : Stil.grupperaBakgrunn
    }

    Rectangle {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 56
        color: "transparent"
        z: 1

        Text {
            anchors.centerIn: parent
            text: side.tittel
            font { family: Stil.skrift; pixelSize: 24; weight: Font.Bold }
            color: Stil.tekst
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        TekstKnapp {
            objectName: "lukk"
            anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
            text: qsTr("lukk")
            onClicked: side.kontroller.avbryt()
        }
    }

    Flickable {
        id: rull
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        contentHeight: innhald.implicitHeight + 16
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: innhald
            anchors { left: parent.left; right: parent.right; margins: 16 }
            spacing: 12
            focus: true

            Tekst {
                text: qsTr("Vis timeplanen på ein telefon eller ei klokke: opne adressa på eininga, og skriv inn koden.")
                visible: side.kontroller.lyttar
            }

            Kort {
                visible: !side.kontroller.lyttar
                Tekst {
                    objectName: "lyttarIkkje"
                    text: side.kontroller.lyttarIkkjeTekst
                    color: Stil.tekst
                }
                TekstKnapp {
                    objectName: "ledigPort"
                    visible: side.kontroller.portOppteken
                    text: qsTr("Bruk ein ledig port")
                    onClicked: side.kontroller.brukLedigPort()
                }
            }

            Kort {
                visible: side.kontroller.lyttar

                Tekst { text: qsTr("Adresse") }
                TextEdit {
                    id: adresse
                    objectName: "adresse"
                    width: parent.width
                    text: side.kontroller.adresse
                    readOnly: true
                    selectByMouse: true
                    activeFocusOnPress: false
                    wrapMode: TextEdit.WrapAnywhere
                    font { family: Stil.skrift; pixelSize: 24; weight: Font.DemiBold }
                    color: Stil.tekst
                    selectionColor: Stil.aksent
                    Accessible.role: Accessible.StaticText
                    Accessible.name: qsTr("Adresse: %1").arg(text)
                }
                Image {
                    objectName: "qrKode"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: source != ""
                    source: side.kontroller.qrKode
                    width: 176
                    height: 176
                    fillMode: Image.PreserveAspectFit
                    smooth: false
                    Accessible.role: Accessible.Graphic
                    Accessible.name: qsTr("QR-kode med adressa")
                }
                Tekst {
                    objectName: "nettAatvaring"
                    visible: side.kontroller.lokaltNett
                    text: qsTr("Alle på lokalnettet kan nå klokkekanalen, og trafikken er ikkje kryptert.")
                    color: Stil.tekst
                    font.weight: Font.DemiBold
                }

                Tekst { text: qsTr("Kode"); topPadding: 8 }
                Text {
                    id: kode
                    objectName: "kode"
                    width: parent.width
                    visible: side.kontroller.harKode
                    text: side.kontroller.kode
                    horizontalAlignment: Text.AlignHCenter
                    font { family: Stil.skrift; pixelSize: 64; weight: Font.Bold; letterSpacing: 4 }
                    color: Stil.tekst
                    Accessible.role: Accessible.StaticText
                    Accessible.name: side.kontroller.kodeOpplesen
                }
                Tekst {
                    objectName: "kodeStatus"
                    text: side.kontroller.kodeStatus
                    horizontalAlignment: side.kontroller.harKode ? Text.AlignHCenter : Text.AlignLeft
                }
                TekstKnapp {
                    id: lagKode
                    objectName: "lagKode"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Lag ny kode")
                    onClicked: side.kontroller.lagKode()
                }
            }

            Kort {
                objectName: "ventar"
                visible: side.kontroller.ventar.length > 0
                // Qt 6.4's qmllint misses the file's ids inside delegates.
                // qmllint disable unqualified
                Repeater {
                    model: side.kontroller.ventar
                    Column {
                        id: ventande
                        required property var modelData
                        width: parent ? parent.width : 0
                        spacing: 4
                        Tekst {
                            text: ventande.modelData.tekst
                            color: Stil.tekst
                        }
                        Row {
                            spacing: 16
                            TekstKnapp {
                                text: qsTr("Slepp inn")
                                onClicked: side.kontroller.godta(ventande.modelData.id)
                            }
                            TekstKnapp {
                                text: qsTr("Avvis")
                                onClicked: side.kontroller.avvis(ventande.modelData.id)
                            }
                        }
                    }
                }
            }

            Kort {
                Tekst {
                    objectName: "einingar"
                    text: side.kontroller.einingar
                    color: Stil.tekst
                }
                TekstKnapp {
                    objectName: "gloym"
                    text: qsTr("Gløym para einingar")
                    enabled: side.kontroller.talEiningar > 0
                    opacity: enabled ? 1 : 0.4
                    onClicked: side.kontroller.gloymEiningar()
                }
            }

            Kort {
                // A store that cannot keep the choice reports the setting unchanged, and the
                // switch follows it back.
                Brytar {
                    objectName: "lokaltNett"
                    width: parent.width
                    text: qsTr("Open for lokalnettet")
                    checked: side.kontroller.lokaltNett
                    onToggled: side.kontroller.lokaltNett = checked
                    Accessible.description: lokaltNettForklaring.text
                }
                Tekst {
                    id: lokaltNettForklaring
                    text: qsTr("Slå på for å nå Durmo frå ein telefon eller ei klokke på det same nettverket. Av: berre denne maskina.")
                }
            }
        }
    }

    Rullefelt {
        flate: rull
        Accessible.name: side.tittel
    }

    // A rounded card whose children stand in a column.
    component Kort: Rectangle {
        default property alias innhald: kolonne.data
        width: parent ? parent.width : 0
        height: kolonne.implicitHeight + 24
        radius: 8
        color: Stil.mork && Plattform.regular ? "#2c2c2e" : Stil.celle

        Column {
            id: kolonne
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
            spacing: 4
        }
    }

    // A secondary text that wraps and is read as it stands.
    component Tekst: Text {
        width: parent ? parent.width : 0
        wrapMode: Text.Wrap
        font { family: Stil.skrift; pixelSize: 17; weight: Font.Medium }
        color: Stil.sekundaerTekst
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
