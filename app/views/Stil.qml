// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma Singleton
import QtQuick
import Durmo

// The look shared by every screen: the accent colour, the named colours, fonts and the
// light or dark palette of the system.
QtObject {
    id: stil

    readonly property SystemPalette palett: SystemPalette { colorGroup: SystemPalette.Active }
    readonly property bool mork: palett.window.hslLightness < 0.5

    readonly property color aksent: Qt.rgba(0.59607846, 0.53333336, 0.92941177, 1.0)
    // The accent's hue for text on the page, and under white text, shaded just enough for
    // 4.5:1 (the accent itself reads at 3:1 on white).
    readonly property color aksentTekst: Fargar.lesbar(aksent, grupperaBakgrunn)
    readonly property color aksentFyll: Fargar.lesbar(aksent, "white")
    // The named colour "Cell": bars and cards' surroundings.
    readonly property color celle: mork ? "#1c1c1e" : "#ffffff"
    readonly property color grupperaBakgrunn: mork ? "#000000" : "#f2f2f7"
    readonly property color skiljelinje: mork ? "#38383a" : "#c6c6c8"
    readonly property color tekst: mork ? "#ffffff" : "#000000"
    // Secondary text reads at 4.5:1 on the page and on cards in both styles.
    readonly property color sekundaerTekst: mork ? "#99ebebf5" : "#ba3c3c43"
    readonly property color tertiaerTekst: mork ? "#4debebf5" : "#4d3c3c43"
    readonly property color plasshaldar: mork ? "#4debebf5" : "#4d3c3c43"

    readonly property string skrift: "Dosis"
}
