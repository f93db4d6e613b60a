// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Oppdatertfil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

// Compares the file with the wanted bytes first, so a correct file keeps its modification time;
// otherwise makes the folder and replaces the file whole.
std::optional<QString> Oppdatertfil::skriv(const QString &sti, const QByteArray &innhald) {
    const QFileInfo info(sti);
    if (info.exists() && !info.isFile())
        return QStringLiteral("%1 er ikkje ei vanleg fil.").arg(sti);
    if (QFile gammal(sti); gammal.open(QIODevice::ReadOnly) && gammal.readAll() == innhald)
        return std::nullopt;
    if (!QDir().mkpath(info.absolutePath()))
        return QStringLiteral("Kunne ikkje lage mappa %1.").arg(info.absolutePath());
    // The new bytes go to a temporary file that commit() renames into place, so a failed write
    // leaves the old content.
    QSaveFile fil(sti);
    if (!fil.open(QIODevice::WriteOnly) || fil.write(innhald) != innhald.size() || !fil.commit())
        return QStringLiteral("Kunne ikkje skrive %1: %2").arg(sti, fil.errorString());
    return std::nullopt;
}
