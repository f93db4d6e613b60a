// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StdoutFangar.h"
#include "TestMiljo.h"
#include "Testfag.h"
#include "day/klokke/Klokkemeldingar.h"
#include "day/klokke/Klokkeokt.h"
#include "day/klokke/Klokkesendar.h"
#include "day/klokke/Rammevakt.h"
#include "model/Dag.h"
#include "model/Innstillingar.h"
#include "model/Lager.h"
#include "model/SkjulteFagMirror.h"
#include "model/Tidskjelde.h"
#include "model/Timeplanlager.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWebSocket>

namespace {

const QString dagFeil = QStringLiteral("Feil med å sende “celler” til klokka.");
const QString referatFeil =
    QStringLiteral("Feil med å sende “lagTimeplanReferatTilKlokke” til klokka.");

QString json(const FagCelleData &f) {
    return QString::fromUtf8(f.koda());
}

// The watch session and what sends the store to it, as the background service runs them, over
// store files of their own. The channel listens on a port the system picks.
struct Oppsett {
    explicit Oppsett(const QString &mappe)
        : gruppe(mappe + "/gruppe.ini")
        , standard(mappe + "/standard.ini")
        , innstillingar(standard)
        , skjulte(gruppe) {
        innstillingar.setKlokkePort(0);
        økt = std::make_unique<Klokkeokt>(innstillingar);
        sendar = std::make_unique<Klokkesendar>(gruppe, innstillingar, skjulte, *økt);
    }
    void start() { økt->aktiver(); }
    // Lets in the device that waits, as the pupil does on the watch screen.
    bool slippInn() {
        if (!QTest::qWaitFor([this] { return !økt->tilstand().ventar.isEmpty(); }, 5000))
            return false;
        return økt->godta(økt->tilstand().ventar.first().id);
    }
    QUrl kanal() const {
        QUrl url(økt->adresse());
        url.setScheme(QStringLiteral("ws"));
        return url;
    }
    Lager gruppe;
    Lager standard;
    Innstillingar innstillingar;
    SkjulteFagMirror skjulte;
    std::unique_ptr<Klokkeokt> økt;
    std::unique_ptr<Klokkesendar> sendar;
};

// A companion device: a real WebSocket client that keeps every frame it gets.
struct Klient {
    explicit Klient(const QString &opphav = {})
        : sokkel(opphav) {
        QObject::connect(&sokkel, &QWebSocket::textMessageReceived, &sokkel,
                         [this](const QString &t) {
                             mottatt.append(QJsonDocument::fromJson(t.toUtf8()).object());
                         });
    }
    bool kople(const QUrl &url) {
        QSignalSpy kopla(&sokkel, &QWebSocket::connected);
        sokkel.open(url);
        return kopla.wait(5000);
    }
    void send(const QJsonObject &obj) {
        sokkel.sendTextMessage(QString::fromUtf8(QJsonDocument(obj).toJson()));
    }
    QMap<QString, QString> tekstar(qsizetype i) const {
        QMap<QString, QString> ut;
        const QJsonObject obj = mottatt.value(i);
        for (auto it = obj.begin(); it != obj.end(); ++it)
            ut.insert(it.key(), it.value().toString());
        return ut;
    }
    QWebSocket sokkel;
    QList<QJsonObject> mottatt;
};

QJsonObject feil(const QString &grunn) {
    return {{QStringLiteral("feil"), grunn}};
}

// This process's resident memory in kB.
qint64 rss() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &linje : status.readAll().split('\n')) {
        if (linje.startsWith("VmRSS:"))
            return linje.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

} // namespace

class TstKlokke : public QObject {
    Q_OBJECT
    TestMiljo m_miljø;

private slots:
    void initTestCase() { Tidskjelde::set(QDateTime(QDate(2026, 12, 14), QTime(7, 30))); }

