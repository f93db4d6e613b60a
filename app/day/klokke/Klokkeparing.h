// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

class Innstillingar;

// Who may take the watch messages. A device pairs with a short code that the window shows: a
// code lasts a few minutes and pairs one device. Wrong tries never void it, since anyone who
// reaches the channel could then keep the pupil from pairing; instead all tries together, from
// whichever device, are limited to a few at once and then one a second. A paired
// device gets a token, which it shows each time it connects; the store keeps only the token's
// SHA-256, so the settings file never holds one that works.
class Klokkeparing : public QObject {
    Q_OBJECT
    // The code to show, or empty when there is none that works.
    Q_PROPERTY(QString kode READ kode NOTIFY kodeEndra)
    Q_PROPERTY(QDateTime kodeGjeldTil READ kodeGjeldTil NOTIFY kodeEndra)
    Q_PROPERTY(int talEiningar READ talEiningar NOTIFY einingarEndra)
public:
    static constexpr int kodeMinutt = 5;
    static constexpr int kodeSiffer = 6;
    // Tries answered at once; after them, one a second.
    static constexpr int forsøk = 3;

    enum class Utfall { RettKode, Para, FeilKode, IngenKode, ForMange };
    struct Svar {
        Utfall utfall;
        // The new device's token, when paired.
        QString token;
    };

    explicit Klokkeparing(Innstillingar &innstillingar, QObject *parent = nullptr);

    // The code as it stands: empty once used, void or past its time.
    QString kode() const;
    QDateTime kodeGjeldTil() const { return m_gjeldTil; }
    int talEiningar() const;

    // A fresh code, replacing any earlier one, valid for kodeMinutt minutes.
    Q_INVOKABLE QString lagKode();
    // Checks the code a device shows (RettKode when it is the one that works). Every try
    // counts against the limit; one past it is not checked (ForMange).
    Utfall prøv(const QString &kode);
    // Pairs a device once the pupil has let it in, while the code works; the code is then used
    // up.
    Svar par(const QString &namn);
    bool kjennerAtt(const QString &token) const;
    // Forgets every paired device; their tokens stop working at once.
    Q_INVOKABLE bool gloymEiningar();

signals:
    void kodeEndra();
    void einingarEndra();

private:
    void gløymKoden();

    Innstillingar &m_innstillingar;
    QString m_kode;
    QDateTime m_gjeldTil;
    // Tries left, and when (on m_monoton) they were last counted.
    double m_forsøkIgjen = forsøk;
    qint64 m_sistFylt = 0;
    QElapsedTimer m_monoton;
    // Takes the code off the screen when its time is up.
    QTimer m_utløp;
};
