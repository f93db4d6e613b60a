// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "day/klokke/Klokketilstand.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class Klokkeklient;
class Innstillingar;

// The watch screen the menu opens: pairs a phone or watch with the timetable through the watch
// channel of the background service (Klokkeklient), which it starts when it does not run. It
// makes a fresh
// code as it opens and shows it with the address to open on the device and how long the code
// lasts; when the code is gone (used, past its time, or void after wrong tries) it says so and
// offers a new one. It counts the paired and the connected devices, forgets the paired ones
// after a confirmation, and opens the channel to the local network or closes it again.
//
// The view (KlokkeSide.qml) shows the state and reports the buttons, the switch and Esc.
class KlokkeKontroller : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the menu")
    Q_PROPERTY(bool harKode READ harKode NOTIFY kodeEndra)
    // The code in groups of three digits, e.g. "123 456", or empty.
    Q_PROPERTY(QString kode READ kode NOTIFY kodeEndra)
    // The code as a screen reader reads it, digit by digit.
    Q_PROPERTY(QString kodeOpplesen READ kodeOpplesen NOTIFY kodeEndra)
    // How long the code lasts, or why there is none.
    Q_PROPERTY(QString kodeStatus READ kodeStatus NOTIFY kodeEndra)
    Q_PROPERTY(bool lyttar READ lyttar NOTIFY adresseEndra)
    Q_PROPERTY(QString adresse READ adresse NOTIFY adresseEndra)
    // Whether the background service answers; until it does the screen says it waits for it.
    Q_PROPERTY(bool tenestaSvarar READ tenestaSvarar NOTIFY adresseEndra)
    // The address as a QR code (a data: URL of an image) while the channel is open to the
    // local network, where a phone scans it; empty otherwise.
    Q_PROPERTY(QString qrKode READ qrKode NOTIFY adresseEndra)
    // Whether the service answers but cannot listen, such as when its port is taken.
    Q_PROPERTY(bool portOppteken READ portOppteken NOTIFY adresseEndra)
    // What to do when the channel does not listen.
    Q_PROPERTY(QString lyttarIkkjeTekst READ lyttarIkkjeTekst NOTIFY adresseEndra)
    Q_PROPERTY(int talEiningar READ talEiningar NOTIFY einingarEndra)
    Q_PROPERTY(QString einingar READ einingar NOTIFY einingarEndra)
    Q_PROPERTY(bool lokaltNett READ lokaltNett WRITE setLokaltNett NOTIFY lokaltNettEndra)
    // Devices that gave the right code and wait to be let in: each {"id", "tekst"}, where the
    // text names the device and its address.
    Q_PROPERTY(QVariantList ventar READ ventar NOTIFY ventarEndra)
public:
    KlokkeKontroller(Klokkeklient &klokke, Innstillingar &innstillingar, QObject *parent = nullptr);

    bool harKode() const;
    QString kode() const;
    QString kodeOpplesen() const;
    QString kodeStatus() const;
    bool tenestaSvarar() const;
    bool lyttar() const;
    QString adresse() const;
    QString lyttarIkkjeTekst() const;
    QString qrKode() const;
    bool portOppteken() const;
    int talEiningar() const;
    QString einingar() const;
    bool lokaltNett() const;
    QVariantList ventar() const;
    // Stores the choice; the channel moves at once and the address follows.
    void setLokaltNett(bool open);

    // Moves the channel to a port that is free now; the service follows the setting.
    Q_INVOKABLE void brukLedigPort();
    // A fresh code, replacing the one shown.
    Q_INVOKABLE void lagKode();
    // Lets a waiting device in, or turns it away.
    Q_INVOKABLE void godta(const QString &id);
    Q_INVOKABLE void avvis(const QString &id);
    // Asks for a confirmation (visGloym); "Ja" calls gloymStadfesta.
    Q_INVOKABLE void gloymEiningar();
    Q_INVOKABLE void gloymStadfesta();
    // Esc or "lukk".
    Q_INVOKABLE void avbryt();
    // The view has gone; the screen is done.
    Q_INVOKABLE void lukka();

signals:
    void kodeEndra();
    void adresseEndra();
    void einingarEndra();
    void lokaltNettEndra();
    void ventarEndra();
    // The "Er du sikker" alert before the paired devices are forgotten.
    void visGloym();
    // An alert with one "Ok" button.
    void visFeil(const QString &tittel, const QString &melding);
    // Close the screen with animation, then call lukka().
    void lukk();
    void ferdig();

private:
    void klokkeEndra();

    Klokkeklient &m_klokke;
    Innstillingar &m_innstillingar;
    // The paired devices when the code was made: more once it has gone means it paired one.
    int m_einingarVedKode = 0;
    // What the last state showed, to tell which signals to send.
    Klokketilstand m_sist;
    bool m_svarteSist = false;
    bool m_lukka = false;
};
