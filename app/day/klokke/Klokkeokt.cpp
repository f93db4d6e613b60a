// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "day/klokke/Klokkeokt.h"

#include "day/klokke/Klokkemeldingar.h"
#include "day/klokke/Rammevakt.h"

#include "model/Innstillingar.h"
#include "model/Logg.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkInterface>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <utility>

// The frames read on one upgraded socket: the guard, and how many of the bytes waiting in the
// socket it has read already (those the channel has not taken yet).
struct Rammelesing {
    Rammevakt vakt;
    qint64 lest = 0;
    // False until følgRammer has found the channel made from this socket; lesRammer leaves the
    // bytes alone until then.
    bool starta = false;
};

namespace {

// What a client may take to send its request line and headers, or its first message.
constexpr int ventetidMs = 10000;
// The most that lesForespurnad peeks at. A request whose headers have not ended within these bytes
// is answered with 431.
constexpr qsizetype hovudGrense = 8192;
// Bounds a single frame as well as a whole message, so a message split into many frames cannot
// grow past it either.
constexpr qint64 meldingGrense = 4096;

QString tekst(const QJsonObject &obj) {
    return QString::fromUtf8(QJsonDocument(obj).toJson(QJsonDocument::Compact));
}

// Closes and frees `objekt` when it has not got further within the waiting time.
void avbrytEtterVentetid(QObject *objekt, const std::function<void()> &avbryt) {
    // As a child of `objekt` the timer goes away with it, and the name lets stoppVentetid find it
    // again.
    auto *tidtakar = new QTimer(objekt);
    tidtakar->setObjectName(QStringLiteral("ventetid"));
    tidtakar->setSingleShot(true);
    QObject::connect(tidtakar, &QTimer::timeout, objekt, avbryt);
    tidtakar->start(ventetidMs);
}

void stoppVentetid(QObject *objekt) {
    // Does nothing when the timer is already gone, as deleting a null pointer is harmless.
    delete objekt->findChild<QTimer *>(QStringLiteral("ventetid"), Qt::FindDirectChildrenOnly);
}

// An address as the pupil knows it: an IPv4 peer of a channel that listens on every address
// comes as an IPv4-mapped IPv6 address (::ffff:192.0.2.2).
QString adressetekst(const QHostAddress &adresse) {
    bool ipv4 = false;
    const quint32 v4 = adresse.toIPv4Address(&ipv4);
    return ipv4 ? QHostAddress(v4).toString() : adresse.toString();
}

struct Forespurnad {
    QByteArray metode;
    QByteArray sti;
    QHash<QByteArray, QByteArray> hovud;
};

// Reads the request line and headers, without the blank line that ends them. A request line that
// is not three parts ending in an HTTP/1 version gives nullopt.
std::optional<Forespurnad> tolk(const QByteArray &tekst) {
    const QList<QByteArray> linjer = tekst.split('\n');
    const QList<QByteArray> fyrste = linjer.value(0).trimmed().split(' ');
    if (fyrste.size() != 3 || !fyrste[2].startsWith("HTTP/1."))
        return std::nullopt;
    Forespurnad f{fyrste[0], fyrste[1], {}};
    for (qsizetype i = 1; i < linjer.size(); ++i) {
        // The first colon splits name from value, so "Host: localhost:4000" gives "host" and
        // "localhost:4000". Lines without a name before a colon are skipped, and of repeated
        // headers the last one counts.
        const qsizetype kolon = linjer[i].indexOf(':');
        if (kolon > 0)
            f.hovud.insert(linjer[i].left(kolon).trimmed().toLower(),
                           linjer[i].mid(kolon + 1).trimmed());
    }
    return f;
}

} // namespace

