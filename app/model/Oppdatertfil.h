// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Keeps a small file of the program's own (an activation file, an autostart entry, a search
// plugin's registration) at the content it should have: written atomically, with its folder,
// when it is missing or holds something else, and left alone when it is right. Something that
// is not a regular file at its path (a folder, a device) is never replaced.
class Oppdatertfil {
public:
    // The error text when the file could not be written.
    static std::optional<QString> skriv(const QString &sti, const QByteArray &innhald);
};
