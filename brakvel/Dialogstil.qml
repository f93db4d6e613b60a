// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

import QtQuick

// The colours and the font of the dialogs. The defaults follow the system's light or dark
// palette; a program that has colours of its own sets these to them.
QtObject {
    readonly property SystemPalette palett: SystemPalette {
        colorGroup: SystemPalette.Active
    }
    property bool mork: palett.window.hslLightness < 0.5

    // "AccentColor": titles, icons, the chosen row and the action button.
    property color aksent: Qt.rgba(152 / 255, 136 / 255, 237 / 255, 1)
    // The accent as text on "Cell", and under white text: a program whose accent reads below
    // 4.5:1 there sets shades of it.
    property color aksentTekst: aksent
    property color aksentFyll: aksent
    // The action button of an alert whose action destroys something; white reads on it at
    // 4.5:1.
    property color oydeleggjande: "#d70015"
    // The text and icon of a row whose action destroys something: red that reads at 4.5:1 on
    // "Cell".
    property color oydeleggjandeTekst: mork ? "#ff7a70" : "#c4001a"
    // "Cell": a row, and the alert's box.
    property color celle: mork ? "#2c2c2e" : "#ffffff"
    // "SelectedCell": a row while it is held.
    property color valdCelle: mork ? "#48484a" : "#e5e5ea"
    // Behind the rows: the sheet and the sub-menu.
    property color bakgrunn: mork ? "#1c1c1e" : "#f2f2f7"
    property color tekst: mork ? "#ffffff" : "#000000"
    property color sekundaerTekst: mork ? "#99ebebf5" : "#ba3c3c43"
    // Over the window behind a dialog.
    property color dimming: Qt.rgba(0, 0, 0, 0.4)
    // Qt 6.4 ships no QML type information for Qt.application.font.
    property string skrift: Qt.application.font.family // qmllint disable type
}
