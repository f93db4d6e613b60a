// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The watch screen works the watch channel of the background service over a real session bus
// of the test's own: the service's object is on one connection under the service's name, the
// window's client on another, as two processes would have them.
#include "TestMiljo.h"
#include "Testbuss.h"
#include "day/klokke/Klokkeklient.h"
#include "day/klokke/Klokkeokt.h"
#include "day/klokke/Klokkeparing.h"
#include "menu/KlokkeKontroller.h"
#include "menu/Qrkode.h"
#include "model/Appid.h"
#include "model/Innstillingar.h"
#include "model/Lager.h"
#include "model/SkjulteFagMirror.h"
#include "shell/skrivebord/Klokketeneste.h"

#include <QDBusConnectionInterface>
#include <QNetworkInterface>
#include <QPointer>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QWebSocket>

#include <memory>

namespace {

// The code as a device types it.
QString utanMellomrom(QString kode) {
    return kode.remove(u' ');
}

} // namespace

class TstKlokkekontroller : public QObject {
    Q_OBJECT
    TestMiljo m_miljø;
    std::unique_ptr<Testbuss> m_buss;
    QDBusConnection m_tenestekopling{QString()};
    QDBusConnection m_vindaugskopling{QString()};
    std::unique_ptr<Lager> m_gruppe;
    std::unique_ptr<Lager> m_standard;
    std::unique_ptr<Innstillingar> m_innstillingar;
    std::unique_ptr<SkjulteFagMirror> m_skjulte;
    std::unique_ptr<Klokketeneste> m_teneste;
    std::unique_ptr<Klokkeklient> m_klient;
    int m_talKoplingar = 0;

    // The service takes its name and starts its channel.
    void startTeneste() {
        m_teneste = std::make_unique<Klokketeneste>(*m_gruppe, *m_innstillingar, *m_skjulte);
        m_teneste->start(m_tenestekopling);
        QVERIFY(m_tenestekopling.interface()->registerService(Appid::tenestenamn()).isValid());
    }
    void stoppTeneste() {
        m_tenestekopling.unregisterObject(Appid::klokkestig());
        m_tenestekopling.interface()->unregisterService(Appid::tenestenamn());
        m_teneste.reset();
    }

private slots:
    void init() {
        const QString mappe = m_miljø.nyMappe();
        m_gruppe = std::make_unique<Lager>(mappe + "/gruppe.ini");
        m_standard = std::make_unique<Lager>(mappe + "/standard.ini");
        m_innstillingar = std::make_unique<Innstillingar>(*m_standard);
        m_skjulte = std::make_unique<SkjulteFagMirror>(*m_gruppe);
        QVERIFY(m_innstillingar->setKlokkePort(0));
        // Nothing to activate: the test starts the service itself.
        m_buss =
            std::make_unique<Testbuss>(m_miljø.nyMappe(), QProcessEnvironment::systemEnvironment());
        QVERIFY(!m_buss->adresse().isEmpty());
        ++m_talKoplingar;
        m_tenestekopling = m_buss->kopling(QStringLiteral("teneste%1").arg(m_talKoplingar));
        m_vindaugskopling = m_buss->kopling(QStringLiteral("vindauge%1").arg(m_talKoplingar));
        QVERIFY(m_tenestekopling.isConnected() && m_vindaugskopling.isConnected());
        m_klient = std::make_unique<Klokkeklient>(m_vindaugskopling);
    }
    void cleanup() {
        m_klient.reset();
        m_teneste.reset();
        QDBusConnection::disconnectFromBus(m_tenestekopling.name());
        QDBusConnection::disconnectFromBus(m_vindaugskopling.name());
        m_tenestekopling = m_vindaugskopling = QDBusConnection(QString());
        m_buss.reset();
    }

