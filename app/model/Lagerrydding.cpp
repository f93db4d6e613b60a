// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Lagerrydding.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Deletes temporary copies left beside a store file, judged by name and by time since their last
// change, so that a write still under way keeps its copy.
qint64 alderMs(const QFileInfo &fil) {
    return fil.lastModified().msecsTo(QDateTime::currentDateTime());
}

} // namespace

void Lagerrydding::fjernGjenglomteKopiar(const QString &filsti) {
    const QFileInfo fil(filsti);
    const QRegularExpression kopi(QStringLiteral("^") + QRegularExpression::escape(fil.fileName()) +
                                  QStringLiteral("\\.[A-Za-z0-9]{6}$"));
    const QFileInfoList filer = QDir(fil.absolutePath())
                                    .entryInfoList({fil.fileName() + QStringLiteral(".*")},
                                                   QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo &kandidat : filer) {
        if (kopi.match(kandidat.fileName()).hasMatch() && alderMs(kandidat) > kopiAlderMs)
            QFile::remove(kandidat.filePath());
    }
}
