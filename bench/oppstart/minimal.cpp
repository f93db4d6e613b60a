// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardsticks for durmo's start-up: a Qt Quick window with one Text, or, given "veke", a
// plain Qt Quick window that shows a week like durmo's (five days of eight cards, each card two
// rounded rectangles with the lesson's time, room, subject and teacher), sized to the screen as
// durmo's window is, with none of the program behind it. Prints the same line as durmo with
// DURMO_FYRSTE_BILETE set: "fyrste-bilete <wall clock in microseconds>" when the first frame
// has been drawn, then keeps running until it is stopped.
#include "shell/FyrsteBilete.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

namespace {

const char *eiTekst = R"(import QtQuick
Window { width: 1280; height: 800; visible: true
    Text { anchors.centerIn: parent; text: "Durmo" } }
)";

const char *veke = R"(import QtQuick
Window {
    width: Math.min(1280, Screen.desktopAvailableWidth)
    height: Math.min(800, Screen.desktopAvailableHeight)
    visible: true
    readonly property var fag: ["Matematikk", "Norsk", "Engelsk", "Naturfag", "Samfunnsfag",
                                "Kroppsøving", "Kjemi", "Geografi"]
    Row {
        anchors { fill: parent; margins: 8 }
        spacing: 8
        Repeater {
            model: 5
            Column {
                id: dag
                required property int index
                width: (parent.width - 32) / 5
                spacing: 10
                Text { text: "Dag " + (dag.index + 1); font { pixelSize: 30; bold: true } }
                Repeater {
                    model: 8
                    Rectangle {
                        id: kort
                        required property int index
                        width: dag.width
                        height: 100
                        radius: 12
                        color: Qt.hsla(((kort.index + dag.index) % 8) / 8, 0.4, 0.7, 1)
                        Rectangle {
                            anchors { fill: parent; margins: 6 }
                            radius: 9
                            color: Qt.lighter(kort.color, 1.1)
                            Text {
                                x: 12; y: 5; font.pixelSize: 15
                                text: (8 + kort.index) + ":15 - " + (9 + kort.index) + ":00"
                            }
                            Text {
                                anchors { right: parent.right; rightMargin: 12 }
                                y: 5; font.pixelSize: 15
                                text: "R" + dag.index + kort.index
                            }
                            Text {
                                x: 12; y: 26; font { pixelSize: 26; bold: true }
                                text: fag[(kort.index + dag.index) % 8]
                            }
                            Text {
                                anchors { bottom: parent.bottom; bottomMargin: 4 }
                                x: 12; font.pixelSize: 14
                                text: "L" + kort.index
                            }
                        }
                    }
                }
            }
        }
    }
}
)";

} // namespace

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine motor;
    meldFyrsteBilete(motor);
    const bool visVeke = argc > 1 && qstrcmp(argv[1], "veke") == 0;
    motor.loadData(visVeke ? veke : eiTekst);
    return app.exec();
}
