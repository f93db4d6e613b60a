// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

import QtQuick
import QtQuick.Templates as T
import Brakvel

// The rows of an action sheet (a ModalActionsheet) and the sheet's cancel button. The list's
// view is the rows and 20 points more, the rows starting 8 points down; it neither scrolls
// nor draws separators. The keyboard's focus is on one row or the cancel button at a time,
// where the list says (`markert`): Up and Down move it, Tab too, and Enter, Return or Space
// runs the one that has it.
FocusScope {
    id: side

    required property ModalActionsheet liste
    required property Dialogstil stil

    signal avbryt()

    // Gives the keys to the row or button the list has the focus on.
    function fokuser() {
        tableView.forceLayout()
        const plass = side.liste.markert
        const item = (plass < tableView.count ? tableView.itemAtIndex(plass) : avbrytKnapp) as Item
        if (item && !item.activeFocus)
            item.forceActiveFocus(Qt.TabFocusReason)
    }

    onActiveFocusChanged: {
        if (activeFocus)
            fokuser()
    }
    Connections {
        // Qt 6.4 ships no QML type information for QAbstractListModel, this type's base.
        target: side.liste // qmllint disable type
        function onMarkertChanged() {
            if (side.activeFocus)
                side.fokuser()
        }
    }

    Keys.onPressed: (hending) => {
        if (hending.key === Qt.Key_Up || hending.key === Qt.Key_Down) {
            side.liste.flyttMarkering(hending.key === Qt.Key_Up ? -1 : 1)
            hending.accepted = true
        }
    }

    Item {
        id: listeView
        objectName: "listeView"
        width: parent.width
        height: side.liste.hogd

        ListView {
            id: tableView
            objectName: "tableView"
            y: 8
            width: parent.width
            height: parent.height - 8
            interactive: false
            model: side.liste
            // Qt 6.4's qmllint misses the file's ids inside inline components and delegates.
            // qmllint disable unqualified
            delegate: ActionCelle {
                width: ListView.view.width
                height: side.liste.cellehogd
                stil: side.stil
                onClicked: side.liste.velRad(index)
                onActiveFocusChanged: {
                    if (activeFocus)
                        side.liste.settMarkert(index)
                }
            }
            // qmllint enable unqualified
        }
    }

    // Closing without a choice, for those who neither tap outside the sheet nor press Esc.
    T.AbstractButton {
        id: avbrytKnapp
        objectName: "avbrytKnapp"
        anchors.top: listeView.bottom
        width: parent.width
        height: side.liste.cellehogd
        text: qsTr("Avbryt")
        hoverEnabled: true
        focusPolicy: Qt.TabFocus

        Accessible.name: text
        Accessible.onPressAction: clicked()
        onClicked: side.avbryt()
        onActiveFocusChanged: {
            if (activeFocus)
                side.liste.settMarkert(tableView.count)
        }
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()

        background: Rectangle {
            x: 12
            y: 3
            width: avbrytKnapp.width - 24
            height: avbrytKnapp.height - 6
            radius: 12
            color: avbrytKnapp.down ? side.stil.valdCelle : side.stil.celle
            Rectangle {
                objectName: "fokusring"
                anchors { fill: parent; margins: -3 }
                radius: parent.radius + 3
                color: "transparent"
                border { width: 2; color: side.stil.aksent }
                visible: avbrytKnapp.activeFocus
            }
        }
        contentItem: Text {
            text: avbrytKnapp.text
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: side.stil.tekst
            font { family: side.stil.skrift; pixelSize: 18; weight: Font.DemiBold }
        }
    }
}