Klokkeokt::Klokkeokt(Innstillingar &innstillingar, QObject *parent)
    : QObject(parent)
    , m_innstillingar(innstillingar)
    , m_paring(innstillingar) {
    m_monoton.start();
    connect(&m_innstillingar, &Innstillingar::klokkePortEndra, this, &Klokkeokt::innstillingEndra);
    connect(&m_innstillingar, &Innstillingar::klokkeLokaltNettEndra, this,
            &Klokkeokt::innstillingEndra);
    // Forgotten devices lose their channels at once.
    connect(&m_paring, &Klokkeparing::einingarEndra, this, [this] {
        // Collected first and closed afterwards, because closing can run the disconnected handler,
        // which removes the channel from m_para while it is being walked.
        QList<QWebSocket *> gløymde;
        for (auto i = m_para.cbegin(); i != m_para.cend(); ++i) {
            if (!m_paring.kjennerAtt(i.value()))
                gløymde.append(i.key());
        }
        for (QWebSocket *kanal : std::as_const(gløymde))
            kanal->close(QWebSocketProtocol::CloseCodePolicyViolated,
                         QStringLiteral("ukjend-eining"));
    });
    m_usendtvakt.setInterval(100);
    connect(&m_usendtvakt, &QTimer::timeout, this, &Klokkeokt::sjekkUsendt);
    // Started by the first refusal in loggAvvising and stopped again here, so the counts cover one
    // minute from that refusal and nothing ticks while there are none.
    m_avvisingsminutt.setInterval(60 * 1000);
    connect(&m_avvisingsminutt, &QTimer::timeout, this, [this] {
        if (m_avvisingarHaldne > 0)
            Logg::linje(QStringLiteral("Klokkeøkta avviste %1 tilkoplingar til det siste minuttet.")
                            .arg(m_avvisingarHaldne));
        m_avvisingarNo = m_avvisingarHaldne = 0;
        m_avvisingsminutt.stop();
    });
    // A waiting device can only be let in while there is a code, so when the code goes, those
    // still waiting are refused.
    connect(&m_paring, &Klokkeparing::kodeEndra, this, [this] {
        if (m_paring.kode().isEmpty())
            avvisVentande(QStringLiteral("ingen-kode"));
    });
    // These changes all pass on to tilstandEndra, so a listener that wants the whole state needs
    // only that signal. Code that emits one of them need not emit tilstandEndra as well.
    connect(this, &Klokkeokt::adresseEndra, this, &Klokkeokt::tilstandEndra);
    connect(this, &Klokkeokt::talKoplaEndra, this, &Klokkeokt::tilstandEndra);
    connect(&m_paring, &Klokkeparing::kodeEndra, this, &Klokkeokt::tilstandEndra);
    connect(&m_paring, &Klokkeparing::einingarEndra, this, &Klokkeokt::tilstandEndra);
}

Klokkeokt::~Klokkeokt() {
    // Asked before stopp, which removes the server and would make the answer false.
    const bool varAktiv = lyttar();
    stopp();
    if (varAktiv)
        Logg::linje(QStringLiteral("Klokkeøkt blei deaktivert."));
}

bool Klokkeokt::lyttar() const {
    return m_tenar && m_tenar->isListening();
}

QString Klokkeokt::adresse() const {
    if (!lyttar())
        return {};
    QString vert = QStringLiteral("127.0.0.1");
    // When listening on every address, the first IPv4 address that is neither loopback nor
    // link-local is shown. If there is none, the loopback address stays.
    if (m_vert != QHostAddress(QHostAddress::LocalHost)) {
        const QList<QHostAddress> adresser = QNetworkInterface::allAddresses();
        for (const QHostAddress &a : adresser) {
            if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback() &&
                !a.isLinkLocal()) {
                vert = a.toString();
                break;
            }
        }
    }
    return QStringLiteral("http://%1:%2/").arg(vert).arg(m_tenar->serverPort());
}

int Klokkeokt::talKopla() const {
    return int(m_para.size());
}

