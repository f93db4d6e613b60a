// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The watch's companion page in a real web engine, served by a real watch channel on
// 127.0.0.1: the page's language, a refused code, pairing, a day message and the week summary
// on the screen, the data kept when the program goes and the page reloads, reconnecting when it
// comes back, and a forgotten device sent back to the pairing form. The page's clock is fixed to
// a Wednesday at 10:30 so the next lesson is known.
#include "TestMiljo.h"
#include "Testfag.h"
#include "day/klokke/Klokkemeldingar.h"
#include "day/klokke/Klokkeokt.h"
#include "day/klokke/Klokkeparing.h"
#include "model/FagCelleData.h"
#include "model/Innstillingar.h"
#include "model/Lager.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

#include <memory>

namespace {

// Runs `skript` in the page and waits for its value.
QVariant kjør(QWebEnginePage &side, const QString &skript) {
    auto svar = std::make_shared<std::optional<QVariant>>();
    side.runJavaScript(skript, [svar](const QVariant &v) { *svar = v; });
    if (!QTest::qWaitFor([&] { return svar->has_value(); }, 10000))
        qWarning("The page did not answer within 10 s: %s", qPrintable(skript));
    return svar->value_or(QVariant());
}

const QString fastKlokke = QStringLiteral(
    "(() => { const Ekte = Date; const fast = new Ekte(2026, 11, 16, 10, 30).getTime();"
    " class Fast extends Ekte {"
    "   constructor(...a) { super(...(a.length ? a : [fast])); }"
    "   static now() { return fast; } }"
    " window.Date = Fast; })();");

// The lessons shown, one line each as a screen reader names them; the marked one starts with *.
const QString viste = QStringLiteral(
    "Array.from(document.querySelectorAll('#fag li')).map((li) =>"
    " (li.classList.contains('markert') ? '*' : '') + li.getAttribute('aria-label')).join('\\n')");

const QString paringSynleg = QStringLiteral("!document.getElementById('paring').hidden");
const QString utanToken = QStringLiteral("localStorage.getItem('durmo.token') === null");
const QString paringMelding =
    QStringLiteral("document.getElementById('paringMelding').textContent");

} // namespace

class TstKlokkeside : public QObject {
    Q_OBJECT
    TestMiljo m_miljø;
    Lager m_standard{Lager::standardSti()};
    Innstillingar m_innstillingar{m_standard};
    QObject m_delegat;
    std::unique_ptr<Klokkeokt> m_økt;
    std::unique_ptr<QWebEngineProfile> m_profil;
    std::unique_ptr<QWebEnginePage> m_side;
    QString m_adresse;

    void startØkt() {
        m_økt = std::make_unique<Klokkeokt>(m_innstillingar);
        m_økt->aktiver(&m_delegat);
    }

    bool last() {
        QSignalSpy lasta(m_side.get(), &QWebEnginePage::loadFinished);
        m_side->load(QUrl(m_adresse));
        return lasta.wait(20000) && lasta.last().value(0).toBool();
    }

    void send(const QMap<QString, QString> &melding) {
        QString feil;
        m_økt->sendMessage(melding, [&feil](const QString &f) { feil = f; });
        QCOMPARE(feil, QString());
    }

private slots:
    void initTestCase() {
        QVERIFY(m_standard.set(Innstillingar::klokkePortNøkkel, 0));
        startØkt();
        QVERIFY(m_økt->lyttar());
        m_adresse = m_økt->adresse();
        // A profile of its own keeps the page's storage on disk, inside the test's folder.
        m_profil = std::make_unique<QWebEngineProfile>(QStringLiteral("klokkeside"));
        m_profil->setHttpAcceptLanguage(QStringLiteral("nn"));
        m_side = std::make_unique<QWebEnginePage>(m_profil.get());
        QWebEngineScript klokke;
        klokke.setSourceCode(fastKlokke);
        klokke.setInjectionPoint(QWebEngineScript::DocumentCreation);
        klokke.setWorldId(QWebEngineScript::MainWorld);
        m_side->scripts().insert(klokke);
    }

    void cleanupTestCase() {
        m_side.reset();
        m_profil.reset();
    }