    // Monday with A at 08:00 and B at 09:00, B hidden: the day message holds only A, with B's id
    // under "Skjulte"; the week summary, read from the store, holds both. A device that pairs
    // gets both at once, each later change of the day in the store, and the summary each time
    // a day page appears.
    void paraEiningFaarDagOgReferat() {
        Oppsett o(m_miljø.nyMappe());
        const FagCelleData a = testfag("A", {.id = "a"});
        const FagCelleData b = testfag("B", {.start = "09:00", .id = "b"});
        Timeplanlager::skrivDag(o.gruppe, "man", {b, a});
        o.skjulte.leggTil(b);
        o.start();
        QVERIFY(o.økt->støtta());

        Klient klient;
        QVERIFY(klient.kople(o.kanal()));
        klient.send({{"par", o.økt->paring()->lagKode()}, {"namn", "Klokke\u001b[2J"}});
        // The right code alone pairs nothing: the screen shows who waits, without controls.
        const QList<QJsonObject> ventar{QJsonObject{{"ventar", true}}};
        QTRY_COMPARE(klient.mottatt, ventar);
        QCOMPARE(o.økt->paring()->talEiningar(), 0);
        QTRY_COMPARE(o.økt->tilstand().ventar.size(), 1);
        QCOMPARE(o.økt->tilstand().ventar[0].namn, QStringLiteral("Klokke[2J"));
        QCOMPARE(o.økt->tilstand().ventar[0].adresse, QStringLiteral("127.0.0.1"));
        klient.mottatt.clear();
        QVERIFY(o.slippInn());
        QTRY_COMPARE(klient.mottatt.size(), 3);
        const QString token = klient.mottatt[0].value("token").toString();
        QVERIFY(token.size() >= 40);
        const QMap<QString, QString> dagmelding{{"man-Fagceller", json(a)}, {"Skjulte", "b"}};
        const QMap<QString, QString> referat{{"man-Fagceller", json(b) + "|" + json(a)}};
        QCOMPARE(klient.tekstar(1), dagmelding);
        QCOMPARE(klient.tekstar(2), referat);
        QCOMPARE(o.økt->talKopla(), 1);
        QCOMPARE(o.økt->paring()->kode(), QString());

        // The store keeps the token's hash only.
        QFile fil(o.standard.filsti());
        QVERIFY(fil.open(QIODevice::ReadOnly));
        QVERIFY(!fil.readAll().contains(token.toUtf8()));

        // Another process adds a lesson: the day goes out once.
        const FagCelleData c = testfag("C", {.start = "07:45", .id = "c"});
        Lager annan(o.gruppe.filsti());
        QVERIFY(Timeplanlager::skrivDag(annan, "man", {b, a, c}));
        QVERIFY(o.gruppe.lesPaaNytt());
        const QMap<QString, QString> nyDag{{"man-Fagceller", json(c) + "|" + json(a)},
                                           {"Skjulte", "b"}};
        QTRY_COMPARE(klient.mottatt.size(), 4);
        QCOMPARE(klient.tekstar(3), nyDag);
        const qsizetype mottatt = klient.mottatt.size();

        StdoutFangar ut;
        o.sendar->sendReferat();
        QTRY_COMPARE(klient.mottatt.size(), mottatt + 1);
        const QMap<QString, QString> nyttReferat{
            {"man-Fagceller", json(b) + "|" + json(a) + "|" + json(c)}};
        QCOMPARE(klient.tekstar(mottatt), nyttReferat);
        QCOMPARE(ut.linjer("{"), QStringList{Klokkemeldingar::somLinje(nyttReferat)});
        QCOMPARE(ut.linjer("Feil"), QStringList());
    }

    // A device comes back with its token; an unknown token is refused, and forgetting the
    // paired devices cuts those connected off.
    void tokenOgGloyming() {
        Oppsett o(m_miljø.nyMappe());
        o.start();
        Klient fyrst;
        QVERIFY(fyrst.kople(o.kanal()));
        fyrst.send({{"par", o.økt->paring()->lagKode()}, {"namn", "Klokke"}});
        QVERIFY(o.slippInn());
        // Waiting, the token and the (empty) week summary.
        QTRY_COMPARE(fyrst.mottatt.size(), 3);
        const QString token = fyrst.mottatt[1].value("token").toString();
        fyrst.sokkel.close();
        QTRY_COMPARE(o.økt->talKopla(), 0);

        Klient att;
        QVERIFY(att.kople(o.kanal()));
        att.send({{"token", token}});
        QTRY_VERIFY(!att.mottatt.isEmpty());
        QCOMPARE(att.mottatt[0], (QJsonObject{{"velkommen", "Durmo"}}));
        QTRY_COMPARE(o.økt->talKopla(), 1);

        StdoutFangar ut;
        Klient framand;
        QVERIFY(framand.kople(o.kanal()));
        QSignalSpy lukka(&framand.sokkel, &QWebSocket::disconnected);
        framand.send({{"token", token + "x"}});
        QVERIFY(lukka.wait(5000));
        QCOMPARE(framand.mottatt, QList<QJsonObject>{feil("ukjend-eining")});
        const QStringList avvist = ut.linjer("Klokkeøkta avviste");
        QCOMPARE(avvist.size(), 1);
        QVERIFY(!avvist[0].contains(token));

        QSignalSpy attLukka(&att.sokkel, &QWebSocket::disconnected);
        QVERIFY(o.økt->paring()->gloymEiningar());
        QVERIFY(attLukka.wait(5000));
        QCOMPARE(o.økt->paring()->talEiningar(), 0);
        Klient etterpå;
        QVERIFY(etterpå.kople(o.kanal()));
        etterpå.send({{"token", token}});
        QTRY_COMPARE(etterpå.mottatt, QList<QJsonObject>{feil("ukjend-eining")});
    }

