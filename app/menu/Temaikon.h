// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// The program's icon in the user's own hicolor icon theme ($XDG_DATA_HOME/icons/hicolor),
// under the name that the program's desktop entry gives in Icon=. Icon themes look in the
// user's data folder before the system's, so a copy there stands in front of the icon
// installed for every user; without one, that icon shows again. Nothing outside the user's
// theme folder is written, and no system cache is refreshed.
class Temaikon {
public:
    explicit Temaikon(QString namn);

    // $XDG_DATA_HOME/icons/hicolor.
    static QString temamappe();

    // Writes `svg` as the scalable icon and each image of `bilete` (by its size in pixels)
    // as a fixed-size one, then marks the theme changed. The scalable icon goes first and
    // comes back last, so it shows `svg` only once every image is written: a set cut short (a
    // kill, a full disk) is told by `viser` and written again. The error text when a file
    // could not be written.
    std::optional<QString> installer(const QByteArray &svg, const QMap<int, QImage> &bilete) const;
    // Removes every copy this class may have written, then marks the theme changed.
    std::optional<QString> fjern() const;

    // Whether a whole set written for `svg` is there.
    bool viser(const QByteArray &svg) const;
    // Whether no copy of any size is there.
    bool tom() const;

    // The paths a copy with these sizes takes, the scalable one first.
    QStringList filer(const QList<int> &storleikar) const;

private:
    QString svgSti() const;
    QString pngSti(int storleik) const;
    std::optional<QString> skriv(const QString &sti, const QByteArray &innhald) const;
    void merkEndra() const;

    QString m_namn;
};
