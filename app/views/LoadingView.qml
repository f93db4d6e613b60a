// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Durmo

// The loading overlay's look: a large spinner in the middle of the grouped background, in the
// controller's tint or the accent colour, and an "Avbryt" button under it. They grow in from a
// tenth of their size as the overlay shows; when the controller closes it, they shrink and
// fade, and then it reports krympa so that the overlay is dismissed (Presentasjonar.lasting
// does that). The spinner has the keys, so a screen reader names it as the overlay opens; Tab
// goes on to the button. Esc and the button cancel the wait.
FocusScope {
    id: lasting

    required property LoadingKontroller kontroller
    // The overlay's name as a modal screen: what a screen reader says when it opens.
    readonly property string tittel: qsTr("Lastar")
    readonly property alias spinner: spinner
    property bool krympar: false

    signal krympa()

    // Esc cancels the wait; nothing under the overlay hears it.
    Keys.onEscapePressed: (hending) => {
        hending.accepted = true
        lasting.kontroller.avbryt()
    }

    Rectangle {
        anchors.fill: parent
        color: Stil.grupperaBakgrunn
    }

    Spinner {
        id: spinner
        objectName: "spinner"
        anchors.centerIn: parent
        farge: lasting.kontroller.harTint ? lasting.kontroller.tint : Stil.aksent
        running: lasting.kontroller.spinnerAktiv
        scale: 0.1
        opacity: 0
        focus: true

        Accessible.role: Accessible.ProgressBar
        Accessible.name: lasting.tittel
        Accessible.focusable: true

        ParallelAnimation {
            id: inn
            running: true
            NumberAnimation { target: spinner; property: "scale"; to: 1; duration: 200; easing.type: Easing.OutCubic }
            NumberAnimation { target: spinner; property: "opacity"; to: 1; duration: 200; easing.type: Easing.OutCubic }
        }
        SequentialAnimation {
            id: ut
            ParallelAnimation {
                NumberAnimation { target: spinner; property: "scale"; to: 0.1; duration: 200; easing.type: Easing.InCubic }
                NumberAnimation { target: spinner; property: "opacity"; to: 0; duration: 200; easing.type: Easing.InCubic }
            }
            ScriptAction { script: lasting.krympa() }
        }
    }

    TekstKnapp {
        objectName: "avbrytKnapp"
        anchors { horizontalCenter: parent.horizontalCenter; top: spinner.bottom; topMargin: 32 }
        text: qsTr("Avbryt")
        scale: spinner.scale
        opacity: spinner.opacity
        enabled: !lasting.kontroller.lukkar
        onClicked: lasting.kontroller.avbryt()
    }

    // Shrinks once, however often the controller reports.
    function krymp() {
        if (krympar)
            return
        krympar = true
        inn.stop()
        ut.start()
    }

    Connections {
        target: lasting.kontroller
        function onTilstandEndra() {
            if (lasting.kontroller.lukkar)
                lasting.krymp()
        }
    }
    Component.onCompleted: {
        if (kontroller.lukkar)
            krymp()
    }
}