Klokketilstand Klokkeokt::tilstand() const {
    Klokketilstand t{
        lyttar(),   adresse(), m_paring.kode(), m_paring.kodeGjeldTil(), m_paring.talEiningar(),
        talKopla(), {}};
    for (const Klokketilstand::Ventande &v : m_ventar)
        t.ventar.append(v);
    // Gives the waiting devices a fixed order, so that the same devices are listed alike each time
    // the state is read.
    std::sort(t.ventar.begin(), t.ventar.end(),
              [](const auto &a, const auto &b) { return a.id < b.id; });
    return t;
}

void Klokkeokt::aktiver() {
    if (m_aktivert)
        return;
    // Set even if listening then fails, so that innstillingEndra tries again when the user picks
    // another port.
    m_aktivert = true;
    lytt();
}

bool Klokkeokt::lytt() {
    // The address and port are remembered as used here, so innstillingEndra can tell whether a
    // changed setting calls for a restart.
    m_vert = m_innstillingar.klokkeLokaltNett() ? QHostAddress(QHostAddress::Any)
                                                : QHostAddress(QHostAddress::LocalHost);
    m_port = m_innstillingar.klokkePort();
    m_tenar = std::make_unique<QTcpServer>();
    connect(m_tenar.get(), &QTcpServer::newConnection, this, &Klokkeokt::nySokkel);
    // This server does not listen itself. It gets its sockets from lesForespurnad through
    // handleConnection, which lets pages and channels share one port.
    m_kanalar = std::make_unique<QWebSocketServer>(QStringLiteral("Durmo"),
                                                   QWebSocketServer::NonSecureMode);
    m_kanalar->setHandshakeTimeout(std::chrono::milliseconds(ventetidMs));
    connect(m_kanalar.get(), &QWebSocketServer::newConnection, this, &Klokkeokt::nyKanal);
    const bool lyttar = m_tenar->listen(m_vert, m_port);
    if (!lyttar) {
        Logg::linje(QStringLiteral("Klokkeøkta kan ikkje lytte på port %1: %2. Vel ein annan "
                                   "port med «durmo klokke PORT».")
                        .arg(m_port)
                        .arg(m_tenar->errorString()));
        // Without the server lyttar is false and adresse is empty, and adresseEndra below reports
        // that too.
        m_tenar.reset();
    }
    emit adresseEndra();
    return lyttar;
}

void Klokkeokt::stopp() {
    const bool hadde = !m_para.isEmpty();
    // The channels are children of this object; closing them here ends them before their
    // server goes.
    const QList<QWebSocket *> kanalar = findChildren<QWebSocket *>(Qt::FindDirectChildrenOnly);
    for (QWebSocket *kanal : kanalar) {
        // Disconnected first, so that abort does not run the handlers from nyKanal, which would
        // change the maps and emit signals in the middle of stopping.
        kanal->disconnect(this);
        kanal->abort();
        delete kanal;
    }
    m_para.clear();
    m_ventar.clear();
    m_uparte.clear();
    m_usendtvakt.stop();
    m_kanalar.reset();
    m_tenar.reset();
    // Emitted after the maps are cleared, so listeners read a count of 0.
    if (hadde)
        emit talKoplaEndra();
}

void Klokkeokt::innstillingEndra() {
    if (!m_aktivert)
        return;
    const QHostAddress vert = m_innstillingar.klokkeLokaltNett()
                                  ? QHostAddress(QHostAddress::Any)
                                  : QHostAddress(QHostAddress::LocalHost);
    // A setting that leaves address and port the same must not cost the devices their channels.
    // When an earlier attempt to listen failed, lyttar is false and the change leads to a new
    // attempt.
    if (lyttar() && vert == m_vert && m_innstillingar.klokkePort() == m_port)
        return;
    if (lyttar())
        Logg::linje(QStringLiteral("Klokkeøkt blei inaktiv."));
    stopp();
    lytt();
}