    // A week as large as the store holds goes out whole to a device that reads what it is sent:
    // every day and the summary when it pairs, and every day again when another process stores a
    // new week. The channel stays open throughout.
    void storVekeTilEiningSomLes() {
        Oppsett o(m_miljø.nyMappe());
        const auto veke = [](const QString &fagnavn) {
            QVariantMap veke;
            QList<FagCelleData> dag;
            for (int i = 0; i < Timeplanlager::flestPerDag; ++i) {
                const QTime start = QTime(7, 0).addSecs(180 * i);
                dag.append(testfag(fagnavn, {.start = start.toString("HH:mm"),
                                             .slutt = start.addSecs(2700).toString("HH:mm")}));
            }
            for (Dag d : alleDagar)
                veke.insert(Timeplanlager::fagcelleNøkkel(dagTekst(d)),
                            Timeplanlager::kodaDag(dag));
            return veke;
        };
        QVERIFY(o.gruppe.skrivFleire(veke("A")));
        o.start();
        StdoutFangar ut;
        Klient klient;
        QVERIFY(klient.kople(o.kanal()));
        klient.send({{"par", o.økt->paring()->lagKode()}});
        QVERIFY(o.slippInn());
        // Waiting, the token, five days and the summary.
        QTRY_COMPARE(klient.mottatt.size(), 8);
        QCOMPARE(klient.tekstar(7).value("fre-Fagceller").count("\"fagnavn\":\"A\""),
                 Timeplanlager::flestPerDag);

        Lager annan(o.gruppe.filsti());
        QVERIFY(annan.skrivFleire(veke("B")));
        QVERIFY(o.gruppe.lesPaaNytt());
        QTRY_COMPARE(klient.mottatt.size(), 13);
        QSet<QString> dagar;
        for (qsizetype i = 8; i < 13; ++i) {
            const QMap<QString, QString> melding = klient.tekstar(i);
            for (Dag d : alleDagar) {
                const QString nøkkel = Timeplanlager::fagcelleNøkkel(dagTekst(d));
                if (melding.value(nøkkel).count("\"fagnavn\":\"B\"") == Timeplanlager::flestPerDag)
                    dagar.insert(nøkkel);
            }
        }
        QCOMPARE(dagar.size(), qsizetype(alleDagar.size()));
        // The guard over what waits for each channel looks every tenth of a second.
        QTest::qWait(500);
        QCOMPARE(o.økt->talKopla(), 1);
        QCOMPARE(ut.linjer("Klokkeøkta avviste"), QStringList());
    }

