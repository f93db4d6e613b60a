// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

pragma Singleton
import QtQuick

// What screens need to know about the window they live in: the width class and the
// on-screen keyboard. The main window keeps `breidde` up to date.
QtObject {
    property real breidde: 0
    // Regular from 800 logical pixels, compact below.
    readonly property bool regular: breidde >= 800
    // Qt 6.4 ships no QML type information for Qt.inputMethod.
    readonly property rect tastatur: Qt.inputMethod.keyboardRectangle // qmllint disable type
    readonly property bool tastaturSynleg: Qt.inputMethod.visible // qmllint disable type
    // Where modal screens are presented (a Presentasjonar); the root screen sets it. Typed
    // as Item: the layer itself reads this singleton, and a typed property would make the
    // two files depend on each other.
    property Item presentasjonar
}
