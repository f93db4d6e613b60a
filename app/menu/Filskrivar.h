// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// Writes a whole file to a path a person named, without destroying what stands there. A regular
// file is replaced atomically (a temporary file beside it, renamed over it), so a failed write
// leaves the old content whole; a symbolic link stays a link and the file it ends at is replaced
// that way; a path with nothing at it gets a new file the same way. Anything else (a FIFO, a
// terminal or another device, a socket) would be destroyed by the rename, so it is opened as it
// is and written directly.
class Filskrivar {
public:
    explicit Filskrivar(QString sti);

    // False when not all of `innhald` was written; feil() then says why.
    bool skriv(const QByteArray &innhald);
    // Why the last write failed, in the system's words.
    QString feil() const { return m_feil; }

private:
    bool skrivAtomisk(const QString &mål, const QByteArray &innhald);
    bool skrivDirekte(const QString &mål, const QByteArray &innhald);

    QString m_sti;
    QString m_feil;
};
