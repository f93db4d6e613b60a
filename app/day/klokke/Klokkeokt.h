// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "day/klokke/Klokkeparing.h"
#include "day/klokke/Klokketilstand.h"

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class Innstillingar;
struct Rammelesing;
class QTcpServer;
class QTcpSocket;
class QWebSocket;
class QWebSocketServer;

// The watch session: a channel that paired companion devices connect to, and the companion
// page they load from it. One port serves both: a plain HTTP GET gets the page, a WebSocket
// upgrade opens the channel.
//
// On the channel a device first sends one JSON object, either {"par": CODE, "namn": NAME} to
// pair or {"token": TOKEN} to come back (answered with {"velkommen": "Durmo"}). The right code
// alone pairs nothing: it is answered with {"ventar": true}, and the device waits until the
// pupil lets it in on the watch screen, which shows its name and address (then
// {"token": TOKEN}) or turns it away ({"feil": "avvist"}). A refusal is {"feil": REASON} and the
// channel closes. From then on every frame the device gets is one watch message: a JSON object of
// text values.
//
// It listens on 127.0.0.1, or on every address when the user opened it to the local network,
// at the port the settings give; a change of either moves it at once.
//
// Everything a client sends is outside input, and bounded: the request's Host must name this
// channel (so a web site that makes its name point here cannot reach it), at most
// `grenseTilkoplingar` connections are open and `grenseUparte` of them not yet paired (the
// oldest unpaired goes first), a connection that does not take what it is sent is closed (more
// than `grenseUsendt` bytes waiting at two checks a tenth of a second apart with nothing taken
// in between, or more than `grenseKø` waiting at any time, so a full week sent at once still
// reaches a device that reads it), and refusals are written a few a minute, then as a count.
class Klokkeokt : public QObject {
    Q_OBJECT
public:
    using Feilhandsamar = std::function<void(const QString &)>;
    static constexpr int grenseTilkoplingar = 32;
    static constexpr int grenseUparte = 4;
    static constexpr qint64 grenseUsendt = 64 * 1024;
    static constexpr qint64 grenseKø = 4 * 1024 * 1024;
    static constexpr int avvisingslinjerKvartMinutt = 5;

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

    // Lets the waiting device `id` in, or turns it away; false when it no longer waits (or, for
    // godta, the code has gone meanwhile).
    bool godta(const QString &id);
    bool avvisEining(const QString &id);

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
    QWebSocket *ventande(const QString &id) const;
    // Turns away every waiting device, e.g. when the code has gone.
    void avvisVentande(const QString &grunn);
    // The Hosts a request may name: the loopback names, and the machine's own addresses when
    // the channel is open to the local network, each with the port.
    QSet<QByteArray> vertar() const;
    // A connection not yet paired has come; drops the oldest unpaired ones past the limits.
    void nyUpara(QObject *tilkopling);
    void loggAvvising(const QString &frå, const QString &grunn);
    // Closes every channel that has held more than `grenseUsendt` unsent since the check before
    // and taken none of it meanwhile.
    void sjekkUsendt();
    // Cuts off a channel that does not take what it is sent.
    void kuttAv(QWebSocket *kanal);
    // The frame guard of the socket under `kanal` starts reading; each piece it reads there
    // that breaks the rules closes the socket.
    void følgRammer(QWebSocket *kanal);
    void lesRammer(QTcpSocket *sokkel, Rammelesing &lesing);

    Innstillingar &m_innstillingar;
    Klokkeparing m_paring;
    std::unique_ptr<QTcpServer> m_tenar;
    std::unique_ptr<QWebSocketServer> m_kanalar;
    bool m_aktivert = false;
    QHostAddress m_vert;
    quint16 m_port = 0;
    // Channels that have shown a working token or paired, with that token.
    QHash<QWebSocket *, QString> m_para;
    // Channels that gave the right code, until the pupil answers.
    QHash<QWebSocket *, Klokketilstand::Ventande> m_ventar;
    // Connections not yet paired (sockets before their upgrade, then channels), oldest first.
    QList<QPointer<QObject>> m_uparte;
    QTimer m_usendtvakt;
    // Channels over `grenseUsendt` at the last check, and those that have written some of their
    // data to the network since.
    QSet<QWebSocket *> m_overGrensa;
    QSet<QWebSocket *> m_tokImot;
    // Sockets handed to the channel server, until their channel has come.
    QList<std::pair<QPointer<QTcpSocket>, std::shared_ptr<Rammelesing>>> m_oppgraderande;
    QElapsedTimer m_monoton;
    // Refusals written this minute and those left out.
    int m_avvisingarNo = 0;
    int m_avvisingarHaldne = 0;
    QTimer m_avvisingsminutt;
};
