// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The welcome page's controller: the page address with its four image paths, and what the
// markers the page navigates to do.
#include "TestMiljo.h"
#include "menu/untis/UntisKoplingKontroller.h"
#include "model/Innstillingar.h"
#include "model/Lager.h"
#include "model/Timeplanlager.h"
#include "shell/Tenester.h"
#include "shell/Velkommen.h"
#include "views/LoadingKontroller.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

namespace {

// Drives Velkommen without a web engine or a window: the address helpers are called directly, and
// navigation is played by handing navigasjonStartar the addresses a page would go to. One Tenester
// lives through the whole run and holds the stored settings, so two keys are cleared before each
// test, and the navigation tests build a fresh Velkommen on top of it. Spies catch the signals.
// The controllers of the linking screen and the overlay are taken out of the signal arguments, and
// the tests then act as those screens by calling or emitting what they would.
const QStringList filer = {"WelcomeQuillo.html", "QuilloDrawanim.png", "GeoCell.png",
                           "ChemCell.png", "SSCell.png"};

// A folder whose path holds letters outside ASCII, with the page and the images in it,
// less `utan`.
QString lagMappe(TestMiljo &miljø, const QString &utan = {}) {
    // The space and the letters outside ASCII make the same path come out in two ways in the
    // address: percent-encoded in the file part, and as base64 of its UTF-8 bytes in the query.
    const QString mappe = miljø.nyMappe() + QStringLiteral("/Skule æøå");
    QDir().mkpath(mappe);
    for (const QString &namn : filer) {
        // With the default empty `utan` no name matches, so all five files are made.
        if (namn == utan)
            continue;
        QFile fil(mappe + QLatin1Char('/') + namn);
        // The files stay empty: opening them for writing is enough to create them, and the address
        // tests need only that they exist. A failure here aborts the run, since the helper returns
        // a value and cannot use QVERIFY.
        if (!fil.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(fil.fileName()));
    }
    return mappe;
}

} // namespace

class TstVelkommen : public QObject {
    Q_OBJECT
    TestMiljo m_miljø;
    std::unique_ptr<Tenester> m_tenester;

    bool harSettOppsett() const { return m_tenester->innstillingar().harSettOppsett(); }
    // The services are shared between the controllers made here, but the memory of a marker
    // already handled is not, so a test starts with a controller that has seen no navigation.
    std::unique_ptr<Velkommen> lagVelkommen() {
        return std::make_unique<Velkommen>(m_tenester->innstillingar(), m_tenester->untis(),
                                           m_tenester->oppdatering());
    }

private slots:
    void initTestCase() { m_tenester = std::make_unique<Tenester>(); }
    // Runs before every data row too, not just once per test function. Without it the flag stored
    // by one "@next" row would still be set when the next row expects it unset, and a linked
    // account would leak into the row without a link. If a removal fails, the test function is not
    // run.
    void init() {
        QVERIFY(m_tenester->standard().fjern(Innstillingar::harSettOppsettNøkkel));
        QVERIFY(m_tenester->standard().fjern(Innstillingar::untiskontoNøkkel));
    }
    void cleanupTestCase() { m_tenester.reset(); }

    void kodaSti_data() {
        QTest::addColumn<QString>("sti");
        QTest::addColumn<QByteArray>("base64");
        QTest::newRow("æøå og mellomrom")
            << QStringLiteral("/home/elev/Skule æøå/ChemCell.png")
            << QByteArray("L2hvbWUvZWxldi9Ta3VsZSDDpsO4w6UvQ2hlbUNlbGwucG5n");
        // Gives both special characters of the base64 alphabet: the bytes of "ng>" become "bmc+",
        // and "p/" with the first byte of "Ø" becomes "cC/D". The URL-safe alphabet would fail
        // here.
        QTest::newRow("pluss og skråstrek")
            << QStringLiteral("/tmp/Øving>/x.png") << QByteArray("L3RtcC/DmHZpbmc+L3gucG5n");
        // "þ" takes two bytes in UTF-8, so the path is 13 bytes long: four groups of three and one
        // byte over, which gives the two "=" at the end.
        QTest::newRow("to fyllteikn")
            << QStringLiteral("/tmp/þ/x.png") << QByteArray("L3RtcC/Dvi94LnBuZw==");
    }
    void kodaSti() {
        QFETCH(QString, sti);
        QFETCH(QByteArray, base64);
        QCOMPARE(Velkommen::kodaSti(sti), base64);
    }

