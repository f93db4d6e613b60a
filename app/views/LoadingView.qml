import QtQuick
import Durmo

// The loading overlay's look: a large spinner in the middle of the grouped background, in the
// controller's tint or the accent colour. It grows in from a tenth of its size as the overlay
// shows; when the controller closes it, it stops, shrinks and fades, and then reports krympa
// so that the overlay is dismissed (Presentasjonar.lasting does that). The spinner has the
// keys, so a screen reader names it as the overlay opens.
FocusScope {
    id: lasting

    required property LoadingKontroller kontroller
    // The overlay's name as a modal screen: what a screen reader says when it opens.
    readonly property string tittel: qsTr("Lastar")
    readonly property alias spinner: spinner
    property bool krympar: false

    signal krympa()

    // Nothing under the overlay is closed by Esc while the app waits.
    Keys.onEscapePressed: (hending) => hending.accepted = true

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
