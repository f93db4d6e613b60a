import QtQuick
import Durmo

// An alert: a title, a message and a row of buttons. Each button is
// { tekst, stil: "vanleg" | "avbryt" | "oydeleggjande", handling: function }.
// The alert closes itself before a button's handling runs. The last button has the focus,
// so Enter presses it; Esc presses the "avbryt" button and does nothing without one.
FocusScope {
    id: varsel

    property string tittel
    property string melding
    property var knappar: []

    signal lukkMeg()

    implicitHeight: kolonne.implicitHeight + 44

    Keys.onEscapePressed: {
        for (const k of knappar) {
            if (k.stil === "avbryt") {
                trykk(k)
                return
            }
        }
    }

    function trykk(knapp) {
        lukkMeg()
        if (knapp.handling)
            knapp.handling()
    }

    Rectangle {
        anchors.fill: parent
        color: Stil.celle
    }

    Column {
        id: kolonne
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
        spacing: 8
        Text {
            width: parent.width
            text: varsel.tittel
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font { family: Stil.skrift; pixelSize: 20; weight: Font.Bold }
            color: Stil.tekst
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            width: parent.width
            text: varsel.melding
            visible: text.length > 0
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font { family: Stil.skrift; pixelSize: 16 }
            color: Stil.tekst
        }
        Item { width: 1; height: 4 }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            Repeater {
                model: varsel.knappar
                RundKnapp {
                    required property var modelData
                    required property int index
                    implicitWidth: Math.max(96, implicitContentWidth + leftPadding + rightPadding)
                    implicitHeight: 40
                    topPadding: 6
                    bottomPadding: 6
                    leftPadding: 16
                    rightPadding: 16
                    focus: index === varsel.knappar.length - 1
                    text: modelData.tekst
                    font.pixelSize: 17
                    farge: modelData.stil === "oydeleggjande" ? "#ff3b30"
                           : modelData.stil === "avbryt" ? Stil.grupperaBakgrunn : Stil.aksent
                    tekstFarge: modelData.stil === "avbryt" ? Stil.tekst : "white"
                    onClicked: varsel.trykk(modelData)
                }
            }
        }
    }
}
