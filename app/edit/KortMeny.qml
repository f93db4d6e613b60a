// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Templates as T
import Durmo

// The context menu of a lesson card: a small preview of the lesson's editor and the editor's
// menu rows under it, beside the card. Clicking the preview (or Enter on it) opens the editor;
// a row runs at once; Esc or a click outside closes it, and the keys go back to the card. A
// screen reader finds a dialog named like the editor's menu button, the preview as one button
// that reads the lesson, and the rows.
T.Dialog {
    id: meny

    // The editor made for the preview; opening hands it over to the page. The opener sets
    // `parent` to the window's overlay.
    required property DetaljSide detalj
    required property Item celle

    signal opne()

    // What had the keys when the menu opened: the card.
    property Item forreFokus: null
    property bool opnar: false

    function opneDetalj() {
        opnar = true
        opne()
    }

    title: qsTr("Fleire val for «%1»").arg(detalj ? detalj.tittel : "")
    onAboutToShow: forreFokus = parent ? parent.Window.activeFocusItem : null
    // Back to the card, unless the editor opened over it or the card has gone.
    onClosed: {
        if (!opnar && forreFokus && forreFokus.visible)
            forreFokus.forceActiveFocus()
    }

    readonly property real skala: 0.55
    readonly property real breidde: 300

    modal: true
    dim: true
    focus: true
    padding: 0
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
    width: breidde
    height: kolonne.implicitHeight
    // Beside the card where there is room, else over it; always inside the window.
    x: {
        const p = celle.mapToItem(parent, 0, 0)
        const hogre = p.x + celle.width + 12
        const plass = hogre + width <= parent.width - 8 ? hogre : p.x
        return Math.max(8, Math.min(plass, parent.width - width - 8))
    }
    y: Math.max(8, Math.min(celle.mapToItem(parent, 0, 0).y, parent.height - height - 8))

    T.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.3) }

    enter: Transition { NumberAnimation { property: "scale"; from: 0.9; to: 1; duration: 150; easing.type: Easing.OutCubic } }
    exit: Transition { NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 120 } }

    contentItem: Column {
        id: kolonne
        spacing: 8

        Rectangle {
            id: forhandsvising
            width: meny.breidde
            height: 240
            radius: 14
            clip: true
            color: Stil.grupperaBakgrunn
            border { width: activeFocus ? 2 : 0; color: Stil.tekst }
            focus: true
            activeFocusOnTab: true

            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Opne %1").arg(meny.detalj ? meny.detalj.tittel : "")
            Accessible.description: {
                const k = meny.detalj ? meny.detalj.kontroller : null
                if (!k)
                    return ""
                const deler = [k.startField.tekst + " - " + k.sluttField.tekst]
                if (k.lerarField !== "")
                    deler.push(qsTr("lærar %1").arg(k.lerarField))
                const rom = k.avdelingField + k.etasjeField + k.romField
                if (rom !== "")
                    deler.push(qsTr("rom %1").arg(rom))
                return deler.join(", ")
            }
            Accessible.onPressAction: meny.opneDetalj()
            Keys.onReturnPressed: meny.opneDetalj()
            Keys.onEnterPressed: meny.opneDetalj()
            Keys.onSpacePressed: meny.opneDetalj()

            // The editor itself, drawn small through a picture of it: the editor stays out of
            // sight, so its fields take no input and are not read as fields until it is opened.
            Item {
                id: halder
                width: (parent.width - 16) / meny.skala
                height: (parent.height - 16) / meny.skala
                visible: false
                Component.onCompleted: {
                    meny.detalj.parent = halder
                    meny.detalj.width = Qt.binding(() => halder.width)
                    meny.detalj.height = Qt.binding(() => halder.height)
                }
            }
            ShaderEffectSource {
                objectName: "forhandsbilete"
                x: 8
                y: 8
                width: parent.width - 16
                height: parent.height - 16
                sourceItem: halder
                smooth: true
            }
            TapHandler {
                onTapped: meny.opneDetalj()
            }
        }

        Rectangle {
            width: meny.breidde
            height: rader.implicitHeight
            radius: 14
            color: Stil.celle
            Column {
                id: rader
                width: parent.width
                // Qt 6.4's qmllint misses the file's ids inside inline components and delegates.
                // qmllint disable unqualified
                Repeater {
                    model: meny.detalj ? meny.detalj.kontroller.menytekstar : []
                    TekstKnapp {
                        required property string modelData
                        required property int index
                        width: rader.width
                        height: 48
                        leftPadding: 16
                        text: modelData
                        font.pixelSize: 18
                        onClicked: {
                            const detalj = meny.detalj.kontroller
                            meny.close()
                            detalj.velMeny(index)
                        }
                    }
                }
                // qmllint enable unqualified
            }
        }
    }
}
