// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Durmo

// A time field: what the user types goes through the time filter, which shapes it into
// "HH:mm" as it is typed.
IconifisertTextField {
    id: felt

    required property TextFelt tilstand
    // The form or editor the field belongs to; its tidInputEndra runs the filter.
    required property QtObject kontroller

    inputMethodHints: Qt.ImhPreferNumbers | Qt.ImhNoPredictiveText
    text: tilstand.tekst
    onTextEdited: {
        tilstand.tekst = text
        // The form and the editor each have tidInputEndra; the field serves both.
        kontroller.tidInputEndra(tilstand) // qmllint disable type
        if (text !== tilstand.tekst)
            text = tilstand.tekst
    }
}
