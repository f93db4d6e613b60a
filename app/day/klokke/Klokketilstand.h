// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// What the watch channel of the background service shows the window's watch screen: whether
// it listens and where, the pairing code, and the devices. It travels on the session bus as one
// JSON text, so both ends read the same fields.
struct Klokketilstand {
    bool lyttar = false;
    // Where a device opens the companion page, e.g. "http://127.0.0.1:47474/".
    QString adresse;
    // The code that pairs now, empty when there is none, and until when it works.
    QString kode;
    QDateTime kodeGjeldTil;
    int talEiningar = 0;
    int talKopla = 0;
    // Devices that gave the right code and wait for the pupil to let them in.
    struct Ventande {
        QString id;
        QString namn;
        QString adresse;
        bool operator==(const Ventande &) const = default;
    };
    QList<Ventande> ventar;

    QByteArray koda() const;
    // Fields that are missing or of the wrong type keep their defaults.
    static Klokketilstand les(const QByteArray &json);
    bool operator==(const Klokketilstand &) const = default;
};
