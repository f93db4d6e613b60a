// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

class Innstillingar;

// Who may take the watch messages. A device pairs with a short code that the window shows: a
// code lasts a few minutes, pairs one device, and is void after a few wrong tries. A paired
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
    static constexpr int forsøk = 3;

    enum class Utfall { Para, FeilKode, IngenKode };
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
    // Pairs a device that shows `kode`; the code is then used up. A wrong code counts as one
    // try, and after `forsøk` wrong tries the code is void.
    Svar par(const QString &kode, const QString &namn);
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
    int m_feil = 0;
    // Takes the code off the screen when its time is up.
    QTimer m_utløp;
};
