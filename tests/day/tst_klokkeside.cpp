// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The watch's companion page in a real web engine, served by the real background service
// `durmo tenar` on a session bus of the test's own, with no window: the page's language, a refused
// code, pairing, a day message and the week summary on the screen, the data kept when the program
// goes and the page reloads, reconnecting when it comes back, and a forgotten device sent back to
// the pairing form. The lessons reach the page through the store, as the window or the command line
// writes them, and the code through the service's bus calls, as the window's watch screen makes it.
// The page's clock is fixed to a Wednesday at 10:30 so the next lesson is known.
#include "TestMiljo.h"
#include "Testbuss.h"
#include "Testfag.h"
#include "day/klokke/Klokkeklient.h"
#include "day/klokke/Klokkeparing.h"
#include "model/FagCelleData.h"
#include "model/Innstillingar.h"
#include "model/Lager.h"
#include "model/Timeplanlager.h"
#include "shell/skrivebord/Tenestefiler.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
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
    // The slot is shared with the callback, so an answer that comes after the wait has given up
    // still writes to live memory and not to a stack frame that is gone.
    auto svar = std::make_shared<std::optional<QVariant>>();
    side.runJavaScript(skript, [svar](const QVariant &v) { *svar = v; });
    // The page answers from another process, so the event loop must run while waiting; a plain
    // blocking wait would keep the callback from being delivered.
    if (!QTest::qWaitFor([&] { return svar->has_value(); }, 10000))
        qWarning("The page did not answer within 10 s: %s", qPrintable(skript));
    // After a timeout the result is an invalid QVariant, which reads as false or as an empty
    // string.
    return svar->value_or(QVariant());
}

// JavaScript counts months from zero, so (2026, 11, 16) is 16 December 2026, a Wednesday. `new
// Date()` and `Date.now()` give the fixed time, while a Date built with arguments works as usual.
// Timers are untouched, so waiting and reconnecting in the page still take real time.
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

// These snippets are run as expressions by kjør. The form counts as shown when its `hidden`
// property is off, and getItem gives null for a missing key, so a stored empty token would not
// pass as no token.
const QString paringSynleg = QStringLiteral("!document.getElementById('paring').hidden");
const QString utanToken = QStringLiteral("localStorage.getItem('durmo.token') === null");
const QString paringMelding =
    QStringLiteral("document.getElementById('paringMelding').textContent");

} // namespace

class TstKlokkeside : public QObject {
    Q_OBJECT
    TestMiljo m_miljø;
    Lager m_gruppe{Lager::gruppeSti()};
    Lager m_standard{Lager::standardSti()};
    Innstillingar m_innstillingar{m_standard};
    std::unique_ptr<Testbuss> m_buss;
    QDBusConnection m_kopling{QString()};
    std::unique_ptr<Klokkeklient> m_klokke;
    std::unique_ptr<QProcess> m_tenar;
    std::unique_ptr<QWebEngineProfile> m_profil;
    std::unique_ptr<QWebEnginePage> m_side;
    QString m_adresse;

    // `durmo tenar`, and the window's view of its watch channel once it listens.
    bool startTenar() {
        m_tenar = std::make_unique<QProcess>();
        m_tenar->setProcessChannelMode(QProcess::ForwardedChannels);
        QProcessEnvironment miljø = QProcessEnvironment::systemEnvironment();
        miljø.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_buss->adresse());
        m_tenar->setProcessEnvironment(miljø);
        m_tenar->start(QStringLiteral(DURMO), {QStringLiteral("tenar")});
        return QTest::qWaitFor([this] { return m_klokke->svarar() && m_klokke->tilstand().lyttar; },
                               15000);
    }
    void stoppTenar() {
        m_tenar->terminate();
        QVERIFY(m_tenar->waitForFinished(10000));
        QTRY_VERIFY(!m_klokke->svarar());
    }
    QString nyKode() {
        const QString før = m_klokke->tilstand().kode;
        m_klokke->lagKode();
        [[maybe_unused]] const bool kom =
            QTest::qWaitFor([&] { return m_klokke->tilstand().kode != før; }, 10000);
        return m_klokke->tilstand().kode;
    }
    int talKopla() const { return m_klokke->tilstand().talKopla; }
    // Another process's writes to the standard store.
    Lager &standard() {
        m_standard.lesPaaNytt();
        return m_standard;
    }

    // The spy is made before the load starts so the signal cannot be missed. True needs both that
    // loading ended within 20 s and that the page reported success.
    bool last() {
        QSignalSpy lasta(m_side.get(), &QWebEnginePage::loadFinished);
        m_side->load(QUrl(m_adresse));
        return lasta.wait(20000) && lasta.last().value(0).toBool();
    }

