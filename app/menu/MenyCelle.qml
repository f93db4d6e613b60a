// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Durmo

// One row of the menu: title and subtitle on the left, the entry's button on the right, on a
// rounded card. A screen reader reads the row as its title and subtitle; the button is its own
// stop for Tab and for the reader.
Item {
    id: rad

    required property MenyCelleData celledata
    // The row's button has got the keys; the list brings it into view.
    signal fokusert()

    implicitHeight: Math.max(tekst.implicitHeight, knapp.implicitHeight) + 28

    Rectangle {
        id: cellemembran
        anchors.fill: parent
        radius: 8
        color: Stil.mork ? "#1c1c1e" : Stil.celle
    }

    Column {
        id: tekst
        anchors {
            left: parent.left; right: knapp.left; verticalCenter: parent.verticalCenter
            leftMargin: 16; rightMargin: 8
        }
        spacing: 2
        Accessible.role: Accessible.StaticText
        Accessible.name: rad.celledata.undertittel === ""
                         ? rad.celledata.tittel
                         : rad.celledata.tittel + ", " + rad.celledata.undertittel

        Text {
            id: tittelLabel
            width: parent.width
            text: rad.celledata.tittel
            wrapMode: Text.Wrap
            font { family: Stil.skrift; pixelSize: 20; weight: Font.Bold }
            color: Stil.tekst
            Accessible.ignored: true
        }
        Text {
            id: undertittelLabel
            width: parent.width
            visible: text !== ""
            text: rad.celledata.undertittel
            wrapMode: Text.Wrap
            font { family: Stil.skrift; pixelSize: 15; weight: Font.Medium }
            color: Stil.sekundaerTekst
            Accessible.ignored: true
        }
    }

    TekstKnapp {
        id: knapp
        objectName: "menyKnapp-" + rad.celledata.knappHandling
        anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
        text: rad.celledata.knappTittel
        onClicked: rad.celledata.trykk()
        onActiveFocusChanged: if (activeFocus) rad.fokusert()
    }
}