void Klokkeokt::nySokkel() {
    // One signal can stand for several waiting connections, so the queue is emptied.
    while (QTcpSocket *sokkel = m_tenar->nextPendingConnection()) {
        sokkel->setParent(this);
        connect(sokkel, &QTcpSocket::disconnected, sokkel, &QObject::deleteLater);
        connect(sokkel, &QTcpSocket::readyRead, this, [this, sokkel] { lesForespurnad(sokkel); });
        // Covers the whole request line and headers: a client that sends them piece by piece does
        // not get more time with each piece.
        avbrytEtterVentetid(sokkel, [sokkel] { sokkel->abort(); });
        nyUpara(sokkel);
    }
}

void Klokkeokt::nyUpara(QObject *tilkopling) {
    // Connections destroyed since the last call have become null pointers here, and would
    // otherwise count against the limits.
    m_uparte.removeAll(QPointer<QObject>());
    m_uparte.append(tilkopling);
    const auto fjernEldste = [this] {
        // New connections are appended, so the first in the list is the oldest. It is either a
        // plain socket still sending its request or a channel that has not sent its first message.
        QObject *eldste = m_uparte.takeFirst();
        if (auto *kanal = qobject_cast<QWebSocket *>(eldste)) {
            loggAvvising(adressetekst(kanal->peerAddress()),
                         QStringLiteral("for mange tilkoplingar"));
            kanal->abort();
        } else if (auto *sokkel = qobject_cast<QTcpSocket *>(eldste)) {
            loggAvvising(adressetekst(sokkel->peerAddress()),
                         QStringLiteral("for mange tilkoplingar"));
            sokkel->abort();
        }
    };
    while (m_uparte.size() > grenseUparte)
        fjernEldste();
    // Paired channels count towards the total but are not closed for it. When they fill it alone,
    // the new connection itself is the one to go.
    while (!m_uparte.isEmpty() && m_uparte.size() + m_para.size() > grenseTilkoplingar)
        fjernEldste();
}

void Klokkeokt::loggAvvising(const QString &frå, const QString &grunn) {
    if (!m_avvisingsminutt.isActive())
        m_avvisingsminutt.start();
    // Past this many lines in a minute, refusals are only counted, and the minute timer logs the
    // number as one line. This keeps a busy client from filling the log.
    if (m_avvisingarNo >= avvisingslinjerKvartMinutt) {
        ++m_avvisingarHaldne;
        return;
    }
    ++m_avvisingarNo;
    Logg::linje(QStringLiteral("Klokkeøkta avviste ei tilkopling frå %1: %2.").arg(frå, grunn));
}

void Klokkeokt::sjekkUsendt() {
    // Takes the notes of the round before and leaves both sets empty for the next one.
    const QSet<QWebSocket *> over = std::exchange(m_overGrensa, {});
    const QSet<QWebSocket *> tok = std::exchange(m_tokImot, {});
    const QList<QWebSocket *> kanalar = findChildren<QWebSocket *>(Qt::FindDirectChildrenOnly);
    for (QWebSocket *kanal : kanalar) {
        if (kanal->bytesToWrite() <= grenseUsendt)
            continue;
        // A channel must be over the limit in two rounds running, with no bytes written between
        // them, to be cut off. One that is over but still taking data is noted again and judged
        // 100 ms later.
        if (over.contains(kanal) && !tok.contains(kanal))
            kuttAv(kanal);
        else
            m_overGrensa.insert(kanal);
    }
}

void Klokkeokt::kuttAv(QWebSocket *kanal) {
    loggAvvising(adressetekst(kanal->peerAddress()), QStringLiteral("tek ikkje imot"));
    // Aborted rather than closed, since a closing frame would queue behind the very bytes the
    // device is not taking.
    kanal->abort();
}

QSet<QByteArray> Klokkeokt::vertar() const {
    const QByteArray port = ":" + QByteArray::number(m_tenar->serverPort());
    QSet<QByteArray> vertar{"127.0.0.1" + port, "localhost" + port, "[::1]" + port};
    if (m_vert != QHostAddress(QHostAddress::LocalHost)) {
        const QList<QHostAddress> adresser = QNetworkInterface::allAddresses();
        for (const QHostAddress &a : adresser) {
            if (a.isLoopback())
                continue;
            // Cuts off the zone of a link-local address: "fe80::1%eth0" becomes "fe80::1", and
            // then "[fe80::1]:4000" with brackets and port.
            const QString tekst = a.toString().section(u'%', 0, 0);
            vertar.insert((a.protocol() == QAbstractSocket::IPv6Protocol
                               ? "[" + tekst.toLatin1() + "]"
                               : tekst.toLatin1()) +
                          port);
        }
    }
    return vertar;
}