    void adressaHarSidaOgBiletstiane() {
        const QString mappe = lagMappe(m_miljø);
        const QUrl adresse = Velkommen::lagAdresse(mappe);
        QVERIFY(adresse.isValid());
        const auto sti = [&](const char *namn) {
            return Velkommen::kodaSti(mappe + QLatin1Char('/') + QLatin1String(namn));
        };
        // The values go in as they are: "+", "/" and "=" are not percent-encoded.
        const QByteArray venta = QUrl::fromLocalFile(mappe + "/WelcomeQuillo.html").toEncoded() +
                                 "?iconUrl=" + sti("QuilloDrawanim.png") +
                                 "&geo=" + sti("GeoCell.png") + "&chem=" + sti("ChemCell.png") +
                                 "&ss=" + sti("SSCell.png");
        // Compared as bytes, so the order of the parameters counts as well as their values.
        QCOMPARE(adresse.toEncoded(), venta);
        QCOMPARE(adresse.toLocalFile(), mappe + "/WelcomeQuillo.html");
        // Goes the way back: base64 never holds "&", so the split is exact, and mid(3) drops "ss="
        // before the value is decoded to the path.
        const QByteArray ss = adresse.query(QUrl::FullyEncoded).toLatin1().split('&').last().mid(3);
        QCOMPARE(QString::fromUtf8(QByteArray::fromBase64(ss)), mappe + "/SSCell.png");
    }

    void adressaManglarUtanEiFil_data() {
        QTest::addColumn<QString>("utan");
        // The page itself is among the rows, so a missing page and a missing image are held to the
        // same rule: one file short gives an empty address, not one with a gap in it.
        for (const QString &namn : filer)
            QTest::newRow(qPrintable(namn)) << namn;
    }
    void adressaManglarUtanEiFil() {
        QFETCH(QString, utan);
        QVERIFY(Velkommen::lagAdresse(lagMappe(m_miljø, utan)).isEmpty());
    }

    void merkeINavigasjon_data() {
        QTest::addColumn<QString>("adresse");
        QTest::addColumn<bool>("gaarVidare");
        QTest::addColumn<int>("merke");
        const QString side = QStringLiteral("file:///opt/durmo/velkommen/WelcomeQuillo.html");
        QTest::newRow("@next") << side + "?@next" << true << int(Velkommen::Merke::neste);
        QTest::newRow("@untis") << side + "?@untis" << true << int(Velkommen::Merke::untis);
        // "@untis" stands first in the address, so this row shows that the choice does not follow
        // the order of the markers.
        QTest::newRow("begge: @next vinn")
            << side + "?@untis&@next" << true << int(Velkommen::Merke::neste);
        QTest::newRow("vanleg lenkje")
            << QStringLiteral("https://durmo.example/om") << false << int(Velkommen::Merke::ingen);
        // The page's own first load also passes through navigation. Its query holds base64 and an
        // empty value but no marker, so it must neither be stopped nor store the flag.
        QTest::newRow("sida sjølv")
            << side + "?iconUrl=L2E/Yj1j&geo=" << false << int(Velkommen::Merke::ingen);
    }
    void merkeINavigasjon() {
        QFETCH(QString, adresse);
        QFETCH(bool, gaarVidare);
        QFETCH(int, merke);
        QCOMPARE(int(Velkommen::merke(adresse)), merke);

        const auto velkommen = lagVelkommen();
        QSignalSpy lukk(velkommen.get(), &Velkommen::lukk);
        QSignalSpy kopling(velkommen.get(), &Velkommen::visKopling);
        bool lagraFørLukk = false;
        // Reads the store at the moment either signal arrives. A check after the event loop has
        // run could not tell whether the flag was stored before or after the signal.
        const auto lagra = [&] { lagraFørLukk = harSettOppsett(); };
        connect(velkommen.get(), &Velkommen::lukk, this, lagra);
        connect(velkommen.get(), &Velkommen::visKopling, this, lagra);

        QCOMPARE(velkommen->navigasjonStartar(QUrl(adresse)), gaarVidare);
        // The flag is stored at once; the page closes afterwards, from the event loop.
        QCOMPARE(harSettOppsett(), gaarVidare);
        // Both signals must still be waiting here; processEvents below is what delivers them.
        QCOMPARE(lukk.count() + kopling.count(), 0);
        QCoreApplication::processEvents();
        const auto m = Velkommen::Merke(merke);
        // "@untis" opens the linking screen over the page, which stays.
        QCOMPARE(lukk.count(), m == Velkommen::Merke::neste ? 1 : 0);
        QCOMPARE(kopling.count(), m == Velkommen::Merke::untis ? 1 : 0);
        QCOMPARE(lagraFørLukk, gaarVidare);
    }

