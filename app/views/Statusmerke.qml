// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Durmo

// The small label of a lesson that is not held: "Avlyst" for a cancelled lesson, "Fri" for a
// free period. Nothing shows for a lesson that is held. `tekst` is what it says, for the
// reading of the card or page it sits on.
Rectangle {
    id: merke

    // A lesson's status as stored: "avlyst", "fri", or anything else for a lesson that is held.
    property string status
    readonly property string tekst: status === "avlyst" ? qsTr("Avlyst")
                                  : status === "fri" ? qsTr("Fri") : ""

    visible: tekst !== ""
    implicitWidth: etikett.implicitWidth + 16
    implicitHeight: etikett.implicitHeight + 4
    radius: height / 2
    color: status === "avlyst" ? "#d70015" : "#636366"
    Accessible.ignored: true

    Text {
        id: etikett
        anchors.centerIn: parent
        text: merke.tekst
        font { family: Stil.skrift; pixelSize: 13; weight: Font.Bold }
        color: "white"
    }
}