    // Wrong codes never void the code, so a client guessing cannot keep the pupil from pairing;
    // all tries together are held to a few at once and then one a second. A code past its time
    // or used once pairs no more.
    void kodenHarGrenser() {
        Oppsett o(m_miljø.nyMappe());
        o.start();
        const auto prøv = [&](const QString &kode) {
            Klient k;
            if (!k.kople(o.kanal()))
                return QJsonObject();
            QSignalSpy svar(&k.sokkel, &QWebSocket::textMessageReceived);
            k.send({{"par", kode}});
            svar.wait(5000);
            return k.mottatt.value(0);
        };
        // Tries again until the limit lets one through.
        const auto prøvTil = [&](const QString &kode) {
            QJsonObject svar;
            [[maybe_unused]] const bool kom = QTest::qWaitFor(
                [&] {
                    svar = prøv(kode);
                    return svar != feil("for-mange");
                },
                5000);
            return svar;
        };
        StdoutFangar ut;
        const QString kode = o.økt->paring()->lagKode();
        const QString feilKode = kode == "000000" ? "111111" : "000000";
        for (int i = 0; i < Klokkeparing::forsøk; ++i)
            QCOMPARE(prøv(feilKode), feil("feil-kode"));
        QCOMPARE(prøv(kode), feil("for-mange"));
        QCOMPARE(o.økt->paring()->kode(), kode);
        for (const QString &linje : ut.linjer("Klokkeøkta avviste"))
            QVERIFY(!linje.contains(kode) && !linje.contains(feilKode));

        const QString ny = o.økt->paring()->lagKode();
        Tidskjelde::set(Tidskjelde::no().addSecs(Klokkeparing::kodeMinutt * 60));
        QCOMPARE(prøvTil(ny), feil("ingen-kode"));
        Tidskjelde::set(QDateTime(QDate(2026, 12, 14), QTime(7, 30)));

        // Two devices give the right code: the one turned away pairs nothing, the one let in
        // uses the code up, and any other still waiting is sent away.
        const QString brukt = o.økt->paring()->lagKode();
        // Each tries until the limit lets it through.
        std::vector<std::unique_ptr<Klient>> klientar;
        while (klientar.size() < 3) {
            auto k = std::make_unique<Klient>();
            QVERIFY(k->kople(o.kanal()));
            k->send({{"par", brukt}});
            QTRY_VERIFY(!k->mottatt.isEmpty());
            if (k->mottatt[0] == QJsonObject{{"ventar", true}})
                klientar.push_back(std::move(k));
            else
                QCOMPARE(k->mottatt[0], feil("for-mange"));
        }
        QTRY_COMPARE(o.økt->tilstand().ventar.size(), 3);
        const auto id = [&](int i) { return o.økt->tilstand().ventar[i].id; };
        QVERIFY(o.økt->avvisEining(id(0)));
        QCOMPARE(o.økt->tilstand().ventar.size(), 2);
        QVERIFY(o.økt->godta(id(0)));
        QVERIFY(!o.økt->godta(QStringLiteral("ukjend")));
        QCOMPARE(o.økt->tilstand().ventar.size(), 0);
        QCOMPARE(o.økt->paring()->talEiningar(), 1);
        QList<QJsonObject> svar;
        for (const auto &k : klientar) {
            QTRY_COMPARE(k->mottatt.size() > 1, true);
            svar.append(k->mottatt[1]);
        }
        QCOMPARE(std::count(svar.begin(), svar.end(), feil("avvist")), 1);
        QCOMPARE(std::count(svar.begin(), svar.end(), feil("ingen-kode")), 1);
        QCOMPARE(std::count_if(svar.begin(), svar.end(),
                               [](const QJsonObject &s) { return s.contains("token"); }),
                 1);
        QCOMPARE(prøvTil(brukt), feil("ingen-kode"));
    }

    // The frame guard reads frame headers wherever the pieces that come split them: masked
    // frames of every length form pass, a ping past the few at once stops it, and one unmasked
    // frame after good ones does too.
    void rammevakt_data() {
        QTest::addColumn<int>("bit");
        QTest::newRow("byte for byte") << 1;
        QTest::newRow("tre og tre") << 3;
        QTest::newRow("alt på ein gong") << 0;
    }
    void rammevakt() {
        QFETCH(int, bit);
        const auto ramme = [](quint8 kode, qint64 lengd, bool maskert = true) {
            QByteArray r(1, char(0x80 | kode));
            const char maske = maskert ? char(0x80) : char(0);
            if (lengd < 126) {
                r += char(maske | char(lengd));
            } else if (lengd < 65536) {
                r += char(maske | 126);
                r += char(lengd >> 8);
                r += char(lengd & 0xff);
            } else {
                r += char(maske | 127);
                for (int i = 7; i >= 0; --i)
                    r += char((lengd >> (8 * i)) & 0xff);
            }
            if (maskert)
                r += QByteArray("\x01\x02\x03\x04", 4);
            return r + QByteArray(lengd, 'x');
        };
        const auto les = [&](Rammevakt &vakt, const QByteArray &alt) {
            const int steg = bit > 0 ? bit : int(alt.size());
            Rammevakt::Utfall sist = Rammevakt::Utfall::Ok;
            for (qsizetype i = 0; i < alt.size() && sist == Rammevakt::Utfall::Ok; i += steg)
                sist = vakt.les(alt.mid(i, steg), 0);
            return sist;
        };
        const QByteArray gode = ramme(0x1, 5) + ramme(0x1, 125) + ramme(0x2, 126) +
                                ramme(0x2, 70000) + ramme(0x9, 3) + ramme(0x0, 0);
        Rammevakt vakt;
        QCOMPARE(les(vakt, gode), Rammevakt::Utfall::Ok);
        QByteArray pingar;
        for (int i = 1; i < int(Rammevakt::pingarPåEin); ++i)
            pingar += ramme(0x9, 0);
        QCOMPARE(les(vakt, pingar), Rammevakt::Utfall::Ok);
        QCOMPARE(les(vakt, ramme(0x9, 0)), Rammevakt::Utfall::ForMangePingar);
        // Two seconds on, the pings have come back.
        Rammevakt kvild;
        QCOMPARE(kvild.les(pingar + ramme(0x9, 0), 0), Rammevakt::Utfall::Ok);
        QCOMPARE(kvild.les(ramme(0x9, 0) + ramme(0x9, 0), 2000), Rammevakt::Utfall::Ok);

        Rammevakt umaskert;
        QCOMPARE(les(umaskert, gode + ramme(0x1, 2, false)), Rammevakt::Utfall::Umaskert);
    }

