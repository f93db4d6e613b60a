// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Durmo

// The window: it opens where it was when it last closed (see Vindaugsplass).
Window {
    id: vindauge
    minimumWidth: 360
    minimumHeight: 480
    title: "Durmo"
    color: Stil.grupperaBakgrunn

    readonly property Vindaugsplass plass: Vindaugsplass {
        // The program registers Tenester when it starts; qmllint cannot know it.
        tenester: Tenester // qmllint disable unqualified
    }

    onWidthChanged: Plattform.breidde = width
    Component.onCompleted: {
        const geometri = plass.startGeometri()
        x = geometri.x
        y = geometri.y
        width = geometri.width
        height = geometri.height
        Plattform.breidde = width
        visibility = plass.startMaksimert() ? Window.Maximized : Window.Windowed
        // The window asks for the keys when it opens (the desktop decides), so that its
        // shortcuts work at once, also where no window manager hands the focus out.
        requestActivate()
    }
    onClosing: plass.lagre(Qt.rect(x, y, width, height), visibility === Window.Maximized)

    App {
        anchors.fill: parent
    }
}
