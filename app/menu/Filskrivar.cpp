// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Filskrivar.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Links followed at most, as the kernel does, before a chain counts as a loop.
constexpr int flestLenker = 40;

// The path a chain of symbolic links ends at, whether anything stands there or not; `sti` when
// it is no link.
QFileInfo endeAvLenkene(const QString &sti) {
    QFileInfo info(sti);
    for (int i = 0; i < flestLenker && info.isSymLink(); ++i)
        info.setFile(info.symLinkTarget());
    return info;
}

} // namespace

Filskrivar::Filskrivar(QString sti)
    : m_sti(std::move(sti)) {}

bool Filskrivar::skriv(const QByteArray &innhald) {
    m_feil.clear();
    const QFileInfo mål = endeAvLenkene(m_sti);
    // A link left at the end is a loop: the direct open reports it.
    const bool vanlegEllerIngen = !mål.isSymLink() && (mål.isFile() || !mål.exists());
    return vanlegEllerIngen ? skrivAtomisk(mål.filePath(), innhald)
                            : skrivDirekte(mål.filePath(), innhald);
}

bool Filskrivar::skrivAtomisk(const QString &mål, const QByteArray &innhald) {
    QSaveFile fil(mål);
    if (fil.open(QIODevice::WriteOnly) && fil.write(innhald) == innhald.size() && fil.commit())
        return true;
    m_feil = fil.errorString();
    return false;
}

bool Filskrivar::skrivDirekte(const QString &mål, const QByteArray &innhald) {
    QFile fil(mål);
    // ExistingOnly: should the node vanish meanwhile, nothing is made in its place.
    if (fil.open(QIODevice::WriteOnly | QIODevice::ExistingOnly | QIODevice::Unbuffered) &&
        fil.write(innhald) == innhald.size()) {
        fil.close();
        if (fil.error() == QFileDevice::NoError)
            return true;
    }
    m_feil = fil.errorString();
    return false;
}