    // Both navigations come before the event loop runs, so the first signal is still pending when
    // the second marker arrives. The second is answered with true like the first, yet only the
    // first one's signal is sent.
    void andreMerketEndrarIngenting() {
        const auto velkommen = lagVelkommen();
        QSignalSpy lukk(velkommen.get(), &Velkommen::lukk);
        QSignalSpy kopling(velkommen.get(), &Velkommen::visKopling);
        QVERIFY(velkommen->navigasjonStartar(QUrl("file:///v.html?@next")));
        QVERIFY(velkommen->navigasjonStartar(QUrl("file:///v.html?@untis")));
        QCoreApplication::processEvents();
        QCOMPARE(lukk.count(), 1);
        QCOMPARE(kopling.count(), 0);
    }

    // Closing the linking screen without a link leaves the page, and either way on open.
    void avbrotenKoplingOpnarSidaAtt() {
        const auto velkommen = lagVelkommen();
        QSignalSpy lukk(velkommen.get(), &Velkommen::lukk);
        QSignalSpy kopling(velkommen.get(), &Velkommen::visKopling);
        QVERIFY(velkommen->navigasjonStartar(QUrl("file:///v.html?@untis")));
        QTRY_COMPARE(kopling.count(), 1);
        auto *skjerm = kopling.first().first().value<UntisKoplingKontroller *>();
        QVERIFY(skjerm);
        // The QPointer turns null when the controller is deleted, which shows that the screen's
        // controller is not left behind after lukka().
        QPointer<UntisKoplingKontroller> vakt = skjerm;
        skjerm->avbryt();
        skjerm->lukka();
        QTRY_VERIFY(!vakt);
        QCOMPARE(lukk.count(), 0);
        // Cancelling must also release the hold that a handled marker puts on later ones;
        // otherwise this "@next" would be swallowed as in andreMerketEndrarIngenting.
        QVERIFY(velkommen->navigasjonStartar(QUrl("file:///v.html?@next")));
        QTRY_COMPARE(lukk.count(), 1);
    }

    // Once a class is linked, the week is fetched under the overlay over the page, and the
    // page closes only after the overlay has gone, whether the fetch worked or not (here a
    // server that refuses) or the user cancelled the wait (a server that never answers);
    // without a link the page closes at once.
    void kopladLastarVekaOgLukkar_data() {
        QTest::addColumn<bool>("medKopling");
        QTest::addColumn<bool>("avbryt");
        QTest::newRow("kopla") << true << false;
        QTest::newRow("kopla, avbroten") << true << true;
        QTest::newRow("ingen kopling lagra") << false << false;
    }
    void kopladLastarVekaOgLukkar() {
        QFETCH(bool, medKopling);
        QFETCH(bool, avbryt);
        // Listens but is never read from, so a connection is made and then gets no reply. Declared
        // before the controller, it outlives the fetch.
        QTcpServer heng;
        QVERIFY(heng.listen(QHostAddress::LocalHost));
        const QString tenar = avbryt ? QStringLiteral("http://127.0.0.1:%1").arg(heng.serverPort())
                                     : QStringLiteral("http://127.0.0.1:1");
        if (medKopling)
            QVERIFY(m_tenester->innstillingar().setUntiskonto(
                {"skule", 31, "testskulen", "2STA", tenar}));
        const auto velkommen = lagVelkommen();
        QSignalSpy lukk(velkommen.get(), &Velkommen::lukk);
        QSignalSpy kopling(velkommen.get(), &Velkommen::visKopling);
        QSignalSpy lasting(velkommen.get(), &Velkommen::visLasting);
        QVERIFY(velkommen->navigasjonStartar(QUrl("file:///v.html?@untis")));
        QTRY_COMPARE(kopling.count(), 1);
        // Emitted by hand in place of a finished linking. The account is stored above, or left
        // out, and that alone decides which way the controller goes. The counts below are read
        // without waiting, so the answer must come within this call.
        emit kopling.first().first().value<UntisKoplingKontroller *>()->kopla();
        if (!medKopling) {
            QCOMPARE(lasting.count(), 0);
            QCOMPARE(lukk.count(), 1);
            return;
        }
        QCOMPARE(lasting.count(), 1);
        auto *overlegg = lasting.first().first().value<LoadingKontroller *>();
        if (avbryt) {
            // Waits until the fetch has reached the server, so that the cancel hits a request
            // under way and not one that has yet to start.
            QTRY_VERIFY(heng.hasPendingConnections());
            overlegg->avbryt();
        }
        QTRY_VERIFY_WITH_TIMEOUT(overlegg->lukkar(), 20000);
        // lukkar() only says that the overlay is on its way out. The page waits for lukka(), which
        // the test calls in the overlay's place.
        QCOMPARE(lukk.count(), 0);
        overlegg->lukka();
        QCOMPARE(lukk.count(), 1);
        // The services are shared, so a fetch still running here would carry over into the next
        // row.
        QVERIFY(!m_tenester->oppdatering().hentarTimeplan());
    }
};

QTEST_GUILESS_MAIN(TstVelkommen)

#include "tst_velkommen.moc"