private slots:
    void initTestCase() {
        QVERIFY(m_standard.set(Innstillingar::klokkePortNøkkel, 0));
        m_buss = std::make_unique<Testbuss>(QFileInfo(Tenestefiler::aktiveringsfil()).path(),
                                            QProcessEnvironment::systemEnvironment());
        QVERIFY(!m_buss->adresse().isEmpty());
        m_kopling = m_buss->kopling(QStringLiteral("vindauge"));
        m_klokke = std::make_unique<Klokkeklient>(m_kopling);
        m_klokke->følg();
        QVERIFY(startTenar());
        m_adresse = m_klokke->tilstand().adresse;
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
        if (m_tenar) {
            m_tenar->terminate();
            m_tenar->waitForFinished(10000);
        }
        m_klokke.reset();
        QDBusConnection::disconnectFromBus(m_kopling.name());
    }

    // The first language in the list decides: "en-GB,nn" gives English although Nynorsk follows,
    // and plain "no" gives Bokmål even with "nn" after it. A language the page lacks, such as
    // German, gives English.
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
        // Set before the load, so the request and the new document both carry it.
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
            const QString kode = nyKode();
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
        QCOMPARE(talKopla(), 0);
        QCOMPARE(m_klokke->tilstand().talEiningar, 0);
    }

    void parOgVisDagen() {
        const QString kode = nyKode();
        QVERIFY(last());
        kjør(*m_side, QStringLiteral("document.getElementById('kode').value = '%1';"
                                     "document.getElementById('namn').value = 'Testklokke';"
                                     "document.getElementById('kopleKnapp').click()")
                          .arg(kode));
        // The right code alone does not pair: the page says to let it in on the watch screen.
        QTRY_COMPARE_WITH_TIMEOUT(m_klokke->tilstand().ventar.size(), 1, 10000);
        QTRY_COMPARE(kjør(*m_side, paringMelding),
                     QVariant(QStringLiteral(
                         "Rett kode. Slepp no eininga inn på skjermen «Klokke» i Durmo.")));
        QCOMPARE(m_klokke->tilstand().ventar[0].namn, QStringLiteral("Testklokke"));
        m_klokke->godta(m_klokke->tilstand().ventar[0].id);
        QTRY_COMPARE_WITH_TIMEOUT(talKopla(), 1, 10000);
        QVERIFY(standard()
                    .liste(Innstillingar::klokkeEiningarNøkkel)
                    ->value(0)
                    .toString()
                    .contains(QStringLiteral("\"namn\":\"Testklokke\"")));
        QTRY_VERIFY(!kjør(*m_side, paringSynleg).toBool());
        const QString token =
            kjør(*m_side, QStringLiteral("localStorage.getItem('durmo.token')")).toString();
        QVERIFY(Klokkeparing(m_innstillingar).kjennerAtt(token));

        // Out of order, with a hidden lesson; the page's clock says Wednesday 10:30.
        const FagCelleData kjemi =
            testfag("Kjemi", {.start = "12:00", .slutt = "12:45", .lerar = "KJ", .rom = "301"});
        QVERIFY(m_gruppe.set(Timeplanlager::skjulteFag, QStringList{*kjemi.id}));
        QVERIFY(Timeplanlager::skrivDag(
            m_gruppe, QStringLiteral("ons"),
            {testfag("Norsk", {.start = "11:00", .slutt = "11:45", .lerar = "XY", .rom = "202"}),
             testfag("Matte", {.start = "08:15", .slutt = "09:00", .lerar = "ABC", .rom = "101"}),
             kjemi}));
        QTRY_COMPARE(kjør(*m_side, viste),
                     QVariant(QStringLiteral("08:15–09:00, Matte, lærar ABC, rom 101\n"
                                             "*11:00–11:45, Norsk, neste, lærar XY, rom 202")));
        QCOMPARE(kjør(*m_side, QStringLiteral("document.getElementById('status').textContent")),
                 QVariant(QStringLiteral("Sist oppdatert 10:30 · Tilkopla")));

        // The week summary a day page asks for when it appears; a piece broken by a "|" in a
        // subject name is left out.
        QVERIFY(Timeplanlager::skrivDag(
            m_gruppe, QStringLiteral("man"),
            {testfag("Gym", {.start = "08:00", .slutt = "09:30", .lerar = "GY", .rom = "Hall"}),
             testfag("Kunst|Handverk",
                     {.start = "10:00", .slutt = "11:00", .lerar = "KH", .rom = "12"})}));
        QVERIFY(Timeplanlager::skrivDag(m_gruppe, QStringLiteral("ons"), {}));
        m_klokke->sendReferat();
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
        QVERIFY(Timeplanlager::skrivDag(
            m_gruppe, QStringLiteral("ons"),
            {testfag("Norsk", {.start = "11:00", .slutt = "11:45", .lerar = "XY", .rom = "202"})}));
        kjør(*m_side, QStringLiteral("document.getElementById('fane-ons').click()"));
        QTRY_COMPARE(kjør(*m_side, viste),
                     QVariant(QStringLiteral("*11:00–11:45, Norsk, neste, lærar XY, rom 202")));
    }

    void dataBlirVerandeUtanProgrammet() {
        const quint16 port = QUrl(m_adresse).port();
        stoppTenar();
        QTRY_VERIFY(kjør(*m_side, QStringLiteral("document.getElementById('status').textContent"))
                        .toString()
                        .endsWith(QStringLiteral("Ikkje tilkopla")));
        QCOMPARE(kjør(*m_side, viste),
                 QVariant(QStringLiteral("*11:00–11:45, Norsk, neste, lærar XY, rom 202")));

        // The program comes back on the same port: the page finds it again by itself, and
        // after a reload shows the stored week before anything new arrives.
        QVERIFY(standard().set(Innstillingar::klokkePortNøkkel, port));
        QVERIFY(startTenar());
        QCOMPARE(m_klokke->tilstand().adresse, m_adresse);
        QTRY_COMPARE_WITH_TIMEOUT(talKopla(), 1, 15000);
        QVERIFY(last());
        QTRY_COMPARE(kjør(*m_side, viste),
                     QVariant(QStringLiteral("*11:00–11:45, Norsk, neste, lærar XY, rom 202")));
        QTRY_COMPARE_WITH_TIMEOUT(talKopla(), 1, 15000);
    }

    void gloymdEiningFaarSkjemaetAtt() {
        QVERIFY(m_klokke->svarar());
        std::optional<bool> gløymde;
        m_klokke->gloymEiningar([&gløymde](bool g) { gløymde = g; });
        QTRY_VERIFY(gløymde.has_value());
        QVERIFY(*gløymde);
        QTRY_VERIFY_WITH_TIMEOUT(kjør(*m_side, paringSynleg).toBool(), 15000);
        QCOMPARE(kjør(*m_side, paringMelding),
                 QVariant(QStringLiteral("Durmo har gløymt denne eininga. Lag ein ny kode i "
                                         "menyen i Durmo, under «Klokke», og kople til på nytt.")));
        QVERIFY(kjør(*m_side, utanToken).toBool());
        QTRY_COMPARE(talKopla(), 0);
    }
};

// Written out because the platform and the shared OpenGL contexts must be set before the
// application object is made. The offscreen platform needs no display.
int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QGuiApplication app(argc, argv);
    // Made after the application, so the page and profile are destroyed while it still exists.
    TstKlokkeside test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_klokkeside.moc"
