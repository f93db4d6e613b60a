// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Templates as T
import Durmo

// A button that is only its text, in the accent colour, as in a bar: it darkens while held
// and reacts to a tap, Space or Enter.
T.AbstractButton {
    id: knapp

    // The text's colour, read at 4.5:1 on what the button stands on.
    property color farge: Stil.aksentTekst

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(44, implicitContentHeight + topPadding + bottomPadding)
    padding: 8
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    font { family: Stil.skrift; pixelSize: 20; weight: Font.DemiBold }

    Accessible.name: text
    // A hidden button is not read out.
    Accessible.ignored: !visible
    // The press action of assistive technology (Qt 6.4's buttons leave it to us).
    Accessible.onPressAction: clicked()

    contentItem: Text {
        text: knapp.text
        font: knapp.font
        verticalAlignment: Text.AlignVCenter
        color: knapp.down || knapp.hovered ? Fargar.djupare(knapp.farge) : knapp.farge
    }

    background: Rectangle {
        radius: 10
        color: "transparent"
        border { width: 2; color: Fargar.djupare(Stil.aksent) }
        visible: knapp.visualFocus
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
}
