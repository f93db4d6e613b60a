// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMiljo.h"

#include <QDir>
#include <QFile>

// Builds a private set of XDG folders in a temporary directory and points the process environment
// at them, so code that looks up its folders afterwards, and child processes that inherit the
// environment, land there. Create the object before anything reads those variables.
TestMiljo::TestMiljo() {
    const QString rot = m_mappe.path();
    for (const char *namn : {"config", "cache", "data", "runtime"})
        QDir(rot).mkpath(QString::fromLatin1(namn));
    // The XDG rules require the runtime folder to be accessible to its owner alone (0700).
    QFile::setPermissions(rot + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(rot + QStringLiteral("/config")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(rot + QStringLiteral("/cache")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(rot + QStringLiteral("/data")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(rot + QStringLiteral("/runtime")));
}

QString TestMiljo::konfigMappe() const {
    return m_mappe.path() + QStringLiteral("/config");
}

QString TestMiljo::sti(const QString &namn) const {
    return m_mappe.path() + QLatin1Char('/') + namn;
}

QString TestMiljo::nyMappe() {
    // The counter rises before use, giving tilfelle1, then tilfelle2, so cases sharing one object
    // never share store files.
    const QString mappe = konfigMappe() + QStringLiteral("/tilfelle%1").arg(++m_talMapper);
    QDir().mkpath(mappe);
    return mappe;
}
