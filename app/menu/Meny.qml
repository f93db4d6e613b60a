// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Dialogs
import Durmo

// The menu, shown as a form sheet: a bar with the title and "lukk", and the entries as rounded
// rows. Its behaviour is MenyController; this view shows what the controller asks for: the
// list choosers, the file and folder dialogs, the alerts, the action sheet of the sync folder,
// the linking screen and the watch screen. Esc closes it; Tab walks
// the rows' buttons.
FocusScope {
    id: meny

    required property MenyController kontroller
    // Where the list of pending reminders reads them; set by whoever makes the menu.
    property Varslingssenter varslingssenter
    readonly property string tittel: kontroller.tittel

    implicitHeight: bar.height + liste.contentHeight + 40

    Keys.onEscapePressed: kontroller.avbryt()

    Rectangle {
        anchors.fill: parent
        color: Stil.grupperaBakgrunn
    }

    Rectangle {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 56
        color: Stil.grupperaBakgrunn
        z: 1

        Text {
            anchors.centerIn: parent
            text: meny.tittel
            font { family: Stil.skrift; pixelSize: 24; weight: Font.Bold }
            color: Stil.tekst
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        TekstKnapp {
            objectName: "lukk"
            anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
            text: qsTr("lukk")
            font.weight: Font.DemiBold
            onClicked: meny.kontroller.avbryt()
        }
    }

    ListView {
        id: liste
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        anchors { leftMargin: 16; rightMargin: 16; topMargin: 8 }
        clip: true
        spacing: 10
        focus: true
        keyNavigationEnabled: false
        boundsBehavior: Flickable.StopAtBounds
        // Every row is made, so Tab reaches the last one in a short window too.
        cacheBuffer: 10000
        // Qt 6.4's qmllint knows no lists of C++ objects.
        model: meny.kontroller.celler // qmllint disable type
        delegate: MenyCelle {
            required property var modelData
            required property int index
            width: ListView.view.width
            celledata: modelData
            onFokusert: ListView.view.positionViewAtIndex(index, ListView.Contain)
        }
        footer: Item { height: 20 }
    }

    Rullefelt {
        flate: liste
        Accessible.name: meny.tittel
    }

    // After an export: which file it went to, for a few seconds.
    Kunngjering {
        objectName: "eksportMelding"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
        z: 2
        tekst: meny.kontroller.eksportMelding
    }

    // A list chooser over the window with `namn`, the row `valt` marked; `vald` gets the choice
    // once the chooser has gone.
    function visVal(tittel, namn, bilete, valt, vald) {
        const val = valKomponent.createObject(meny, { "tittel": tittel, "namn": namn,
                                                     "bilete": bilete, "valt": valt }) as Dagval
        val.kontroller.valt.connect(vald)
    }

    Component {
        id: valKomponent
        Dagval {
            id: valvising
            property string tittel
            property var namn
            property var bilete
            property int valt
            kontroller: DagvalPopover {
                tittel: valvising.tittel
                dagar: valvising.namn
                bilder: valvising.bilete
                dagIdx: valvising.valt
                kjoyrActionEtterDismiss: true
            }
        }
    }

    FileDialog {
        id: lagreDialog
        title: qsTr("Eksporter timeplanen")
        fileMode: FileDialog.SaveFile
        // Qt 6.4's own dialog names its button "Open" in every mode.
        acceptLabel: qsTr("Lagre")
        defaultSuffix: "json"
        nameFilters: [qsTr("Timeplanfiler (*.json)"), qsTr("Alle filer (*)")]
        onAccepted: meny.kontroller.eksporterTil(selectedFile)
    }

    FileDialog {
        id: opneDialog
        title: qsTr("Importer ein timeplan")
        fileMode: FileDialog.OpenFile
        acceptLabel: qsTr("Importer")
        nameFilters: [qsTr("Timeplanfiler (*.json *.txt)"), qsTr("Alle filer (*)")]
        onAccepted: meny.kontroller.importerFra(selectedFile)
    }

    FolderDialog {
        id: mappeDialog
        title: qsTr("Vel synkroniseringsmappe")
        acceptLabel: qsTr("Vel mappe")
        onAccepted: meny.kontroller.skyMappeValt(selectedFolder)
    }

    Component {
        id: koplingVising
        UntisKoplingSide {}
    }

    Component {
        id: klokkeVising
        KlokkeSide {}
    }

    // Qt 6.4's qmllint misses the file's ids inside a Component.
    Component {
        id: paaminningarVising
        PaaminningarSide {
            kontroller: PaaminningarController { varslingssenter: meny.varslingssenter } // qmllint disable unqualified
        }
    }

    Connections {
        target: meny.kontroller
        function onVisSpraakval(namn, valt) {
            meny.visVal(qsTr("Vel nytt språk"), namn, [], valt, (i) => meny.kontroller.spraakValt(i))
        }
        function onVisIkonval() {
            const ikon = meny.kontroller.appikon
            meny.visVal(qsTr("Vel nytt appikon"), ikon.etikettar, ikon.bilete, ikon.valdIndeks,
                        (i) => meny.kontroller.ikonValt(i))
        }
        function onVisKlasseval(namn, valt) {
            meny.visVal(qsTr("Endre klasse"), namn, [], valt, (i) => meny.kontroller.klasseValt(i))
        }
        function onVisEksport() {
            // The menu is made without a window; the dialog needs the one it shows in.
            lagreDialog.parentWindow = meny.Window.window
            lagreDialog.currentFolder = meny.kontroller.dialogmappe()
            lagreDialog.selectedFile = meny.kontroller.eksportforslag()
            lagreDialog.open()
        }
        function onVisKopling(kopling) {
            (koplingVising.createObject(null, { "kontroller": kopling }) as UntisKoplingSide)
                .vis(Plattform.presentasjonar as Presentasjonar)
        }
        function onOpnePaaminningar() {
            (paaminningarVising.createObject(null) as PaaminningarSide)
                .vis(Plattform.presentasjonar as Presentasjonar)
        }
        function onVisKlokke(klokke) {
            (klokkeVising.createObject(null, { "kontroller": klokke }) as KlokkeSide)
                .vis(Plattform.presentasjonar as Presentasjonar)
        }
        function onVisMappeval(mappe) {
            mappeDialog.parentWindow = meny.Window.window
            mappeDialog.currentFolder = mappe
            mappeDialog.open()
        }
        function onVisSkyval(ark) {
            (Plattform.presentasjonar as Presentasjonar).actionsheet(ark)
        }
        function onVisLasting(lasting) {
            (Plattform.presentasjonar as Presentasjonar).lasting(lasting, false)
        }
        function onVisImport() {
            opneDialog.parentWindow = meny.Window.window
            opneDialog.currentFolder = meny.kontroller.dialogmappe()
            opneDialog.open()
        }
        function onVisReset() {
            (Plattform.presentasjonar as Presentasjonar).varsel(qsTr("Er du sikker"),
                qsTr("Er du sikker på at du vil slette timeplanen din for godt?"),
                [{ "tekst": qsTr("Ja"), "stil": "oydeleggjande", "handling": () => meny.kontroller.tomVeka() },
                 { "tekst": qsTr("avbryt"), "stil": "avbryt" }])
        }
        function onVisFeil(tittel, melding) {
            (Plattform.presentasjonar as Presentasjonar).varsel(tittel, melding, [{ "tekst": qsTr("Ok"), "stil": "vanleg" }])
        }
        function onVisMerknad(tittel, melding) {
            (Plattform.presentasjonar as Presentasjonar).varsel(tittel, melding,
                [{ "tekst": qsTr("Ok"), "stil": "vanleg", "handling": () => meny.kontroller.avbryt() }])
        }
    }
}
