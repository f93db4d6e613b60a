// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The app's icons by name ("round_add_black_48pt" and the other "round_" symbols), drawn
// as SVG on a 48 x 48 grid in one colour. `url` gives the file as it is; `tinta` gives the
// icon in any colour, drawn by IkonBiletgivar, which the singleton installs in its engine.
class Ikonar : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static Ikonar *create(QQmlEngine *qml, QJSEngine *);
    // Installs the icon provider in `motor` unless it is there.
    static void registrer(QQmlEngine *motor);

    // The resource path of a named icon.
    static QString sti(const QString &namn);
    static bool finst(const QString &namn);

    // Members, not static functions, so that QML makes the singleton (and with it the
    // provider) before it asks for an icon.
    Q_INVOKABLE QUrl url(const QString &namn) const;
    Q_INVOKABLE QUrl tinta(const QString &namn, const QColor &farge) const;

private:
    // Made only by create, so that the provider is always installed.
    Ikonar() = default;
};
