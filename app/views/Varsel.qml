import QtQuick

// An alert: a title, a message and a row of buttons. Each button is
// { tekst, stil: "vanleg" | "avbryt" | "oydeleggjande", handling: function }.
// The alert closes itself before a button's handling runs.
Rectangle {
    id: varsel

    property string tittel
    property string melding
    property var knappar: []

    signal lukkMeg()

    implicitHeight: kolonne.implicitHeight + 44
    color: Stil.celle
    focus: true

    Keys.onEscapePressed: {
        for (const k of knappar) {
            if (k.stil === "avbryt") {
                trykk(k)
                return
            }
        }
    }
    Keys.onReturnPressed: {
        if (knappar.length > 0)
            trykk(knappar[knappar.length - 1])
    }

    function trykk(knapp) {
        lukkMeg()
        if (knapp.handling)
            knapp.handling()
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
                Rectangle {
                    required property var modelData
                    width: Math.max(96, etikett.implicitWidth + 32)
                    height: 40
                    radius: 12
                    color: trykkFelt.pressed ? Qt.darker(farge, 1.2) : farge
                    readonly property color farge: modelData.stil === "oydeleggjande" ? "#ff3b30"
                                                   : modelData.stil === "avbryt" ? Stil.grupperaBakgrunn : Stil.aksent
                    Text {
                        id: etikett
                        anchors.centerIn: parent
                        text: parent.modelData.tekst
                        font { family: Stil.skrift; pixelSize: 17; weight: Font.DemiBold }
                        color: parent.modelData.stil === "avbryt" ? Stil.tekst : "white"
                    }
                    MouseArea {
                        id: trykkFelt
                        anchors.fill: parent
                        onClicked: varsel.trykk(parent.modelData)
                    }
                }
            }
        }
    }
}
