// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Durmo

// The welcome page, presented full screen over the weekday pages by the root. The web view
// comes from a file outside the module and is made only here, so the web engine is loaded
// only when this page is shown. Without the page's files or the web engine a plain screen
// offers the way on, so a first start never ends on an empty window.
Item {
    id: side

    required property Presentasjonar presentasjonar
    // The page's name as a modal screen.
    readonly property string tittel: qsTr("Velkommen til Durmo")
    required property Velkommen kontroller
    readonly property bool reserve: !kontroller || String(kontroller.adresse) === ""
                                    || webView.status === Loader.Error
    // Keys go to this page while it shows, and back where they were when it closes.
    property Item forreFokus

    onParentChanged: {
        if (!parent)
            return
        forreFokus = Window.activeFocusItem
        // Qt 6.4's qmllint takes Qt.callLater for a property; it is a method.
        Qt.callLater(() => (side.reserve ? reserveKnapp : webView).forceActiveFocus()) // qmllint disable type
    }

    Rectangle {
        anchors.fill: parent
        color: Stil.grupperaBakgrunn
    }

    Loader {
        id: webView
        anchors.fill: parent
        Component.onCompleted: {
            if (side.reserve)
                return
            side.kontroller.brukFargeskjema(Stil.mork)
            setSource("VelkommenWebView.qml", { "kontroller": side.kontroller })
        }
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 360)
        spacing: 14
        visible: side.reserve

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: side.tittel
            font { family: Stil.skrift; pixelSize: 34; weight: Font.Bold }
            color: Stil.tekst
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Timeplanen din for skuleveka, éin dag om gongen.")
            font { family: Stil.skrift; pixelSize: 18 }
            color: Stil.sekundaerTekst
        }
        Item {
            width: 1
            height: 10
        }
        RundKnapp {
            id: reserveKnapp
            objectName: "komIGang"
            width: parent.width
            text: qsTr("Kom i gang")
            onClicked: side.kontroller.gaaVidare()
        }
        TekstKnapp {
            objectName: "kopleUntis"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Kople til WebUntis")
            onClicked: side.kontroller.kopleUntis()
        }
    }

    Component {
        id: koplingVising
        UntisKoplingSide {}
    }

    Connections {
        target: side.kontroller
        function onVisKopling(kopling) {
            (koplingVising.createObject(null, { "kontroller": kopling }) as UntisKoplingSide).vis(side.presentasjonar)
        }
        function onVisLasting(lasting) {
            side.presentasjonar.lasting(lasting, false)
        }
        function onLukk() {
            side.presentasjonar.lukk(side, false, () => {
                if (side.forreFokus)
                    side.forreFokus.forceActiveFocus()
                side.kontroller.lukka()
                side.destroy()
            })
        }
    }
}
