#include "Oppdatertfil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

std::optional<QString> Oppdatertfil::skriv(const QString &sti, const QByteArray &innhald) {
    QFile gammal(sti);
    if (gammal.open(QIODevice::ReadOnly) && gammal.readAll() == innhald)
        return std::nullopt;
    const QString mappe = QFileInfo(sti).absolutePath();
    if (!QDir().mkpath(mappe))
        return QStringLiteral("Kan ikkje lage mappa %1.").arg(mappe);
    QSaveFile fil(sti);
    if (!fil.open(QIODevice::WriteOnly) || fil.write(innhald) != innhald.size() || !fil.commit())
        return QStringLiteral("%1: %2").arg(sti, fil.errorString());
    return std::nullopt;
}
