// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "day/klokke/Klokkeparing.h"
#include "day/klokke/Klokketilstand.h"

#include <QHash>
#include <QHostAddress>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class Innstillingar;
class QTcpServer;
class QTcpSocket;
class QWebSocket;
class QWebSocketServer;

// The watch session: a channel that paired companion devices connect to, and the companion
// page they load from it. One port serves both: a plain HTTP GET gets the page, a WebSocket
// upgrade opens the channel.
//
// On the channel a device first sends one JSON object, either {"par": CODE, "namn": NAME} to
// pair (answered with {"token": TOKEN}) or {"token": TOKEN} to come back (answered with
// {"velkommen": "Durmo"}). A refusal is {"feil": REASON} and the channel closes. From then on
// every frame the device gets is one watch message: a JSON object of text values.
//
// It listens on 127.0.0.1, or on every address when the user opened it to the local network,
// at the port the settings give; a change of either moves it at once.
class Klokkeokt : public QObject {
    Q_OBJECT
public:
    using Feilhandsamar = std::function<void(const QString &)>;

    explicit Klokkeokt(Innstillingar &innstillingar, QObject *parent = nullptr);
    ~Klokkeokt() override;

    Klokkeparing *paring() { return &m_paring; }
    bool lyttar() const;
    // Where a device opens the companion page, e.g. "http://127.0.0.1:47474/".
    QString adresse() const;
    // Paired devices connected now.
    int talKopla() const;

    // Starts listening the first time. A failure to listen is written to standard output, and
    // the session is then not supported (støtta() is false).
    void aktiver();
    bool støtta() const { return lyttar(); }
    // What the window's watch screen shows.
    Klokketilstand tilstand() const;

    // Sends the message to every connected paired device. `feil` gets the reason when there is
    // none, or when a device could not take it.
    void sendMessage(const QMap<QString, QString> &melding, const Feilhandsamar &feil);

signals:
    void adresseEndra();
    void talKoplaEndra();
    // A paired device has connected; it is sent what it would have missed.
    void einingKopla();
    // Something tilstand() tells has changed.
    void tilstandEndra();

private:
    bool lytt();
    void stopp();
    // Listens again when the port or the network setting has changed.
    void innstillingEndra();
    void nySokkel();
    void lesForespurnad(QTcpSocket *sokkel);
    void svarHttp(QTcpSocket *sokkel, const QByteArray &status, const QByteArray &type,
                  const QByteArray &innhald);
    void nyKanal();
    void kanalMelding(QWebSocket *kanal, const QString &tekst);
    void avvis(QWebSocket *kanal, const QString &grunn);

    Innstillingar &m_innstillingar;
    Klokkeparing m_paring;
    std::unique_ptr<QTcpServer> m_tenar;
    std::unique_ptr<QWebSocketServer> m_kanalar;
    bool m_aktivert = false;
    QHostAddress m_vert;
    quint16 m_port = 0;
    // Channels that have shown a working token or paired, with that token.
    QHash<QWebSocket *, QString> m_para;
};
