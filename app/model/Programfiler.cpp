// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Programfiler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// Prefers the folder beside the running program and falls back to the installed path, which is
// returned unchecked: from /usr/bin, "lydar" becomes /usr/share/durmo/lydar when /usr/bin/lydar is
// no folder.
QString Programfiler::førsteSomFinst(const QString &iByggjemappa, const QString &installert) {
    const QDir program(QCoreApplication::applicationDirPath());
    const QString bygd = program.filePath(iByggjemappa);
    return QDir::cleanPath(QFileInfo(bygd).isDir() ? bygd : program.filePath(installert));
}

QString Programfiler::datamappe(const QString &namn) {
    return førsteSomFinst(namn, QStringLiteral("../share/durmo/") + namn);
}

QString Programfiler::qmlMappe() {
    return førsteSomFinst(QStringLiteral("../qml"), QStringLiteral("../lib/durmo/qml"));
}
