// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick for durmo's start-up: a Qt Quick window with one Text. Prints the same line
// as durmo with DURMO_FYRSTE_BILETE set: "fyrste-bilete <wall clock in microseconds>" when the
// first frame has been drawn, then keeps running until it is stopped.
#include "shell/FyrsteBilete.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine motor;
    meldFyrsteBilete(motor);
    motor.loadData("import QtQuick\n"
                   "Window { width: 1280; height: 800; visible: true\n"
                   "    Text { anchors.centerIn: parent; text: \"Durmo\" } }\n");
    return app.exec();
}
