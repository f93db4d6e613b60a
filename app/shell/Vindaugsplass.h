// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QRect>
#include <QtQml/qqmlregistration.h>

#include <optional>

class Lager;
class Tenester;

Q_MOC_INCLUDE("shell/Tenester.h")

// Where the window opens: where and as large as it was when it last closed, moved and shrunk
// as needed to lie inside the screen's free area (a screen may have become smaller), and
// maximised again if it was. The first time it opens 1280 x 800, or as much of that as the
// screen has, centred. Kept in the standard store under "Vindauge".
class Vindaugsplass : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tenester *tenester READ tenester WRITE setTenester REQUIRED)
public:
    struct Plass {
        QRect geometri;
        bool maksimert = false;
    };

    static inline const QString nøkkel = QStringLiteral("Vindauge");

    using QObject::QObject;

    Tenester *tenester() const { return m_tenester; }
    void setTenester(Tenester *tenester) { m_tenester = tenester; }

    // Where a window opens on a screen whose free area is `flate`.
    static Plass startPlass(const std::optional<Plass> &lagra, const QRect &flate);
    static std::optional<Plass> les(const Lager &standard);
    // A maximised window keeps the size and place it had before it was maximised, when known.
    static bool skriv(Lager &standard, const QRect &geometri, bool maksimert);

    // On the primary screen, from what the store holds.
    Q_INVOKABLE QRect startGeometri() const;
    Q_INVOKABLE bool startMaksimert() const;
    Q_INVOKABLE void lagre(const QRect &geometri, bool maksimert);

private:
    Plass start() const;

    Tenester *m_tenester = nullptr;
};
