import QtQuick
import QtQuick.Controls
import Durmo

// A weekday page: its cards, one row per start time, in a list that scrolls over all rows.
Item {
    id: side

    required property TimeplanController kontroller
    readonly property string tittel: kontroller.tittel
    readonly property string restaurasjonsId: kontroller.dag
    readonly property bool erDagsside: true

    Rectangle {
        anchors.fill: parent
        color: Stil.grupperaBakgrunn
    }

    // The user chose another day in the weekday chooser; the root's pager shows it.
    signal visSide(int side)

    // The large title opens the weekday chooser with this day marked.
    function tittelTrykt() {
        dagval.createObject(side)
    }

    Component {
        id: dagval
        Dagval {
            kontroller: DagvalPopover {
                dag: side.kontroller.dag
                onValt: (indeks) => side.visSide(indeks)
            }
        }
    }

    Component {
        id: nyttFagVising
        NyttFag {
            kontroller: NyttFagController {}
        }
    }

    // The new-lesson form hands its lesson to this page.
    Connections {
        target: side.kontroller
        function onOpneNyttFag() {
            const vising = nyttFagVising.createObject(null)
            const skjema = vising.kontroller
            skjema.nyttFag.connect(side.kontroller.leggTilFag)
            skjema.lukk.connect(() => Plattform.presentasjonar.lukk(vising, true, () => vising.destroy()))
            Plattform.presentasjonar.presenter(vising, "skjemaark", false, true)
            vising.forceActiveFocus()
        }
    }

    ListView {
        id: liste
        anchors { fill: parent; leftMargin: 12; rightMargin: 12; topMargin: 4 }
        clip: true
        spacing: 10
        bottomMargin: 50
        model: side.kontroller.rader
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { Accessible.name: side.tittel }
        delegate: Row {
            id: rad
            required property var kort
            required property int gruppeStorleik
            readonly property int kortbreidde: side.kontroller.rader.kortbreidde(liste.width, gruppeStorleik)
            width: liste.width
            spacing: kort.length > 1 ? (liste.width - kort.length * kortbreidde) / (kort.length - 1) : 0
            Repeater {
                model: rad.kort
                FagCelle {
                    required property fagKort modelData
                    kort: modelData
                    modell: side.kontroller.rader
                    width: rad.kortbreidde
                    height: 100
                }
            }
        }
    }

    Text {
        objectName: "tomDag"
        anchors.centerIn: parent
        width: parent.width - 48
        visible: side.kontroller.erTom
        text: qsTr("Ingen timar denne dagen.")
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font { family: Stil.skrift; pixelSize: 20; weight: Font.Medium }
        color: Stil.sekundaerTekst
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    // The thin line between days when they stand side by side.
    Rectangle {
        visible: side.kontroller.skalTeikneStrek
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: 0.5
        color: Stil.skiljelinje
        opacity: Plattform.regular ? 1 : 0
    }
}
