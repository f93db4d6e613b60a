// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/Innstillingar.h"

#include <QObject>
#include <QRect>
#include <QtQml/qqmlregistration.h>

#include <optional>

class Tenester;

Q_MOC_INCLUDE("shell/Tenester.h")

// Where the window opens: where and as large as it was when it last closed, moved and shrunk
// as needed to lie inside the screen's free area (a screen may have become smaller), and
// maximised again if it was. The first time it opens 1280 x 800, or as much of that as the
// screen has, centred.
class Vindaugsplass : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Tenester *tenester READ tenester WRITE setTenester REQUIRED)
public:
    using Plass = Innstillingar::Vindauge;

    using QObject::QObject;

    Tenester *tenester() const { return m_tenester; }
    void setTenester(Tenester *tenester) { m_tenester = tenester; }

    // Where a window opens on a screen whose free area is `flate`.
    static Plass startPlass(const std::optional<Plass> &lagra, const QRect &flate);

    // On the primary screen, from what the store holds.
    Q_INVOKABLE QRect startGeometri() const;
    Q_INVOKABLE bool startMaksimert() const;
    Q_INVOKABLE void lagre(const QRect &geometri, bool maksimert);

private:
    Plass start() const;

    Tenester *m_tenester = nullptr;
};
