// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Where the program finds its own files, always relative to the program itself: beside it in
// the build folder (lydar/, velkommen/, ../qml), and under the install prefix once installed
// (share/durmo/..., lib/durmo/qml). The build folder's place is never looked up.
class Programfiler {
public:
    // The data folder `namn` ("lydar", "velkommen").
    static QString datamappe(const QString &namn);
    // The folder that holds the QML modules of Arkvend and Brakvel.
    static QString qmlMappe();

private:
    static QString førsteSomFinst(const QString &iByggjemappa, const QString &installert);
};
