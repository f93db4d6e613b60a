// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the files a desktop needs to find the installed program, made by the same code the
// program uses for the user's own copies:
//
//   durmo_skrivebordsfiler teneste PROGRAM MAPPE
//     the background service's bus activation file and autostart entry, naming PROGRAM, in
//     MAPPE/dbus-1/services and MAPPE/autostart (run when installing, once the prefix is known);
//   durmo_skrivebordsfiler ikon MAPPE
//     the nine icon designs in MAPPE/icons/hicolor: the standard one under the application id,
//     the others under the id and their name.

#include "menu/Appikon.h"
#include "menu/Temaikon.h"
#include "model/Appid.h"
#include "shell/skrivebord/Tenestefiler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

namespace {

bool skriv(const QString &sti, const QByteArray &innhald) {
    QFile fil(sti);
    if (!QDir().mkpath(QFileInfo(sti).path()) || !fil.open(QIODevice::WriteOnly) ||
        fil.write(innhald) != innhald.size()) {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(sti), qUtf8Printable(fil.errorString()));
        return false;
    }
    return true;
}

int teneste(const QString &program, const QDir &mappe) {
    const QString namn = Appid::tenestenamn();
    const bool ok = skriv(mappe.filePath(QStringLiteral("dbus-1/services/%1.service").arg(namn)),
                          Tenestefiler::aktivering(program)) &&
                    skriv(mappe.filePath(QStringLiteral("autostart/%1.desktop").arg(namn)),
                          Tenestefiler::autostart(program));
    return ok ? 0 : 1;
}

int ikon(const QDir &mappe) {
    // Temaikon writes into $XDG_DATA_HOME/icons/hicolor.
    qputenv("XDG_DATA_HOME", QFile::encodeName(mappe.absolutePath()));
    for (qsizetype i = 0; i < Appikon::namn.size(); ++i) {
        QFile svg(Appikon::sti(int(i)));
        if (!svg.open(QIODevice::ReadOnly))
            return 1;
        QMap<int, QImage> teikningar;
        for (int storleik : Appikon::storleikar)
            teikningar.insert(storleik, Appikon::teikning(int(i), storleik));
        const QString namn =
            i == 0 ? Appid::ikonnamn() : Appid::ikonnamn() + u'.' + Appikon::namn.at(i);
        if (const auto feil = Temaikon(namn).installer(svg.readAll(), teikningar)) {
            std::fprintf(stderr, "%s\n", qUtf8Printable(*feil));
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    if (a.size() == 4 && a.at(1) == QLatin1String("teneste"))
        return teneste(a.at(2), QDir(a.at(3)));
    if (a.size() == 3 && a.at(1) == QLatin1String("ikon"))
        return ikon(QDir(a.at(2)));
    std::fprintf(stderr, "Bruk: durmo_skrivebordsfiler teneste PROGRAM MAPPE\n"
                         "      durmo_skrivebordsfiler ikon MAPPE\n");
    return 2;
}
