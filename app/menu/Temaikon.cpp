// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Temaikon.h"

#include "model/Vanlegfil.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// The fixed sizes of the hicolor theme that a copy may have been written at; removing looks
// at all of them, so a copy from another version of the program goes as well.
const QList<int> alleStorleikar{16, 22, 24, 32, 48, 64, 128, 256, 512};

} // namespace

Temaikon::Temaikon(QString namn)
    : m_namn(std::move(namn)) {}

QString Temaikon::temamappe() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/icons/hicolor");
}

std::optional<QString> Temaikon::installer(const QByteArray &svg,
                                           const QMap<int, QImage> &bilete) const {
    QFile gammal(svgSti());
    std::optional<QString> feil;
    if ((gammal.exists() || QFileInfo(svgSti()).isSymLink()) && !gammal.remove())
        feil = QStringLiteral("Kunne ikkje fjerne %1: %2").arg(svgSti(), gammal.errorString());
    for (auto it = bilete.cbegin(); !feil && it != bilete.cend(); ++it) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!it.value().save(&buffer, "PNG"))
            feil = QStringLiteral("Kunne ikkje lage ikonet på %1 px").arg(it.key());
        else
            feil = skriv(pngSti(it.key()), png);
    }
    if (!feil)
        feil = skriv(svgSti(), svg);
    merkEndra();
    return feil;
}

bool Temaikon::viser(const QByteArray &svg) const {
    // Read at every start: whatever stands there must not hang the window.
    const Resultat<QByteArray, Vanlegfil::Feil> kopi = Vanlegfil::les(svgSti(), svg.size());
    return !QFileInfo(svgSti()).isSymLink() && kopi && kopi.verdi() == svg;
}

bool Temaikon::tom() const {
    const QStringList stiar = filer(alleStorleikar);
    return std::none_of(stiar.cbegin(), stiar.cend(), [](const QString &sti) {
        return QFileInfo::exists(sti) || QFileInfo(sti).isSymLink();
    });
}

std::optional<QString> Temaikon::fjern() const {
    std::optional<QString> feil;
    for (const QString &sti : filer(alleStorleikar)) {
        QFile fil(sti);
        // A link is removed itself; what it points at is not touched.
        if ((fil.exists() || QFileInfo(sti).isSymLink()) && !fil.remove() && !feil)
            feil = QStringLiteral("Kunne ikkje fjerne %1: %2").arg(sti, fil.errorString());
    }
    merkEndra();
    return feil;
}

QStringList Temaikon::filer(const QList<int> &storleikar) const {
    QStringList stiar{svgSti()};
    for (int storleik : storleikar)
        stiar.append(pngSti(storleik));
    return stiar;
}

QString Temaikon::svgSti() const {
    return temamappe() + QStringLiteral("/scalable/apps/%1.svg").arg(m_namn);
}

QString Temaikon::pngSti(int storleik) const {
    return temamappe() + QStringLiteral("/%1x%1/apps/%2.png").arg(storleik).arg(m_namn);
}

std::optional<QString> Temaikon::skriv(const QString &sti, const QByteArray &innhald) const {
    const QFileInfo info(sti);
    if (!QDir().mkpath(info.absolutePath()))
        return QStringLiteral("Kunne ikkje lage mappa %1").arg(info.absolutePath());
    // The file is replaced, never written through: a link there could lead outside the theme.
    if (info.isSymLink() && !QFile::remove(sti))
        return QStringLiteral("Kunne ikkje erstatte lenkja %1").arg(sti);
    QSaveFile fil(sti);
    if (fil.open(QIODevice::WriteOnly) && fil.write(innhald) == innhald.size() && fil.commit())
        return std::nullopt;
    return QStringLiteral("Kunne ikkje skrive %1: %2").arg(sti, fil.errorString());
}

void Temaikon::merkEndra() const {
    // Icon lookups that cache a theme read it again when the theme folder's modification time
    // changes; setting it is how a program tells them that icons were added or removed.
    const QByteArray mappe = QFile::encodeName(temamappe());
    if (QFileInfo::exists(temamappe()))
        utimensat(AT_FDCWD, mappe.constData(), nullptr, 0);
}
