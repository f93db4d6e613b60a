// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

import QtQuick
import QtQuick.Templates as T
import Brakvel

// A sub-menu of an action sheet (a ModalActionsheetMeny): a bar with a back button and the
// menu row's title over the entries' picker, which scrolls when the entries do not fit.
FocusScope {
    id: side

    required property ModalActionsheetMeny meny
    required property Dialogstil stil

    signal tilbake()

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: side.stil.bakgrunn
    }

    Item {
        id: bar
        width: parent.width
        height: 44

        T.AbstractButton {
            id: tilbakeKnapp
            objectName: "tilbakeKnapp"
            x: 8
            width: 44
            height: 44
            text: qsTr("Tilbake")
            hoverEnabled: true
            focusPolicy: Qt.TabFocus

            Accessible.name: text
            Accessible.onPressAction: clicked()
            onClicked: side.tilbake()
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()

            background: Rectangle {
                radius: height / 2
                color: tilbakeKnapp.down || tilbakeKnapp.hovered ? side.stil.valdCelle : "transparent"
                border { width: tilbakeKnapp.visualFocus ? 2 : 0; color: side.stil.aksent }
            }
            contentItem: Item {
                Tintbilete {
                    anchors.centerIn: parent
                    width: 20
                    height: 20
                    kjelde: Qt.resolvedUrl("ikon/round_arrow_back_ios_black_36pt.svg")
                    farge: side.stil.aksent
                }
            }
        }

        Text {
            anchors.centerIn: parent
            width: parent.width - 2 * 60
            horizontalAlignment: Text.AlignHCenter
            text: side.meny.tittel
            elide: Text.ElideRight
            color: side.stil.tekst
            font { family: side.stil.skrift; pixelSize: 18; weight: Font.DemiBold }
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }

    Flickable {
        anchors { top: bar.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
        contentHeight: pickerView.height
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        PickerListe {
            id: pickerView
            objectName: "pickerView"
            width: parent.width
            picker: side.meny.pickerView
            stil: side.stil
            focus: true
        }
    }
}
