// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Lagerrydding.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

namespace {

qint64 alderMs(const QFileInfo &fil) {
    return fil.lastModified().msecsTo(QDateTime::currentDateTime());
}

} // namespace

void Lagerrydding::fjernDaudLås(const QString &filsti) {
    QFileInfo lås(filsti + QStringLiteral(".lock"));
    if (!lås.isFile() || lås.size() != 0)
        return;
    if (const qint64 alder = alderMs(lås); alder < tomLåsAlderMs) {
        QThread::msleep(static_cast<unsigned long>(tomLåsAlderMs - alder));
        lås.refresh();
        if (!lås.isFile() || lås.size() != 0)
            return;
    }
    QFile::remove(lås.filePath());
}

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
