// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Durmo

// A short note at the foot of a screen (a toast): one line of text on a dark pill, shown while
// `tekst` is not empty, with a button when `knapptekst` is given. A screen reader hears it as
// an alert. Place it with anchors; the screen that owns it decides how long it shows. The
// button is loaded the first time the note shows, so a screen at rest does not load Qt Quick
// Templates for it.
Rectangle {
    id: kunngjering

    property string tekst
    property string knapptekst
    signal knappTrykt()
    // The note went while its button had the keys; the screen gives them somewhere.
    signal fokusMista()

    visible: tekst !== ""
    // A hidden button keeps the keys in Qt Quick, where nobody sees them.
    onVisibleChanged: {
        const knappen = knapp.item as Item
        if (!visible && knappen && knappen.activeFocus)
            fokusMista()
        else if (visible && knapp.status === Loader.Null)
            knapp.source = "TekstKnapp.qml"
    }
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
        Loader {
            id: knapp
            anchors.verticalCenter: parent.verticalCenter
            visible: kunngjering.knapptekst !== ""
            onLoaded: {
                const knappen = item as TekstKnapp
                knappen.objectName = "kunngjeringKnapp"
                knappen.text = Qt.binding(() => kunngjering.knapptekst)
                // The accent read on the dark pill.
                knappen.farge = Qt.binding(() => Fargar.lesbar(Stil.aksent, kunngjering.color))
                knappen.clicked.connect(kunngjering.knappTrykt)
            }
        }
    }
}