    // Clients that try to harm the channel, each as a raw TCP client: the channel stays up,
    // holds what it may, and writes a few refusal lines, then a count.
    void fiendtlegeKlientar_data() {
        QTest::addColumn<QString>("kva");
        QTest::newRow("forfalska vert") << "vert";
        QTest::newRow("mange som ventar") << "mange";
        QTest::newRow("pingflaum utan lesing") << "ping";
        QTest::newRow("para utan lesing") << "les ikkje";
        QTest::newRow("pingar i hopetal") << "pingar";
        QTest::newRow("umaskert ramme") << "umaskert";
        QTest::newRow("avvisingar i hopetal") << "logg";
    }
    void fiendtlegeKlientar() {
        QFETCH(QString, kva);
        Oppsett o(m_miljø.nyMappe());
        o.start();
        const quint16 port = QUrl(o.økt->adresse()).port();
        const auto kople = [&](const QByteArray &vert, bool oppgradering) {
            auto s = std::make_unique<QTcpSocket>();
            s->connectToHost(QHostAddress::LocalHost, port);
            if (!s->waitForConnected(5000))
                return s;
            QByteArray f = "GET / HTTP/1.1\r\nHost: " + vert + "\r\n";
            if (oppgradering)
                f += "Upgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Version: 13\r\n"
                     "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nOrigin: http://" +
                     vert + "\r\n";
            s->write(f + "\r\n");
            return s;
        };
        const QByteArray eigen = "127.0.0.1:" + QByteArray::number(port);
        StdoutFangar ut;
        if (kva == "vert") {
            // A name that points here through someone else's DNS, with a matching Origin.
            for (bool oppgradering : {false, true}) {
                auto s = kople("durmo.example.org:" + QByteArray::number(port), oppgradering);
                QTRY_VERIFY(s->state() == QAbstractSocket::UnconnectedState ||
                            s->bytesAvailable() > 0);
                QVERIFY(s->readAll().startsWith("HTTP/1.1 421"));
            }
            QCOMPARE(ut.linjer("Klokkeøkta avviste").size(), 2);
            auto rett = kople("localhost:" + QByteArray::number(port), false);
            QTRY_VERIFY(rett->bytesAvailable() > 0);
            QVERIFY(rett->readAll().startsWith("HTTP/1.1 200"));
        } else if (kva == "mange") {
            // Idle connections that never send a request: the oldest go first.
            std::vector<std::unique_ptr<QTcpSocket>> sokklar;
            for (int i = 0; i < 3 * Klokkeokt::grenseTilkoplingar; ++i) {
                sokklar.push_back(std::make_unique<QTcpSocket>());
                QSignalSpy kopla(sokklar.back().get(), &QTcpSocket::connected);
                sokklar.back()->connectToHost(QHostAddress::LocalHost, port);
                QVERIFY(kopla.wait(5000));
            }
            const auto opne = [&] {
                int tal = 0;
                for (const auto &s : sokklar)
                    tal += s->state() == QAbstractSocket::ConnectedState;
                return tal;
            };
            QTRY_COMPARE(opne(), Klokkeokt::grenseUparte);
            qInfo("%d idle connections: %lld file descriptors open in this process",
                  int(sokklar.size()), qint64(QDir(QStringLiteral("/proc/self/fd")).count()));
            for (std::size_t i = sokklar.size() - Klokkeokt::grenseUparte; i < sokklar.size(); ++i)
                QCOMPARE(sokklar[i]->state(), QAbstractSocket::ConnectedState);
            // A device may still pair.
            Klient k;
            QVERIFY(k.kople(o.kanal()));
            k.send({{"par", o.økt->paring()->lagKode()}});
            QVERIFY(o.slippInn());
            QTRY_COMPARE(o.økt->talKopla(), 1);
        } else if (kva == "ping" || kva == "les ikkje") {
            // A client that never reads what it is sent: 125-byte pings, each answered by a
            // pong of its size, or (paired) the week again and again. It is cut off before
            // what waits for it fills the memory.
            auto s = kople(eigen, true);
            s->setReadBufferSize(1024);
            QTRY_VERIFY(s->bytesAvailable() > 0);
            QVERIFY(s->peek(12).startsWith("HTTP/1.1 101"));
            const qint64 før = rss();
            qint64 sendt = 0;
            if (kva == "ping") {
                QByteArray ping("\x89\xfd\x01\x02\x03\x04", 6);
                ping += QByteArray(125, 'p');
                const QByteArray mange = ping.repeated(2000);
                while (s->state() == QAbstractSocket::ConnectedState &&
                       sendt < 100 * mange.size()) {
                    if (s->bytesToWrite() < mange.size()) {
                        s->write(mange);
                        sendt += mange.size();
                    }
                    QTest::qWait(5);
                }
            } else {
                QByteArray par = QJsonDocument(QJsonObject{{"par", o.økt->paring()->lagKode()}})
                                     .toJson(QJsonDocument::Compact);
                const QByteArray maske("\x01\x02\x03\x04", 4);
                for (qsizetype i = 0; i < par.size(); ++i)
                    par[i] = char(par[i] ^ maske[i % 4]);
                s->write(QByteArray(1, '\x81') + char(0x80 | par.size()) + maske + par);
                QVERIFY(o.slippInn());
                const QMap<QString, QString> veke{{"man-Fagceller", QString(4000, u'x')}};
                while (o.økt->talKopla() == 1 && sendt < 100'000'000) {
                    o.økt->sendMessage(veke, {});
                    sendt += 4000;
                    QCoreApplication::processEvents();
                }
            }
            // The client, which reads nothing, does not see the end itself; the channel has
            // let it go.
            QTRY_COMPARE(o.økt->findChildren<QWebSocket *>().size(), 0);
            qInfo("%s: RSS before %lld kB, after %lld kB, %lld kB sent", qPrintable(kva), før,
                  rss(), sendt / 1000);
            QCOMPARE(ut.linjer("Klokkeøkta avviste").size(), 1);
            QVERIFY(ut.linjer("Klokkeøkta avviste")[0].endsWith(kva == "ping" ? "for mange ping."
                                                                              : "tek ikkje imot."));
        } else if (kva == "pingar" || kva == "umaskert") {
            // A client that reads everything, but pings far more than a few times a second, or
            // sends a frame without the mask every client must use.
            auto s = kople(eigen, true);
            QTRY_VERIFY(s->bytesAvailable() > 0);
            QVERIFY(s->readAll().startsWith("HTTP/1.1 101"));
            QByteArray rammer;
            if (kva == "pingar") {
                for (int i = 0; i < 200; ++i)
                    rammer += QByteArray("\x89\x80\x01\x02\x03\x04", 6);
            } else {
                rammer = QByteArray("\x81\x02{}", 4);
            }
            s->write(rammer);
            QByteArray svar;
            QTRY_VERIFY_WITH_TIMEOUT(
                (svar += s->readAll(), s->state() == QAbstractSocket::UnconnectedState), 5000);
            // Each pong is two bytes; only the few first pings are answered.
            QVERIFY2(svar.count("\x8a\x00") <= int(Rammevakt::pingarPåEin),
                     qPrintable(QString::number(svar.count("\x8a\x00"))));
            QCOMPARE(ut.linjer("Klokkeøkta avviste").size(), 1);
            QVERIFY(ut.linjer("Klokkeøkta avviste")[0].endsWith(
                kva == "pingar" ? "for mange ping." : "umaskert ramme."));
        } else if (kva == "logg") {
            for (int i = 0; i < 50; ++i) {
                auto s = kople("durmo.example.org", false);
                QTRY_VERIFY(s->state() == QAbstractSocket::UnconnectedState ||
                            s->bytesAvailable() > 0);
            }
            QCOMPARE(ut.linjer("Klokkeøkta avviste").size(), Klokkeokt::avvisingslinjerKvartMinutt);
        }
        QVERIFY(o.økt->lyttar());
    }

