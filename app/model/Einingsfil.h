// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Skyverdi.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// What one device's file in the sync folder holds: its values with their stamps, and the
// machine and name that wrote it. The file comes from another device, so it is read as outside
// input: a value that does not read (a stamp that would overrun the clock among them) or is
// larger than a value may be is left out, and a stamp far ahead of the reader's clock is noted.
struct Einingsfil {
    // The largest device file read, and the largest value in it.
    static constexpr qint64 maksFil = 1024 * 1024;
    static constexpr qint64 maksVerdi = 256 * 1024;

    QHash<QString, Skyverdi> verdiar;
    QString maskin;
    QString namn;
    friend bool operator==(const Einingsfil &, const Einingsfil &) = default;

    // The file's content; no value when it is not a device file at all (not JSON, cut off while
    // it was written). `merknader` gets a line for each value left out and each stamp later
    // than `grense`.
    static std::optional<Einingsfil> tolk(const QByteArray &innhald, qint64 grense,
                                          QStringList &merknader);
    QByteArray tilJson() const;
};
