import QtQuick
import QtQuick.Templates as T
import Durmo

// A switch as a row: its text on the left, the track on the right, on in the accent colour.
// A tap anywhere on the row, Space or Enter turns it; watch `checked`, which every way of
// turning it changes.
T.Switch {
    id: brytar

    implicitWidth: Math.max(200, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(44, implicitContentHeight + topPadding + bottomPadding)
    padding: 4
    leftPadding: 0
    rightPadding: indicator.width + 12
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    font { family: Stil.skrift; pixelSize: 18; weight: Font.Medium }

    Accessible.name: text
    // Assistive technology turns it with its press or toggle action.
    Accessible.onPressAction: toggle()
    Accessible.onToggleAction: toggle()

    contentItem: Text {
        text: brytar.text
        font: brytar.font
        color: Stil.tekst
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
    }

    indicator: Rectangle {
        x: brytar.width - width - 4
        y: (brytar.height - height) / 2
        implicitWidth: 51
        implicitHeight: 31
        radius: height / 2
        color: brytar.checked ? Stil.aksent : (Stil.mork ? "#39393d" : "#e9e9ea")
        Behavior on color { ColorAnimation { duration: 150 } }
        border { width: brytar.visualFocus ? 2 : 0; color: Fargar.djupare(Stil.aksent) }

        Rectangle {
            x: brytar.checked ? parent.width - width - 2 : 2
            y: 2
            width: parent.height - 4
            height: width
            radius: width / 2
            color: "white"
            border { width: 0.5; color: Qt.rgba(0, 0, 0, 0.08) }
            Behavior on x { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    Keys.onReturnPressed: toggle()
    Keys.onEnterPressed: toggle()
}
