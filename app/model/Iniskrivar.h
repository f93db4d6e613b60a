// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QVariantMap>

// Writes a store's keys and values as the INI text QSettings writes for them, so QSettings
// reads the file back to the same values. The store writes its file itself rather than
// through QSettings, whose lock file costs every write a second trip to the disk.
class Iniskrivar {
public:
    // `verdiar` holds keys as QSettings gives them (no leading, trailing or doubled "/"): keys
    // without "/" go in the [General] section, others in the section named before their
    // first "/".
    static QByteArray tekst(const QVariantMap &verdiar);
    // The key as QSettings keeps it: leading, trailing and doubled "/" dropped.
    static QString normalisertNøkkel(const QString &nøkkel);
};