// The request is only peeked at: a WebSocket upgrade goes to the channel server unread.
void Klokkeokt::lesForespurnad(QTcpSocket *sokkel) {
    // Peeking leaves the bytes in the socket, so each call sees the request from its start,
    // together with what has come since.
    const QByteArray sett = sokkel->peek(hovudGrense);
    const qsizetype slutt = sett.indexOf("\r\n\r\n");
    // The headers have not ended yet. The next readyRead tries again, unless the peeked bytes
    // already fill the limit.
    if (slutt < 0) {
        if (sett.size() >= hovudGrense)
            svarHttp(sokkel, "431 Request Header Fields Too Large", "text/plain", {});
        return;
    }
    const std::optional<Forespurnad> f = tolk(sett.left(slutt));
    if (!f) {
        svarHttp(sokkel, "400 Bad Request", "text/plain", {});
        return;
    }
    const QByteArray opphav = f->hovud.value("origin");
    const QByteArray vert = f->hovud.value("host").toLower();
    // A name that someone else's DNS points here is not this channel's (DNS rebinding).
    if (!vertar().contains(vert)) {
        loggAvvising(adressetekst(sokkel->peerAddress()), QStringLiteral("ukjend vert"));
        svarHttp(sokkel, "421 Misdirected Request", "text/plain", {});
        return;
    }
    const bool oppgradering = f->hovud.value("upgrade").toLower() == "websocket";
    if (oppgradering) {
        // A page from elsewhere may not reach the channel through the user's browser.
        if (!opphav.isEmpty() && opphav.toLower() != "http://" + vert) {
            loggAvvising(adressetekst(sokkel->peerAddress()), QStringLiteral("framand side"));
            svarHttp(sokkel, "403 Forbidden", "text/plain", {});
            return;
        }
        // From here the channel the server makes of it owns the socket. The frame guard reads
        // each piece that comes before the channel does (it is connected first), from when the
        // channel exists on.
        sokkel->disconnect(this);
        auto lesing = std::make_shared<Rammelesing>();
        connect(sokkel, &QTcpSocket::readyRead, this,
                [this, sokkel, lesing] { lesRammer(sokkel, *lesing); });
        // Kept until følgRammer finds the channel made from this socket and starts the reading.
        m_oppgraderande.append({sokkel, lesing});
        // This connection from nySokkel would otherwise delete the socket although the channel
        // owns it now.
        disconnect(sokkel, &QTcpSocket::disconnected, sokkel, &QObject::deleteLater);
        stoppVentetid(sokkel);
        // The connection stops counting as a plain socket here; nyKanal counts it again as a
        // channel when the handshake is done.
        m_uparte.removeAll(sokkel);
        sokkel->setParent(nullptr);
        m_kanalar->handleConnection(sokkel);
        return;
    }
    if (f->metode != "GET") {
        svarHttp(sokkel, "405 Method Not Allowed", "text/plain", {});
        return;
    }
    // Drops the query, so "/index.html?x=1" is served as "/index.html".
    const QByteArray sti =
        f->sti.left(f->sti.indexOf('?') < 0 ? f->sti.size() : f->sti.indexOf('?'));
    if (sti != "/" && sti != "/index.html") {
        svarHttp(sokkel, "404 Not Found", "text/plain", {});
        return;
    }
    QFile side(QStringLiteral(":/klokke/klokke.html"));
    side.open(QIODevice::ReadOnly);
    svarHttp(sokkel, "200 OK", "text/html; charset=utf-8", side.readAll());
}

