// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/Appid.h"

#include <QIcon>
#include <QImage>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class Innstillingar;

// The application icon: nine designs of one motif, of which the user chooses one. The choice is
// kept under "altIkonNavn" in the standard store; no value there, or a name not in the list,
// means the first, "Standard", which is also the icon of the installed program.
//
// Choosing stores the name, gives the running program's windows the icon, and puts the design
// in the user's icon theme under the program's own name (Temaikon), so the desktop entry, the
// launcher and the task bar show it too; "Standard" takes that copy away again.
class Appikon : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the menu")
    Q_PROPERTY(QStringList etikettar READ etikettar CONSTANT)
    Q_PROPERTY(QStringList bilete READ bilete CONSTANT)
    Q_PROPERTY(int valdIndeks READ valdIndeks NOTIFY valdEndra)
    Q_PROPERTY(QString valdEtikett READ valdEtikett NOTIFY valdEndra)
public:
    // The name of the program's icon in icon themes, the same as its desktop entry's.
    static inline const QString temanamn = Appid::ikonnamn();
    // The icon names in the order they are offered.
    static const QStringList namn;
    // The sizes, in pixels, the icon is drawn at for windows and for the icon theme.
    static const QList<int> storleikar;

    explicit Appikon(Innstillingar &innstillingar, QObject *parent = nullptr);

    // The translated labels and the images (URLs for Image) of the nine, in order.
    QStringList etikettar() const;
    QStringList bilete() const;
    int valdIndeks() const { return indeks(m_innstillingar); }
    QString valdEtikett() const { return etikett(valdIndeks()); }

    // Stores icon `i`, sets it as the window icon and in the user's icon theme, and writes
    // "Endra ikon" or the error to standard output. The stored choice and the window icon stay
    // when only the icon theme could not be written. For QML: whether all of it worked.
    Q_INVOKABLE bool valdeIkon(int i);
    // The same, with the error text as the value.
    std::optional<QString> vel(int i);
    // Brings the icon theme in line with the stored choice, run at start: a copy cut short
    // by a kill or a full disk, or one of another design, is written again, and one left
    // over from a choice of "Standard" is removed. A whole copy of the choice is left as it
    // is. The error text when the theme could not be written.
    static std::optional<QString> rettOppTema(const Innstillingar &innstillingar);

    // The stored choice's index, 0 without a known name.
    static int indeks(const Innstillingar &innstillingar);
    static QString etikett(int i);
    // The resource path of design `i`; `liten` gives the drawing made for 16 px.
    static QString sti(int i, bool liten = false);
    // Design `i` drawn at `storleik` pixels square, from the small drawing at 16 px and below.
    static QImage teikning(int i, int storleik);
    static QIcon ikon(int i);

signals:
    void valdEndra();

private:
    // Puts design `i` in the user's icon theme, or takes the copy away for "Standard".
    static std::optional<QString> skrivTema(int i);

    Innstillingar &m_innstillingar;
};
