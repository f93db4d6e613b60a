// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Durmo

// The root's controls over the pages: the menu button at the top and the launch refresh's
// status line at the bottom. They are made of Qt Quick Templates, which the first frame (the
// launch cover only) does not need: the root loads them behind the cover after it.
Item {
    id: knappar

    required property AppKontroller kontroller
    readonly property alias menyKnapp: menyKnapp

    // The menu button was pressed.
    signal opneMeny()

    IconKnapp {
        id: menyKnapp
        visible: knappar.kontroller.menyKnappSynleg
        opacity: knappar.kontroller.menyKnappAlpha
        Behavior on opacity { NumberAnimation { duration: 150 } }
        x: 8
        y: 4
        icon: "round_menu_black_48pt"
        farge: "transparent"
        tint: Stil.tekst
        onTrykt: knappar.opneMeny()
    }

    // The launch refresh behind the pages: its progress mark, and its status line when the
    // week did not come.
    Hentestatuslinje {
        status: knappar.kontroller.hentestatus
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
        width: Math.min(560, parent.width - 32)
    }
}