    // With nothing paired, each change of a day with lessons and each summary writes one
    // failure line (the summary itself first); a day emptied sends nothing.
    void utanEiningFeilLinjer() {
        Oppsett o(m_miljø.nyMappe());
        o.start();
        StdoutFangar ut;
        QVERIFY(Timeplanlager::skrivDag(o.gruppe, "man", {}));
        o.sendar->sendReferat();
        QCOMPARE(ut.linjer("Feil"),
                 QStringList{referatFeil + " i “viewDidAppear”, Linje 141 i “TimeplanController” : "
                                           "Ingen para eining er kopla til."});
        QCOMPARE(ut.linjer("{"), QStringList{"{\"man-Fagceller\":\"\"}"});
        QCOMPARE(ut.linjer(dagFeil), QStringList());

        QVERIFY(Timeplanlager::skrivDag(o.gruppe, "man", {testfag("A", {.id = "a"})}));
        QCOMPARE(ut.linjer(dagFeil),
                 QStringList{dagFeil + " i “didSet” til “celler: [FagCelleData]”, Linje 73 i "
                                       "“TimeplanController”: Ingen para eining er kopla til."});
    }

    // The page over plain HTTP, and what the port refuses.
    void sidaOgAvvisingar() {
        Oppsett o(m_miljø.nyMappe());
        o.start();
        QNetworkAccessManager nett;
        const auto hent = [&](const QString &sti) {
            std::unique_ptr<QNetworkReply> svar(nett.get(QNetworkRequest(o.økt->adresse() + sti)));
            QSignalSpy ferdig(svar.get(), &QNetworkReply::finished);
            ferdig.wait(5000);
            return std::make_pair(svar->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                                  svar->header(QNetworkRequest::ContentTypeHeader).toString());
        };
        QCOMPARE(hent(""), std::make_pair(200, QStringLiteral("text/html; charset=utf-8")));
        QCOMPARE(hent("index.html?x=1").first, 200);
        QCOMPARE(hent("../etc/passwd").first, 404);

        // A page from another site, in the user's browser, cannot open the channel.
        Klient framand(QStringLiteral("http://example.org"));
        QSignalSpy feila(&framand.sokkel,
                         QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error));
        framand.sokkel.open(o.kanal());
        QVERIFY(feila.wait(5000));
        QCOMPARE(o.økt->talKopla(), 0);
    }

    // A new port moves the channel at once; a port that is taken leaves the session
    // unsupported, so nothing is sent or written; the end of the session is written.
    void portOgLivslaup() {
        Oppsett o(m_miljø.nyMappe());
        StdoutFangar ut;
        o.start();
        const QString før = o.økt->adresse();

        QTcpServer oppteken;
        QVERIFY(oppteken.listen(QHostAddress::LocalHost));
        o.standard.set(Innstillingar::klokkePortNøkkel, oppteken.serverPort());
        QCOMPARE(ut.linjer("Klokkeøkt blei inaktiv."), QStringList{"Klokkeøkt blei inaktiv."});
        QVERIFY(!o.økt->støtta());
        QCOMPARE(o.økt->adresse(), QString());
        QCOMPARE(ut.linjer("Klokkeøkta kan ikkje lytte på port").size(), 1);
        QVERIFY(Timeplanlager::skrivDag(o.gruppe, "man", {testfag("A", {.id = "a"})}));
        o.sendar->sendReferat();
        QCOMPARE(ut.linjer("Feil"), QStringList());

        o.standard.set(Innstillingar::klokkePortNøkkel, 0);
        QVERIFY(o.økt->støtta());
        QVERIFY(o.økt->adresse() != før);
        Klient k;
        QVERIFY(k.kople(o.kanal()));
        o.sendar.reset();
        o.økt.reset();
        QCOMPARE(ut.linjer("Klokkeøkt blei deaktivert."),
                 QStringList{"Klokkeøkt blei deaktivert."});
    }
};

QTEST_GUILESS_MAIN(TstKlokke)
#include "tst_klokke.moc"
