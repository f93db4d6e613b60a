// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTemporaryDir>

// Points XDG_CONFIG_HOME, XDG_CACHE_HOME, XDG_DATA_HOME and XDG_RUNTIME_DIR at a fresh
// temporary folder for as long as the object lives, so a test never touches the real home.
class TestMiljo {
public:
    TestMiljo();
    QString konfigMappe() const;
    QString sti(const QString &namn) const;
    // A new empty folder under the config folder, for one test case's store files.
    QString nyMappe();

private:
    QTemporaryDir m_mappe;
    int m_talMapper = 0;
};