    void spraakFraaNettlesaren_data() {
        QTest::addColumn<QString>("språk");
        QTest::addColumn<QString>("tittel");
        QTest::newRow("nynorsk") << "nn-NO,en"
                                 << "Kople til Durmo";
        QTest::newRow("bokmål") << "nb"
                                << "Koble til Durmo";
        QTest::newRow("norsk") << "no,nn"
                               << "Koble til Durmo";
        QTest::newRow("engelsk før nynorsk") << "en-GB,nn"
                                             << "Connect to Durmo";
        QTest::newRow("anna") << "de-DE"
                              << "Connect to Durmo";
    }
    void spraakFraaNettlesaren() {
        QFETCH(QString, språk);
        QFETCH(QString, tittel);
        m_profil->setHttpAcceptLanguage(språk);
        QVERIFY(last());
        QCOMPARE(
            kjør(*m_side, QStringLiteral("document.getElementById('paringTittel').textContent")),
            tittel);
        m_profil->setHttpAcceptLanguage(QStringLiteral("nn"));
    }

    void avvistKodeSeierKvarEinNyKjemFraa_data() {
        QTest::addColumn<bool>("lagKode");
        QTest::addColumn<QString>("melding");
        QTest::newRow("ingen kode") << false
                                    << "Koden gjeld ikkje lenger. Lag ein ny kode i menyen i "
                                       "Durmo, under «Klokke».";
        QTest::newRow("feil kode") << true
                                   << "Feil kode. Sjekk siffera, eller lag ein ny kode i menyen i "
                                      "Durmo, under «Klokke».";
    }
    void avvistKodeSeierKvarEinNyKjemFraa() {
        QFETCH(bool, lagKode);
        QFETCH(QString, melding);
        QString feil = QStringLiteral("000000");
        if (lagKode) {
            const QString kode = m_økt->paring()->lagKode();
            feil[0] = QChar(u'0' + (kode[0].digitValue() + 1) % 10);
        }
        QVERIFY(last());
        QVERIFY(kjør(*m_side, paringSynleg).toBool());
        kjør(*m_side, QStringLiteral("document.getElementById('kode').value = '%1';"
                                     "document.getElementById('kopleKnapp').click()")
                          .arg(feil));
        QTRY_COMPARE_WITH_TIMEOUT(kjør(*m_side, paringMelding), QVariant(melding), 10000);
        QVERIFY(kjør(*m_side, paringSynleg).toBool());
        QVERIFY(kjør(*m_side, utanToken).toBool());
        QCOMPARE(m_økt->talKopla(), 0);
        QCOMPARE(m_økt->paring()->talEiningar(), 0);
    }