    // The screen opens on a fresh code from the service that pairs a device once; a code made
    // void says so; forgetting the devices takes a confirmation; the switch moves the channel.
    void parOgGloym() {
        startTeneste();
        Klokkeokt &okt = m_teneste->okt();
        auto *k = new KlokkeKontroller(*m_klient, *m_innstillingar);
        QTRY_VERIFY(k->harKode());
        QVERIFY2(QRegularExpression("^\\d{3} \\d{3}$").match(k->kode()).hasMatch(),
                 qPrintable(k->kode()));
        const QString kode = utanMellomrom(k->kode());
        QCOMPARE(kode, okt.paring()->kode());
        QCOMPARE(k->kodeOpplesen(),
                 QStringLiteral("Kode: ") +
                     QString(kode).replace(QRegularExpression("(\\d)(?=\\d)"), "\\1 "));
        QCOMPARE(k->kodeStatus(), QStringLiteral("Koden gjeld til %1 og kan para éi eining.")
                                      .arg(okt.paring()->kodeGjeldTil().toLocalTime().toString(
                                          QStringLiteral("HH:mm"))));
        QVERIFY(k->lyttar());
        QCOMPARE(k->adresse(), okt.adresse());
        QVERIFY(k->adresse().startsWith(QStringLiteral("http://127.0.0.1:")));

        // A device gives the code; the screen names it and where it is, and lets it in.
        QWebSocket eining;
        QSignalSpy kopla(&eining, &QWebSocket::connected);
        QUrl kanal(okt.adresse());
        kanal.setScheme(QStringLiteral("ws"));
        eining.open(kanal);
        QVERIFY(kopla.wait(5000));
        eining.sendTextMessage(QStringLiteral("{\"par\":\"%1\",\"namn\":\"Klokka\"}").arg(kode));
        QTRY_COMPARE(k->ventar().size(), 1);
        const QVariantMap ventande = k->ventar().first().toMap();
        QCOMPARE(ventande.value("tekst").toString(),
                 QStringLiteral("«Klokka» på 127.0.0.1 vil få timeplanen. Slepp ho inn berre om "
                                "det er eininga di."));
        QVERIFY(k->harKode());
        k->godta(ventande.value("id").toString());
        QTRY_COMPARE(k->ventar().size(), 0);
        QTRY_VERIFY(!k->harKode());
        QVERIFY(k->kodeStatus().startsWith(QStringLiteral("Eininga er para")));
        QTRY_COMPARE(k->einingar(), QStringLiteral("Para einingar: 1. Tilkopla no: 1."));

        // A new code; wrong tries leave it standing.
        k->lagKode();
        QTRY_VERIFY(k->harKode());
        const QString feil = utanMellomrom(k->kode()) == "000000" ? "111111" : "000000";
        for (int i = 0; i < Klokkeparing::forsøk; ++i)
            okt.paring()->prøv(feil);
        QTest::qWait(50);
        QVERIFY(k->harKode());

        QSignalSpy gloym(k, &KlokkeKontroller::visGloym);
        k->gloymEiningar();
        QCOMPARE(gloym.count(), 1);
        QCOMPARE(k->talEiningar(), 1);
        k->gloymStadfesta();
        QTRY_COMPARE(k->talEiningar(), 0);
        QVERIFY(!m_standard->har(Innstillingar::klokkeEiningarNøkkel));

        // The switch writes the setting, and the channel moves at once, to the machine's own
        // address on the network when it has one, shown as a QR code too.
        QVERIFY(k->qrKode().isEmpty());
        QSignalSpy adresse(k, &KlokkeKontroller::adresseEndra);
        k->setLokaltNett(true);
        QVERIFY(m_innstillingar->klokkeLokaltNett());
        QVERIFY(k->lokaltNett());
        QTRY_VERIFY(adresse.count() > 0);
        QTRY_VERIFY(k->lyttar());
        QTRY_COMPARE(k->adresse(), okt.adresse());
        const QList<QHostAddress> adresser = QNetworkInterface::allAddresses();
        const bool harNett =
            std::any_of(adresser.cbegin(), adresser.cend(), [](const QHostAddress &a) {
                return a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback() &&
                       !a.isLinkLocal();
            });
        QCOMPARE(!k->adresse().startsWith(QStringLiteral("http://127.0.0.1:")), harNett);
        QCOMPARE(k->qrKode(), Qrkode::dataAdresse(k->adresse()));
        QVERIFY(k->qrKode().startsWith(QStringLiteral("data:image/png;base64,")));

        QSignalSpy ferdig(k, &KlokkeKontroller::ferdig);
        QSignalSpy lukk(k, &KlokkeKontroller::lukk);
        k->avbryt();
        QCOMPARE(lukk.count(), 1);
        QPointer<KlokkeKontroller> vakt(k);
        connect(k, &KlokkeKontroller::ferdig, k, &QObject::deleteLater);
        k->lukka();
        QCOMPARE(ferdig.count(), 1);
        QTRY_VERIFY(!vakt);
    }

