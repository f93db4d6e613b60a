/*
 * Offers a fixed list of sound names and turns a listed name into the path of its .wav file in the
 * lydar folder beside the program.
 */
#include "Lydar.h"

#include <QCoreApplication>
#include <QFileInfo>

QStringList Lydar::namn() {
    return {QStringLiteral("Casino"), QStringLiteral("Done"),  QStringLiteral("Hello"),
            QStringLiteral("Nice"),   QStringLiteral("Robot"), QStringLiteral("Success"),
            QStringLiteral("Yes")};
}

QString Lydar::fil(const QString &namn) {
    // An unlisted name gives an empty string, as does a listed one whose file is missing.
    if (!Lydar::namn().contains(namn))
        return {};
    const QString sti = QCoreApplication::applicationDirPath() + QStringLiteral("/lydar/") + namn +
                        QStringLiteral(".wav");
    return QFileInfo::exists(sti) ? sti : QString();
}