void Klokkeokt::svarHttp(QTcpSocket *sokkel, const QByteArray &status, const QByteArray &type,
                         const QByteArray &innhald) {
    // Stops further readyRead calls, so a request gets one answer. The deleteLater connection has
    // the socket itself as receiver and stays, freeing it after the disconnect.
    sokkel->disconnect(this);
    stoppVentetid(sokkel);
    // Closing a TCP socket with unread bytes can reset the connection and lose the answer on its
    // way, so they are read and thrown away.
    sokkel->readAll();
    QByteArray svar =
        "HTTP/1.1 " + status + "\r\nContent-Type: " + type +
        "\r\nContent-Length: " + QByteArray::number(innhald.size()) +
        "\r\nCache-Control: no-cache"
        "\r\nX-Content-Type-Options: nosniff"
        "\r\nContent-Security-Policy: default-src 'none'; script-src 'unsafe-inline'; "
        "style-src 'unsafe-inline'; img-src data:; connect-src 'self'"
        "\r\nConnection: close\r\n\r\n" +
        innhald;
    sokkel->write(svar);
    // Waits until the answer is written before closing, which abort would not do.
    sokkel->disconnectFromHost();
}

void Klokkeokt::nyKanal() {
    while (QWebSocket *kanal = m_kanalar->nextPendingConnection()) {
        kanal->setParent(this);
        kanal->setMaxAllowedIncomingMessageSize(meldingGrense);
        kanal->setMaxAllowedIncomingFrameSize(meldingGrense);
        connect(kanal, &QWebSocket::textMessageReceived, this,
                [this, kanal](const QString &t) { kanalMelding(kanal, t); });
        connect(kanal, &QWebSocket::binaryMessageReceived, this,
                [this, kanal] { avvis(kanal, QStringLiteral("ukjend-melding")); });
        // Written bytes are the sign that the device is taking data, and sjekkUsendt spares such a
        // channel for the round.
        connect(kanal, &QWebSocket::bytesWritten, this, [this, kanal] { m_tokImot.insert(kanal); });
        connect(kanal, &QWebSocket::disconnected, this, [this, kanal] {
            kanal->deleteLater();
            m_overGrensa.remove(kanal);
            m_tokImot.remove(kanal);
            // remove tells whether the channel was in the map, so a signal goes out only when a
            // paired or waiting device was really lost.
            if (m_para.remove(kanal))
                emit talKoplaEndra();
            if (m_ventar.remove(kanal))
                emit tilstandEndra();
        });
        // The handshake is done, and the same waiting time now applies to the first message, until
        // kanalMelding stops it.
        avbrytEtterVentetid(kanal, [kanal] { kanal->abort(); });
        nyUpara(kanal);
        følgRammer(kanal);
    }
    m_usendtvakt.start();
}

void Klokkeokt::følgRammer(QWebSocket *kanal) {
    m_oppgraderande.removeIf([](const auto &o) { return !o.first; });
    for (auto i = m_oppgraderande.begin(); i != m_oppgraderande.end(); ++i) {
        QTcpSocket *sokkel = i->first;
        // The channel does not give out its socket, so the pair is found by the peer's address and
        // port, which differ between connections open to this server at the same time.
        if (sokkel->peerPort() != kanal->peerPort() ||
            sokkel->peerAddress() != kanal->peerAddress())
            continue;
        const std::shared_ptr<Rammelesing> lesing = i->second;
        m_oppgraderande.erase(i);
        // Connected after the channel's own reading: what it leaves is read already.
        connect(sokkel, &QTcpSocket::readyRead, this,
                [sokkel, lesing] { lesing->lest = sokkel->bytesAvailable(); });
        lesing->starta = true;
        // Frames may have come together with the upgrade, before `starta` was set, and are read
        // now without waiting for another readyRead.
        lesRammer(sokkel, *lesing);
        return;
    }
}

