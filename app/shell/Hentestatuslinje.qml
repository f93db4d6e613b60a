// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Durmo

// What the pages show of the launch refresh (`status`, a Hentestatus), at the bottom of the
// window over the pages: a small pill with a spinner while the week is fetched, and, when it
// did not come, a card with the status line and a button that closes it.
Item {
    id: linje

    required property Hentestatus status

    implicitHeight: Math.max(framgang.visible ? framgang.height : 0,
                             feil.visible ? feil.height : 0)

    Rectangle {
        id: framgang
        objectName: "hentemerke"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        visible: linje.status.hentar
        width: framgangRad.implicitWidth + 24
        height: framgangRad.implicitHeight + 12
        radius: height / 2
        color: Stil.celle
        border { width: 1; color: Stil.skiljelinje }

        Accessible.role: Accessible.ProgressBar
        Accessible.name: framgangTekst.text

        Row {
            id: framgangRad
            anchors.centerIn: parent
            spacing: 8
            Spinner {
                width: 18
                height: 18
                anchors.verticalCenter: parent.verticalCenter
                running: framgang.visible
            }
            Text {
                id: framgangTekst
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Hentar veka frå WebUntis")
                font { family: Stil.skrift; pixelSize: 15; weight: Font.Medium }
                color: Stil.sekundaerTekst
                Accessible.ignored: true
            }
        }
    }

    Rectangle {
        id: feil
        objectName: "hentefeil"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        visible: linje.status.feilSynleg
        height: Math.max(lukk.height, feilTekst.implicitHeight) + 16
        radius: 12
        color: Stil.celle
        border { width: 1; color: Stil.skiljelinje }

        Text {
            id: feilTekst
            objectName: "hentefeilTekst"
            anchors { left: parent.left; right: lukk.left; verticalCenter: parent.verticalCenter
                      leftMargin: 16; rightMargin: 8 }
            text: linje.status.feilmelding
            wrapMode: Text.WordWrap
            font { family: Stil.skrift; pixelSize: 16; weight: Font.Medium }
            color: Stil.tekst
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }

        IconKnapp {
            id: lukk
            objectName: "hentefeilLukk"
            anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
            icon: "round_close_black_48pt"
            text: qsTr("Lukk")
            farge: "transparent"
            tint: Stil.sekundaerTekst
            onTrykt: linje.status.lukkFeil()
        }
    }
}
