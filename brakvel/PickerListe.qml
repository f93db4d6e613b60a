// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

import QtQuick
import Brakvel

// The look of a PickerView: its rows, 50 high, with 4 points above and below them. Up and
// Down move the keyboard's focus over the rows where the picker says (`markert`), Tab too;
// Enter, Return or Space chooses the row that has it.
FocusScope {
    id: liste

    required property PickerView picker
    property Dialogstil stil: Dialogstil {}

    implicitWidth: 320
    height: picker.hogd

    Keys.onPressed: (hending) => {
        if (hending.key === Qt.Key_Up || hending.key === Qt.Key_Down) {
            liste.picker.flyttMarkering(hending.key === Qt.Key_Up ? -1 : 1)
            hending.accepted = true
        }
    }

    ListView {
        id: tableView
        objectName: "tableView"
        y: 4
        width: parent.width
        height: count * liste.picker.radhogd
        interactive: false
        model: liste.picker
        // Qt 6.4's qmllint misses the file's ids inside inline components and delegates.
        // qmllint disable unqualified
        delegate: PickerCelle {
            width: ListView.view.width
            height: liste.picker.radhogd
            stil: liste.stil
            onClicked: liste.picker.velg(index)
            onActiveFocusChanged: {
                if (activeFocus)
                    liste.picker.settMarkert(index)
            }
        }
        // qmllint enable unqualified
    }

    Connections {
        // Qt 6.4 ships no QML type information for QAbstractListModel, this type's base.
        target: liste.picker // qmllint disable type
        function onMarkertChanged() {
            const celle = tableView.itemAtIndex(liste.picker.markert)
            if (celle && liste.activeFocus && !celle.activeFocus)
                celle.forceActiveFocus(Qt.TabFocusReason)
        }
        function onTikk() {
            const celle = tableView.itemAtIndex(liste.picker.valdCelle) as PickerCelle
            if (celle)
                celle.puls()
        }
    }
}