void Klokkeokt::lesRammer(QTcpSocket *sokkel, Rammelesing &lesing) {
    if (!lesing.starta)
        return;
    const QByteArray ventande = sokkel->peek(sokkel->bytesAvailable());
    // With 25 bytes waiting and 10 of them read before, only the last 15 go to the guard, and
    // `lest` becomes 25. When the channel has taken its share, the handler from følgRammer sets
    // `lest` to what remains.
    const Rammevakt::Utfall utfall = lesing.vakt.les(
        ventande.mid(std::min<qint64>(lesing.lest, ventande.size())), m_monoton.elapsed());
    lesing.lest = ventande.size();
    if (utfall == Rammevakt::Utfall::Ok)
        return;
    loggAvvising(adressetekst(sokkel->peerAddress()), utfall == Rammevakt::Utfall::Umaskert
                                                          ? QStringLiteral("umaskert ramme")
                                                          : QStringLiteral("for mange ping"));
    sokkel->abort();
}

void Klokkeokt::kanalMelding(QWebSocket *kanal, const QString &tekst) {
    // Only the first message counts. A device that is paired or waiting has nothing more to say,
    // and what it sends is ignored.
    if (m_para.contains(kanal) || m_ventar.contains(kanal))
        return;
    stoppVentetid(kanal);
    m_uparte.removeAll(kanal);
    // Text that is not a JSON object gives an empty one here, which has neither token nor code and
    // ends as "ukjend-melding".
    const QJsonObject melding = QJsonDocument::fromJson(tekst.toUtf8()).object();
    const QString token = melding.value(QStringLiteral("token")).toString();
    const QJsonValue kode = melding.value(QStringLiteral("par"));
    if (!token.isEmpty()) {
        if (!m_paring.kjennerAtt(token)) {
            avvis(kanal, QStringLiteral("ukjend-eining"));
            return;
        }
        // Sent before the signals below, so the greeting comes ahead of any timetable a listener
        // sends in answer to einingKopla.
        kanal->sendTextMessage(::tekst({{QStringLiteral("velkommen"), QStringLiteral("Durmo")}}));
        m_para.insert(kanal, token);
        emit talKoplaEndra();
        emit einingKopla();
        return;
    }
    if (!kode.isString()) {
        avvis(kanal, QStringLiteral("ukjend-melding"));
        return;
    }
    // Waiting channels have left m_uparte, so their number is limited here. When it is reached,
    // the code is not even tried.
    const Klokkeparing::Utfall utfall = m_ventar.size() >= grenseUparte
                                            ? Klokkeparing::Utfall::ForMange
                                            : m_paring.prøv(kode.toString());
    if (utfall != Klokkeparing::Utfall::RettKode) {
        avvis(kanal, utfall == Klokkeparing::Utfall::FeilKode   ? QStringLiteral("feil-kode")
                     : utfall == Klokkeparing::Utfall::ForMange ? QStringLiteral("for-mange")
                                                                : QStringLiteral("ingen-kode"));
        return;
    }
    // The name is the device's own word, shown on the screen: plain text, short.
    QString namn = melding.value(QStringLiteral("namn")).toString().simplified();
    // simplified has already made spaces of tabs and line breaks. This removes what is left of
    // control and format characters, such as those that turn the text direction, and a name with
    // nothing else in it becomes "Eining".
    namn.removeIf([](QChar c) {
        return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
    });
    if (namn.isEmpty())
        namn = QStringLiteral("Eining");
    // Six random bytes become an id of 12 hex digits, by which godta and avvisEining find the
    // channel again.
    QByteArray id(6, Qt::Uninitialized);
    for (char &c : id)
        c = char(QRandomGenerator::system()->bounded(256));
    m_ventar.insert(kanal, {QString::fromLatin1(id.toHex()), namn.left(64),
                            adressetekst(kanal->peerAddress())});
    Logg::linje(QStringLiteral("Klokkeøkta ventar på at ei eining frå %1 blir sleppt inn.")
                    .arg(adressetekst(kanal->peerAddress())));
    // Tells the device its code was right but that someone must still let it in; the token follows
    // from godta.
    kanal->sendTextMessage(::tekst({{QStringLiteral("ventar"), true}}));
    emit tilstandEndra();
}