    void parOgVisDagen() {
        const QString kode = m_økt->paring()->lagKode();
        QVERIFY(last());
        kjør(*m_side, QStringLiteral("document.getElementById('kode').value = '%1';"
                                     "document.getElementById('namn').value = 'Testklokke';"
                                     "document.getElementById('kopleKnapp').click()")
                          .arg(kode));
        QTRY_COMPARE_WITH_TIMEOUT(m_økt->talKopla(), 1, 10000);
        QVERIFY(m_standard.liste(Innstillingar::klokkeEiningarNøkkel)
                    ->value(0)
                    .toString()
                    .contains(QStringLiteral("\"namn\":\"Testklokke\"")));
        QTRY_VERIFY(!kjør(*m_side, paringSynleg).toBool());
        const QString token =
            kjør(*m_side, QStringLiteral("localStorage.getItem('durmo.token')")).toString();
        QVERIFY(m_økt->paring()->kjennerAtt(token));

        // Out of order, with a hidden lesson; the page's clock says Wednesday 10:30.
        const FagCelleData kjemi =
            testfag("Kjemi", {.start = "12:00", .slutt = "12:45", .lerar = "KJ", .rom = "301"});
        send(Klokkemeldingar::dagmelding(
            QStringLiteral("ons"),
            {testfag("Norsk", {.start = "11:00", .slutt = "11:45", .lerar = "XY", .rom = "202"}),
             testfag("Matte", {.start = "08:15", .slutt = "09:00", .lerar = "ABC", .rom = "101"}),
             kjemi},
            {*kjemi.id}));
        QTRY_COMPARE(kjør(*m_side, viste),
                     QVariant(QStringLiteral("08:15–09:00, Matte, lærar ABC, rom 101\n"
                                             "*11:00–11:45, Norsk, neste, lærar XY, rom 202")));
        QCOMPARE(kjør(*m_side, QStringLiteral("document.getElementById('status').textContent")),
                 QVariant(QStringLiteral("Sist oppdatert 10:30 · Tilkopla")));

        // The week summary; a piece broken by a "|" in a subject name is left out.
        QMap<QString, QString> veke{
            {QStringLiteral("man-Fagceller"),
             QString::fromUtf8(
                 testfag("Gym", {.start = "08:00", .slutt = "09:30", .lerar = "GY", .rom = "Hall"})
                     .koda()) +
                 QStringLiteral("|") +
                 QString::fromUtf8(
                     testfag("Kunst|Handverk",
                             {.start = "10:00", .slutt = "11:00", .lerar = "KH", .rom = "12"})
                         .koda())},
            {QStringLiteral("ons-Fagceller"), QString()}};
        send(veke);
        QTRY_COMPARE(kjør(*m_side, viste), QVariant(QString()));
        QCOMPARE(kjør(*m_side, QStringLiteral("document.getElementById('tom').textContent")),
                 QVariant(QStringLiteral("Ingen timar denne dagen.")));
        kjør(*m_side, QStringLiteral("document.getElementById('fane-man').click()"));
        QTRY_COMPARE(kjør(*m_side, viste),
                     QVariant(QStringLiteral("08:00–09:30, Gym, lærar GY, rom Hall")));
        QCOMPARE(kjør(*m_side, QStringLiteral("document.getElementById('fane-man')"
                                              ".getAttribute('aria-selected')")),
                 QVariant(QStringLiteral("true")));

        // A day message replaces its own day only.
        send(Klokkemeldingar::dagmelding(
            QStringLiteral("ons"),
            {testfag("Norsk", {.start = "11:00", .slutt = "11:45", .lerar = "XY", .rom = "202"})},
            {}));
        kjør(*m_side, QStringLiteral("document.getElementById('fane-ons').click()"));
        QTRY_COMPARE(kjør(*m_side, viste),
                     QVariant(QStringLiteral("*11:00–11:45, Norsk, neste, lærar XY, rom 202")));
    }

    void dataBlirVerandeUtanProgrammet() {
        const quint16 port = QUrl(m_adresse).port();
        m_økt.reset();
        QTRY_VERIFY(kjør(*m_side, QStringLiteral("document.getElementById('status').textContent"))
                        .toString()
                        .endsWith(QStringLiteral("Ikkje tilkopla")));
        QCOMPARE(kjør(*m_side, viste),
                 QVariant(QStringLiteral("*11:00–11:45, Norsk, neste, lærar XY, rom 202")));

        // The program comes back on the same port: the page finds it again by itself, and
        // after a reload shows the stored week before anything new arrives.
        QVERIFY(m_standard.set(Innstillingar::klokkePortNøkkel, port));
        startØkt();
        QCOMPARE(m_økt->adresse(), m_adresse);
        QTRY_COMPARE_WITH_TIMEOUT(m_økt->talKopla(), 1, 15000);
        QVERIFY(last());
        QTRY_COMPARE(kjør(*m_side, viste),
                     QVariant(QStringLiteral("*11:00–11:45, Norsk, neste, lærar XY, rom 202")));
        QTRY_COMPARE_WITH_TIMEOUT(m_økt->talKopla(), 1, 15000);
    }

    void gloymdEiningFaarSkjemaetAtt() {
        QVERIFY(m_økt);
        QVERIFY(m_økt->paring()->gloymEiningar());
        QTRY_VERIFY_WITH_TIMEOUT(kjør(*m_side, paringSynleg).toBool(), 15000);
        QCOMPARE(kjør(*m_side, paringMelding),
                 QVariant(QStringLiteral("Durmo har gløymt denne eininga. Lag ein ny kode i "
                                         "menyen i Durmo, under «Klokke», og kople til på nytt.")));
        QVERIFY(kjør(*m_side, utanToken).toBool());
        QCOMPARE(m_økt->talKopla(), 0);
    }
};

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication app(argc, argv);
    TstKlokkeside test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_klokkeside.moc"
