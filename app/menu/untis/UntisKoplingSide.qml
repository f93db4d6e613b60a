// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Durmo

// The WebUntis linking screen in a navigation stack of its own, presented as a form sheet
// (vis): the search field, the spinner and status line under it, and one list with the
// schools the search found and then the chosen school's classes, each part under its own
// heading. The field starts with the keys; Tab or Down goes on to the list, where the arrows
// move, Return or Space chooses and Up from the top row goes back to the field. Esc and
// "avbryt" close the screen.
FocusScope {
    id: side

    required property UntisKoplingKontroller kontroller
    readonly property string tittel: qsTr("Kople til WebUntis")
    readonly property alias sokeFelt: sokeFelt
    readonly property alias liste: liste

    implicitHeight: 640

    // Presents this screen on `presentasjonar` and takes it away when the controller closes
    // it; the loading overlay of a link goes over it.
    function vis(presentasjonar) {
        kontroller.visLasting.connect((lasting) => presentasjonar.lasting(lasting, true))
        // The view goes before the controller hears it has closed: an opener may then delete
        // the controller, and the view's bindings must not read it after that.
        kontroller.lukk.connect(() => presentasjonar.lukk(side, true, () => {
            const kontroller = side.kontroller
            side.destroy()
            kontroller.lukka()
        }))
        presentasjonar.presenter(side, "skjemaark", false, true)
        sokeFelt.forceActiveFocus()
    }

    Keys.onEscapePressed: kontroller.avbryt()

    // As a sheet over a dark window the screen stands out in the raised greys.
    readonly property bool hevaMork: Stil.mork && Plattform.regular

    NavigasjonsStabel {
        id: stabel
        anchors.fill: parent
        storeTitlar: false
        barFarge: side.hevaMork ? "#2c2c2e" : Stil.celle
        focus: true
        rot: FocusScope {
            readonly property string tittel: side.tittel
            focus: true

            Rectangle {
                anchors.fill: parent
                color: side.hevaMork ? "#1c1c1e" : Stil.grupperaBakgrunn
            }

            IconifisertTextField {
                id: sokeFelt
                objectName: "sokeFelt"
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
                ikon: "round_search_black_48pt"
                placeholderText: qsTr("Namnet på skulen, eller WebUntis-adressa")
                inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                focus: true
                Accessible.name: qsTr("Skule")
                Accessible.description: placeholderText
                onTextEdited: side.kontroller.sokeTekst = text
                onAccepted: side.kontroller.sok()
                Keys.onDownPressed: liste.gaaInn()
            }

            Row {
                id: statusRad
                anchors { left: parent.left; right: parent.right; top: sokeFelt.bottom; margins: 16; topMargin: 10 }
                spacing: 8
                height: Math.max(24, statusLabel.implicitHeight)

                Spinner {
                    id: activityIndicator
                    objectName: "activityIndicator"
                    width: 22
                    height: 22
                    anchors.verticalCenter: parent.verticalCenter
                    visible: side.kontroller.sokjer
                    running: side.kontroller.sokjer
                    Accessible.role: Accessible.ProgressBar
                    Accessible.name: qsTr("Søkjer")
                }
                Text {
                    id: statusLabel
                    objectName: "statusLabel"
                    width: parent.width - (activityIndicator.visible ? activityIndicator.width + parent.spacing : 0)
                    anchors.verticalCenter: parent.verticalCenter
                    visible: side.kontroller.statusSynleg
                    text: side.kontroller.status
                    wrapMode: Text.WordWrap
                    font { family: Stil.skrift; pixelSize: 17; weight: Font.Medium }
                    color: Stil.sekundaerTekst
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }

            ListView {
                id: liste
                objectName: "tableView"
                anchors { left: parent.left; right: parent.right; top: statusRad.bottom; bottom: parent.bottom; topMargin: 8 }
                clip: true
                model: side.kontroller.rader
                boundsBehavior: Flickable.StopAtBounds
                activeFocusOnTab: count > 0
                keyNavigationWraps: false
                highlightMoveDuration: 0
                bottomMargin: 16
                Accessible.name: side.tittel

                // Into the list from the field: the first row, or the one the keys left.
                function gaaInn() {
                    if (count === 0)
                        return
                    if (currentIndex < 0)
                        currentIndex = 0
                    forceActiveFocus()
                }

                Keys.onUpPressed: {
                    if (currentIndex <= 0)
                        sokeFelt.forceActiveFocus()
                    else
                        decrementCurrentIndex()
                }
                Keys.onReturnPressed: side.kontroller.valdeRad(currentIndex)
                Keys.onEnterPressed: side.kontroller.valdeRad(currentIndex)
                Keys.onSpacePressed: side.kontroller.valdeRad(currentIndex)

                section.property: "seksjon"
                section.delegate: Text {
                    required property string section
                    width: ListView.view.width
                    height: 22 + 8
                    leftPadding: 20
                    verticalAlignment: Text.AlignBottom
                    bottomPadding: 2
                    text: section === "klasse" ? qsTr("Vel din klasse") : qsTr("Skular som passar")
                    font { family: Stil.skrift; pixelSize: 17; weight: Font.Medium }
                    color: Stil.sekundaerTekst
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }

                // Qt 6.4's qmllint misses the file's ids inside inline components and delegates.
                // qmllint disable unqualified
                delegate: DagCelle {
                    required property int index
                    required property var model
                    readonly property bool erSkule: model.seksjon === "skule"
                    readonly property bool vald: model.vald

                    width: ListView.view.width
                    height: erSkule && undertittel !== "" ? 60 : 50
                    kortBreidde: width - 32
                    bilde: ""
                    undertittel: model.undertittel
                    alltidSynleg: true
                    skalSyneSjekk: true
                    sjekkIkon: vald ? "round_check_black_48pt" : "round_arrow_forward_ios_black_36pt"
                    sjekkFarge: vald ? Stil.aksent : Stil.tertiaerTekst
                    markert: ListView.isCurrentItem && liste.activeFocus
                    focus: ListView.isCurrentItem
                    activeFocusOnTab: false
                    onTrykt: {
                        liste.currentIndex = index
                        side.kontroller.valdeRad(index)
                    }

                    // A school is one of a choice, its address read after its name; a class is
                    // a button that links it.
                    Accessible.role: erSkule ? Accessible.RadioButton : Accessible.Button
                    Accessible.name: undertittel !== "" ? tittel + ", " + undertittel : tittel
                    Accessible.checkable: erSkule
                    Accessible.checked: vald
                    Accessible.focusable: true
                    Accessible.focused: activeFocus
                }
                // qmllint enable unqualified
            }
        }
    }

    TekstKnapp {
        z: 3
        anchors { left: parent.left; leftMargin: 8; top: parent.top }
        text: qsTr("avbryt")
        onClicked: side.kontroller.avbryt()
    }
}