QWebSocket *Klokkeokt::ventande(const QString &id) const {
    for (auto i = m_ventar.cbegin(); i != m_ventar.cend(); ++i) {
        if (i.value().id == id)
            return i.key();
    }
    return nullptr;
}

bool Klokkeokt::godta(const QString &id) {
    QWebSocket *kanal = ventande(id);
    if (!kanal)
        return false;
    // Taken out before pairing: should the code end during par, avvisVentande would otherwise
    // refuse this device along with the rest.
    const Klokketilstand::Ventande eining = m_ventar.take(kanal);
    const Klokkeparing::Svar svar = m_paring.par(eining.namn);
    if (svar.utfall != Klokkeparing::Utfall::Para) {
        avvis(kanal, QStringLiteral("ingen-kode"));
        emit tilstandEndra();
        return false;
    }
    Logg::linje(QStringLiteral("Klokkeøkta para ei ny eining frå %1.").arg(eining.adresse));
    kanal->sendTextMessage(::tekst({{QStringLiteral("token"), svar.token}}));
    // Entered after the token is sent, so the token comes before any timetable message, as
    // sendMessage writes only to channels in m_para.
    m_para.insert(kanal, svar.token);
    emit talKoplaEndra();
    emit einingKopla();
    return true;
}

bool Klokkeokt::avvisEining(const QString &id) {
    QWebSocket *kanal = ventande(id);
    // The device may have left, or been answered already, since the list was shown.
    if (!kanal)
        return false;
    m_ventar.remove(kanal);
    avvis(kanal, QStringLiteral("avvist"));
    emit tilstandEndra();
    return true;
}

void Klokkeokt::avvisVentande(const QString &grunn) {
    if (m_ventar.isEmpty())
        return;
    // The channels are copied and the map cleared before any is closed. The disconnected handler
    // then finds nothing to remove, and one tilstandEndra covers them all.
    const QList<QWebSocket *> kanalar = m_ventar.keys();
    m_ventar.clear();
    for (QWebSocket *kanal : kanalar)
        avvis(kanal, grunn);
    emit tilstandEndra();
}

// Sends the reason as a message and again as the close reason. The caller must have taken the
// channel out of m_ventar itself.
void Klokkeokt::avvis(QWebSocket *kanal, const QString &grunn) {
    loggAvvising(adressetekst(kanal->peerAddress()), grunn);
    kanal->sendTextMessage(tekst({{QStringLiteral("feil"), grunn}}));
    kanal->close(QWebSocketProtocol::CloseCodePolicyViolated, grunn);
}

void Klokkeokt::sendMessage(const QMap<QString, QString> &melding, const Feilhandsamar &feil) {
    if (m_para.isEmpty()) {
        if (feil)
            feil(QStringLiteral("Ingen para eining er kopla til."));
        return;
    }
    const QString json = Klokkemeldingar::somLinje(melding);
    // sendTextMessage returns the number of bytes sent, so the length is counted in UTF-8: "ø" is
    // one character but two bytes, and comparing with the text's own length would report failures.
    const qint64 lengd = json.toUtf8().size();
    int feila = 0;
    for (auto i = m_para.cbegin(); i != m_para.cend(); ++i) {
        if (i.key()->sendTextMessage(json) != lengd)
            ++feila;
    }
    // Walks a copy of the keys, since aborting a channel can remove it from m_para through the
    // disconnected handler. This limit acts at once, while sjekkUsendt gives a slow device another
    // round.
    for (QWebSocket *kanal : m_para.keys()) {
        if (kanal->bytesToWrite() > grenseKø)
            kuttAv(kanal);
    }
    if (feila > 0 && feil)
        feil(QStringLiteral("%1 av %2 einingar tok ikkje imot meldinga.")
                 .arg(feila)
                 .arg(m_para.size()));
}
