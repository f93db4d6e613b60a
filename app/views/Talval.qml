// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Templates as T
import Durmo

// A number chosen with − and + on either side of it, with the Up and Down keys, Page Up and
// Page Down, or the wheel. textFromValue shows a value in words (a month's name); numbers are
// shown without grouping, so a year reads 2026.
T.SpinBox {
    id: val

    // Digits shown at least, with leading zeros (2 for hours and minutes).
    property int siffer: 1

    implicitWidth: Math.max(120, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: 44
    leftPadding: 40
    rightPadding: 40
    editable: false
    wheelEnabled: true
    focusPolicy: Qt.StrongFocus
    font { family: Stil.skrift; pixelSize: 18; weight: Font.DemiBold }
    textFromValue: (verdi) => String(verdi).padStart(siffer, "0")

    Accessible.description: displayText
    // Qt's own increase and decrease actions set the value without valueModified, so the
    // setting behind it would never hear of the change; these step it as the keys do.
    Accessible.onIncreaseAction: taSteg(true)
    Accessible.onDecreaseAction: taSteg(false)

    function taSteg(opp) {
        const forre = value
        if (opp)
            increase()
        else
            decrease()
        if (value !== forre)
            valueModified()
    }

    Keys.onPressed: (hending) => {
        if (hending.key === Qt.Key_PageUp || hending.key === Qt.Key_PageDown) {
            const steg = Math.max(1, Math.round((to - from) / 10))
            value = Math.max(from, Math.min(to, value + (hending.key === Qt.Key_PageUp ? steg : -steg)))
            valueModified()
            hending.accepted = true
        }
    }

    contentItem: Text {
        text: val.displayText
        font: val.font
        color: Stil.tekst
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }

    // Qt 6.4's qmllint misses the file's ids inside inline components and delegates.
    // qmllint disable unqualified
    component Steg: Rectangle {
        property bool opp
        property bool trykt
        property bool mogleg
        property string teikn
        x: opp ? val.width - width : 0
        width: 40
        height: val.height
        radius: 10
        color: trykt ? Qt.rgba(Stil.aksent.r, Stil.aksent.g, Stil.aksent.b, 0.25) : "transparent"
        opacity: mogleg ? 1 : 0.35
        Text {
            anchors.centerIn: parent
            text: parent.teikn
            font { family: Stil.skrift; pixelSize: 24; weight: Font.Bold }
            color: Stil.aksentTekst
        }
    }
    // qmllint enable unqualified

    down.indicator: Steg { trykt: val.down.pressed; mogleg: val.wrap || val.value > val.from; teikn: "−" }
    up.indicator: Steg { opp: true; trykt: val.up.pressed; mogleg: val.wrap || val.value < val.to; teikn: "+" }

    background: Rectangle {
        radius: 12
        color: Stil.mork ? Qt.rgba(0.46, 0.46, 0.5, 0.24) : Qt.rgba(0.46, 0.46, 0.5, 0.12)
        border { width: val.visualFocus ? 2 : 0; color: Stil.aksent }
    }
}
