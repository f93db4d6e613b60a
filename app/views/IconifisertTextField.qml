// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Templates as T

// A rounded text field with an optional leading icon. The icon sits `inset` in from the
// left, top and bottom edges and is square; the text starts after it, moved right by
// insetScale x the icon's width + inset + 4 (inset + 4 = 14 without an icon).
T.TextField {
    id: felt

    // The name of the leading icon (see Ikonar); empty for none.
    property string ikon
    property real ibHeight: 46
    property real inset: 10
    property real insetScale: 1.0
    readonly property alias iconView: ikonVisning
    // The field's fill; the default is a light tint of grey that reads on cards and pages.
    property color farge: Stil.mork ? Qt.rgba(0.46, 0.46, 0.5, 0.24) : Qt.rgba(0.46, 0.46, 0.5, 0.12)

    implicitWidth: 260
    implicitHeight: ibHeight
    height: ibHeight
    leftPadding: (height - 2 * inset) * (ikon !== "" ? insetScale : 0) + inset + 4
    rightPadding: inset
    topPadding: 0
    bottomPadding: 0
    verticalAlignment: TextInput.AlignVCenter

    font { family: Stil.skrift; pixelSize: 18; weight: Font.Medium }
    color: Stil.tekst
    placeholderTextColor: Stil.plasshaldar
    selectionColor: Qt.rgba(Stil.aksent.r, Stil.aksent.g, Stil.aksent.b, 0.35)
    selectedTextColor: Stil.tekst

    // The field is named by what it asks for, unless it is given a name of its own.
    Accessible.name: placeholderText

    background: Rectangle {
        radius: 12
        color: felt.farge
        border { width: felt.activeFocus ? 2 : 0; color: Stil.aksent }
    }

    Ikon {
        id: ikonVisning
        x: felt.inset
        y: felt.inset
        width: height
        height: felt.height - 2 * felt.inset
        namn: felt.ikon
        farge: Stil.plasshaldar
        visible: felt.ikon !== ""
    }

    Text {
        x: felt.leftPadding
        width: felt.width - felt.leftPadding - felt.rightPadding
        height: felt.height
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: felt.placeholderText
        font: felt.font
        color: felt.placeholderTextColor
        visible: felt.text === "" && felt.preeditText === ""
    }
}