    // Without the service the screen says it waits for it, and shows the code once the service
    // has come; when the service goes again, so does the code.
    void utanTeneste() {
        KlokkeKontroller k(*m_klient, *m_innstillingar);
        QTRY_VERIFY(k.lyttarIkkjeTekst().startsWith(QStringLiteral("Ventar på Durmo-tenesta")));
        QVERIFY(!k.lyttar());
        QVERIFY(!k.harKode());
        startTeneste();
        QTRY_VERIFY(k.lyttar());
        k.lagKode();
        QTRY_VERIFY(k.harKode());
        stoppTeneste();
        QTRY_VERIFY(!k.lyttar());
        QVERIFY(!k.harKode());
    }

    // The QR code of an address of 26 letters is a version 2 code (25 modules) in its quiet zone
    // of four, with its three finder patterns where a reader looks for them.
    void qrKode() {
        const QImage kode = Qrkode::bilete(QStringLiteral("http://192.168.1.20:47474/"));
        QCOMPARE(kode.size(), QSize(33, 33));
        const auto mørk = [&](int x, int y) { return qGray(kode.pixel(x, y)) < 128; };
        for (const QPoint &hjørne : {QPoint(4, 4), QPoint(22, 4), QPoint(4, 22)}) {
            for (int i = 0; i < 7; ++i) {
                QVERIFY(mørk(hjørne.x() + i, hjørne.y()));
                QVERIFY(mørk(hjørne.x(), hjørne.y() + i));
                QVERIFY(mørk(hjørne.x() + 6, hjørne.y() + i));
            }
            QVERIFY(!mørk(hjørne.x() + 1, hjørne.y() + 1));
            QVERIFY(mørk(hjørne.x() + 3, hjørne.y() + 3));
        }
        for (int i = 0; i < 33; ++i)
            QVERIFY(!mørk(i, 0) && !mørk(0, i) && !mørk(i, 3) && !mørk(32, i));
    }

    // A channel that cannot listen (its port taken) says so, and its button moves it to a port
    // that is free.
    void lyttarIkkje() {
        QTcpServer oppteken;
        QVERIFY(oppteken.listen(QHostAddress::LocalHost));
        QVERIFY(m_innstillingar->setKlokkePort(oppteken.serverPort()));
        startTeneste();
        KlokkeKontroller k(*m_klient, *m_innstillingar);
        QTRY_VERIFY(k.tenestaSvarar());
        QVERIFY(!k.lyttar());
        QCOMPARE(k.adresse(), QString());
        QVERIFY(k.lyttarIkkjeTekst().contains(QString::number(oppteken.serverPort())));
        QVERIFY(k.portOppteken());
        k.brukLedigPort();
        QVERIFY(m_innstillingar->klokkePort() != oppteken.serverPort());
        QTRY_VERIFY(k.lyttar());
        QVERIFY(!k.portOppteken());
        QCOMPARE(QUrl(k.adresse()).port(), int(m_innstillingar->klokkePort()));
    }
};

QTEST_GUILESS_MAIN(TstKlokkekontroller)
#include "tst_klokkekontroller.moc"
