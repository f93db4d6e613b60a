// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "edit/paaminning/Lydar.h"

#include "model/Programfiler.h"

#include <QFileInfo>

// Turns a sound name into the path of its WAV file, letting only names from a fixed list into the
// path.
QStringList Lydar::namn() {
    return {QStringLiteral("Casino"), QStringLiteral("Done"),  QStringLiteral("Hello"),
            QStringLiteral("Nice"),   QStringLiteral("Robot"), QStringLiteral("Success"),
            QStringLiteral("Yes")};
}

QString Lydar::fil(const QString &namn) {
    if (!Lydar::namn().contains(namn))
        return {};
    const QString sti =
        Programfiler::datamappe(QStringLiteral("lydar")) + u'/' + namn + QStringLiteral(".wav");
    // A listed name whose file is missing gives an empty path too.
    return QFileInfo::exists(sti) ? sti : QString();
}
