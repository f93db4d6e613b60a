// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Durmo

// A short note at the foot of a screen (a toast): one line of text on a dark pill, shown while
// `tekst` is not empty, with a button when `knapptekst` is given. A screen reader hears it as
// an alert. Place it with anchors; the screen that owns it decides how long it shows.
Rectangle {
    id: kunngjering

    property string tekst
    property string knapptekst
    signal knappTrykt()
    // The note went while its button had the keys; the screen gives them somewhere.
    signal fokusMista()

    visible: tekst !== ""
    // A hidden button keeps the keys in Qt Quick, where nobody sees them.
    onVisibleChanged: if (!visible && knapp.activeFocus) fokusMista()
    width: Math.min(parent.width - 24, rad.implicitWidth + 32)
    height: rad.implicitHeight + 12
    radius: 12
    color: "#2c2c2e"
    border { width: Stil.mork ? 1 : 0; color: "#48484a" }
    Accessible.role: Accessible.AlertMessage
    Accessible.name: tekst
    // Read only while it shows.
    Accessible.ignored: !visible

    Row {
        id: rad
        anchors.centerIn: parent
        spacing: 12
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, kunngjering.parent.width - 68
                            - (knapp.visible ? knapp.width + rad.spacing : 0))
            text: kunngjering.tekst
            elide: Text.ElideMiddle
            font { family: Stil.skrift; pixelSize: 18; weight: Font.Medium }
            color: "white"
            Accessible.ignored: true
        }
        TekstKnapp {
            id: knapp
            objectName: "kunngjeringKnapp"
            visible: kunngjering.knapptekst !== ""
            // Not read out while there is no button to press.
            Accessible.ignored: !visible
            text: kunngjering.knapptekst
            // The accent read on the dark pill.
            farge: Fargar.lesbar(Stil.aksent, kunngjering.color)
            onClicked: kunngjering.knappTrykt()
        }
    }
}
