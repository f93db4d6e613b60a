// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Durmo

// A weekday page: its cards, one row per start time, in a list that scrolls over all rows.
Item {
    id: side

    required property TimeplanController kontroller
    readonly property string tittel: kontroller.tittel
    readonly property string restaurasjonsId: kontroller.dag
    readonly property bool erDagsside: true

    // The screens the page opens are the root's to make (the page does not know the editor's
    // folder): a card opened, a card's context menu, the weekday chooser from the title.
    signal opneFag(fagKort kort)
    signal opneKortmeny(fagKort kort, Item celle)
    signal velDag()

    // Today's page has a faint wash of the accent colour and a line along its top.
    Rectangle {
        anchors.fill: parent
        color: side.kontroller.merke.erIdag ? Qt.tint(Stil.grupperaBakgrunn, Qt.rgba(Stil.aksent.r, Stil.aksent.g, Stil.aksent.b, 0.08))
                                            : Stil.grupperaBakgrunn
        Rectangle {
            visible: side.kontroller.merke.erIdag
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 3
            color: Stil.aksent
        }
    }

    // The large title opens the weekday chooser with this day marked.
    function tittelTrykt() {
        side.velDag()
    }

    Connections {
        target: side.kontroller
        function onVisFeil(tittel, melding) {
            (Plattform.presentasjonar as Presentasjonar).varsel(tittel, melding, [{ "tekst": qsTr("Ok"), "stil": "vanleg" }])
        }
    }

    // Brings a card that got the keyboard focus into view, with room for its focus ring.
    function visKort(kort: Item) {
        const topp = kort.mapToItem(liste.contentItem, 0, 0).y - 8
        const botn = topp + kort.height + 16
        if (topp < liste.contentY)
            rullefelt.flytt(topp)
        else if (botn > liste.contentY + liste.height)
            rullefelt.flytt(botn - liste.height)
    }

    ListView {
        id: liste
        objectName: "liste"
        // The cards' width; the margins leave room for a card's focus ring.
        readonly property real breidde: width - leftMargin - rightMargin
        // Whether the last row reaches below the bottom edge.
        readonly property bool fleireNedanfor: originY + contentHeight - contentY > height + 1
        anchors { fill: parent; leftMargin: 8; rightMargin: 8 }
        leftMargin: 4
        rightMargin: 4
        topMargin: 8
        clip: true
        spacing: 10
        bottomMargin: 50
        // Every row is made, so Tab reaches every card of a long day (a day has few rows).
        cacheBuffer: 10000
        model: side.kontroller.rader
        boundsBehavior: Flickable.StopAtBounds
        // One row per start time: its cards side by side, or stacked when side by side they
        // would be too narrow to read.
        // Qt 6.4's qmllint misses the file's ids inside inline components and delegates.
        // qmllint disable unqualified
        delegate: Grid {
            id: rad
            required property var kort
            required property int gruppeStorleik
            readonly property bool stabla: side.kontroller.rader.stabla(liste.breidde, kort.length)
            readonly property int kortbreidde: stabla ? liste.breidde
                                                      : side.kontroller.rader.kortbreidde(liste.breidde, gruppeStorleik)
            width: liste.breidde
            columns: stabla ? 1 : kort.length
            rowSpacing: 8
            columnSpacing: kort.length > 1 && !stabla ? (liste.breidde - kort.length * kortbreidde) / (kort.length - 1) : 0
            Repeater {
                model: rad.kort
                FagCelle {
                    required property fagKort modelData
                    kort: modelData
                    modell: side.kontroller.rader
                    width: rad.kortbreidde
                    height: 100
                    markert: side.kontroller.merke.markerte.includes(kort.indeks)
                    markertNo: side.kontroller.merke.markerteErNo
                    ferdig: side.kontroller.merke.ferdige.includes(kort.indeks)
                    onOpna: side.opneFag(kort)
                    onKontekstmeny: side.opneKortmeny(kort, this)
                    onActiveFocusChanged: if (activeFocus) side.visKort(this)
                }
            }
        }
        // qmllint enable unqualified
    }

    Rullefelt {
        id: rullefelt
        flate: liste
        Accessible.name: side.tittel
    }

    // While more lessons lie below the bottom edge the list fades out there and a down arrow
    // shows; it scrolls on by most of a screen.
    Rectangle {
        id: fleireNedanfor
        objectName: "fleireNedanfor"
        visible: liste.fleireNedanfor
        anchors { left: liste.left; right: liste.right; bottom: liste.bottom }
        height: 48
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: Stil.grupperaBakgrunn }
        }
        Rectangle {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
            width: 32
            height: 32
            radius: 16
            color: Stil.aksent
            Ikon {
                anchors.centerIn: parent
                width: 18
                height: 18
                rotation: 90
                namn: "round_arrow_forward_ios_black_36pt"
                farge: "white"
            }
        }
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Fleire timar nedanfor")
        Accessible.onPressAction: rullefelt.blaSide(1)
        TapHandler { onTapped: rullefelt.blaSide(1) }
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

    // After a delete: what went, with "Angre" while it can be undone (a few seconds). Keys
    // left on "Angre" as the note goes go to the day's first card, else its title.
    Kunngjering {
        id: angreMelding
        objectName: "angreMelding"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
        tekst: side.kontroller.fjernaFag !== "" ? qsTr("«%1» er fjerna").arg(side.kontroller.fjernaFag) : ""
        knapptekst: qsTr("Angre")
        onKnappTrykt: side.kontroller.angreFjerning()
        // Once the rows that "Angre" brings back are made. (Qt 6.4's qmllint takes
        // Qt.callLater for a property; it is a method.)
        onFokusMista: Qt.callLater(() => { // qmllint disable type
            const neste = Fokusminne.tabrekkje(liste).find((i) => i !== liste)
                          ?? Fokusminne.tabrekkje(side)[0]
            if (neste)
                neste.forceActiveFocus(Qt.TabFocusReason)
        })
    }
}
