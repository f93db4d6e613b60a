// The welcome page's controller: the page address with its four image paths, and what the
// markers the page navigates to do.
#include "TestMiljo.h"
#include "model/Lager.h"
#include "model/Timeplanlager.h"
#include "shell/Velkommen.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {

const QStringList filer = {"WelcomeQuillo.html", "QuilloDrawanim.png", "GeoCell.png",
                           "ChemCell.png", "SSCell.png"};

// A folder whose path holds letters outside ASCII, with the page and the images in it,
// less `utan`.
QString lagMappe(TestMiljo &miljø, const QString &utan = {}) {
    const QString mappe = miljø.nyMappe() + QStringLiteral("/Skule æøå");
    QDir().mkpath(mappe);
    for (const QString &namn : filer) {
        if (namn == utan)
            continue;
        QFile fil(mappe + QLatin1Char('/') + namn);
        if (!fil.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(fil.fileName()));
    }
    return mappe;
}

} // namespace

class TstVelkommen : public QObject {
    Q_OBJECT
    TestMiljo m_miljø;
    std::unique_ptr<Lager> m_standard;

    bool harSettOppsett() const { return m_standard->boolVerdi(Timeplanlager::harSettOppsett); }

private slots:
    void init() { m_standard = std::make_unique<Lager>(m_miljø.nyMappe() + "/durmo.ini"); }

    void kodaSti_data() {
        QTest::addColumn<QString>("sti");
        QTest::addColumn<QByteArray>("base64");
        QTest::newRow("æøå og mellomrom")
            << QStringLiteral("/home/elev/Skule æøå/ChemCell.png")
            << QByteArray("L2hvbWUvZWxldi9Ta3VsZSDDpsO4w6UvQ2hlbUNlbGwucG5n");
        QTest::newRow("pluss og skråstrek")
            << QStringLiteral("/tmp/Øving>/x.png") << QByteArray("L3RtcC/DmHZpbmc+L3gucG5n");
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
        QCOMPARE(adresse.toEncoded(), venta);
        QCOMPARE(adresse.toLocalFile(), mappe + "/WelcomeQuillo.html");
        const QByteArray ss = adresse.query(QUrl::FullyEncoded).toLatin1().split('&').last().mid(3);
        QCOMPARE(QString::fromUtf8(QByteArray::fromBase64(ss)), mappe + "/SSCell.png");
    }

    void adressaManglarUtanEiFil_data() {
        QTest::addColumn<QString>("utan");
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
        QTest::newRow("begge: @next vinn")
            << side + "?@untis&@next" << true << int(Velkommen::Merke::neste);
        QTest::newRow("vanleg lenkje")
            << QStringLiteral("https://durmo.example/om") << false << int(Velkommen::Merke::ingen);
        QTest::newRow("sida sjølv")
            << side + "?iconUrl=L2E/Yj1j&geo=" << false << int(Velkommen::Merke::ingen);
    }
    void merkeINavigasjon() {
        QFETCH(QString, adresse);
        QFETCH(bool, gaarVidare);
        QFETCH(int, merke);
        QCOMPARE(int(Velkommen::merke(adresse)), merke);

        Velkommen velkommen(*m_standard);
        QSignalSpy lukk(&velkommen, &Velkommen::lukk);
        bool lagraFørLukk = false;
        connect(&velkommen, &Velkommen::lukk, this, [&] { lagraFørLukk = harSettOppsett(); });

        QCOMPARE(velkommen.navigasjonStartar(QUrl(adresse)), gaarVidare);
        // The flag is stored at once; the page closes afterwards, from the event loop.
        QCOMPARE(harSettOppsett(), gaarVidare);
        QCOMPARE(lukk.count(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(lukk.count(), gaarVidare ? 1 : 0);
        QCOMPARE(lagraFørLukk, gaarVidare);
    }

    void andreMerketEndrarIngenting() {
        Velkommen velkommen(*m_standard);
        QSignalSpy lukk(&velkommen, &Velkommen::lukk);
        QVERIFY(velkommen.navigasjonStartar(QUrl("file:///v.html?@next")));
        QVERIFY(velkommen.navigasjonStartar(QUrl("file:///v.html?@untis")));
        QCoreApplication::processEvents();
        QCOMPARE(lukk.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TstVelkommen)

#include "tst_velkommen.moc"
