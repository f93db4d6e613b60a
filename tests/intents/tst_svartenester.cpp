// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMiljo.h"
#include "intents/KRunnerSvar.h"
#include "intents/Sokjetilbydar.h"
#include "intents/Svartenester.h"
#include "model/Appid.h"
#include "model/Lager.h"
#include "model/Tidskjelde.h"
#include "model/Timeplanlager.h"
#include "sync/Omsetjing.h"

#include <QDBusConnection>
#include <QDBusMetaType>
#include <QDBusPendingCall>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

namespace {

// Calls the answer services over D-Bus and checks what a desktop search would receive:
// introspection data, signatures, decoded values and the request to open the window. initTestCase
// registers the objects, claims the service name and stores one Tuesday, which the later tests
// share and do not change. A test then pins the clock, sends a message through kall and decodes
// the reply. cleanup takes back the clock and the language after each test, so the order of the
// tests does not matter once the setup has run.
const QString krunner = QStringLiteral("org.kde.krunner1");
const QString gnome = QStringLiteral("org.gnome.Shell.SearchProvider2");

const QList<FagCelleData> tysdag{FagCelleData::ny("08:00", "08:45", "K", "R", "Matte"),
                                 FagCelleData::ny("09:00", "09:45", "K", "R", "Norsk"),
                                 FagCelleData::ny("10:00", "11:30", "K", "R", "Gym")};

// 15 December 2026 is a Tuesday, which matches the "tys" key the day is stored under. Another date
// would make the services look for a different day.
QDateTime tysdagKl(int time, int minutt) {
    return QDateTime(QDate(2026, 12, 15), QTime(time, minutt));
}

} // namespace

// The three objects on a real session bus (the test runs under dbus-run-session), owned by
// this process as the background service will own them, and called from a second connection
// with the messages gdbus, KRunner and GNOME Shell send.
class TstSvartenester : public QObject {
    Q_OBJECT
    TestMiljo m_miljø;
    // Declared after m_miljø, so the test environment exists before the services are built and
    // outlives them.
    Svartenester m_tenester;
    // A named connection of its own, so the calls pass through the bus daemon and are marshalled
    // both ways, as from another program.
    QDBusConnection m_klient = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "klient");

    // Sends the call and waits for the reply, letting this process answer it meanwhile.
    QDBusMessage kall(const QString &sti, const QString &grensesnitt, const QString &metode,
                      const QVariantList &argument = {}) {
        QDBusMessage melding =
            QDBusMessage::createMethodCall(Appid::tenestenamn(), sti, grensesnitt, metode);
        melding.setArguments(argument);
        // A blocking call would stop the thread that also has to answer it. The limit of 5000 ms
        // is below the 6000 ms wait, so an unanswered call normally comes back as an error reply.
        QDBusPendingCall svar = m_klient.asyncCall(melding, 5000);
        // The empty message returned here is of the invalid type with no arguments, so the
        // caller's checks of type or signature fail instead of hanging.
        if (!QTest::qWaitFor([&] { return svar.isFinished(); }, 6000))
            return {};
        return svar.reply();
    }

    static void lagreTysdag(const QList<FagCelleData> &fag) {
        Lager gruppe(Lager::gruppeSti());
        // QVERIFY returns from the function it stands in, which is why this helper returns
        // nothing. A failed write is recorded as a failure of the running test.
        QVERIFY(gruppe.skrivFleire(
            {{Timeplanlager::fagcelleNøkkel("tys"), Timeplanlager::kodaDag(fag)}}, true));
    }

private slots:
    void initTestCase() {
        QDBusConnection buss = QDBusConnection::sessionBus();
        // A skip in initTestCase skips the whole class, so without a bus the tests are reported as
        // skipped and not as failed.
        if (!buss.isConnected())
            QSKIP("No session bus: run under dbus-run-session.");
        // The objects are put in place before the name is claimed, so a caller that sees the name
        // also finds the paths.
        QVERIFY(m_tenester.registrer(buss));
        QVERIFY(buss.registerService(Appid::tenestenamn()));
        QVERIFY(m_klient.isConnected());
        lagreTysdag(tysdag);
    }
    void cleanup() {
        Tidskjelde::nullstill();
        // Undoes the language forced by krunnerPaaEngelsk; the other tests compare Norwegian
        // sentences.
        Omsetjing::bruk(std::nullopt);
    }

    // A second registration on the same connection finds the paths taken.
    void registrerToGongar() {
        Svartenester andre;
        // sessionBus() gives the same shared connection as in initTestCase, so these paths are
        // already held by m_tenester.
        QVERIFY(!andre.registrer(QDBusConnection::sessionBus()));
    }

    void introspeksjon_data() {
        QTest::addColumn<QString>("sti");
        QTest::addColumn<QStringList>("skal");
        QTest::newRow("svar") << Appid::svarstig()
                              << QStringList{"<interface name=\"no.durmo.Durmo.Svar\">",
                                             "<method name=\"NextSubject\">",
                                             "<method name=\"ThisClassFinished\">",
                                             "type=\"a{sv}\" direction=\"out\""};
        // The first signature is a list of matches with three strings, an integer, a double and a
        // property map. The second is a list of actions with three strings.
        QTest::newRow("krunner") << Appid::krunnerstig()
                                 << QStringList{"<interface name=\"org.kde.krunner1\">",
                                                "type=\"a(sssida{sv})\" direction=\"out\"",
                                                "type=\"a(sss)\" direction=\"out\"",
                                                "<method name=\"Run\">",
                                                "<method name=\"Teardown\">"};
        QTest::newRow("gnome") << Appid::søkjestig()
                               << QStringList{
                                      "<interface name=\"org.gnome.Shell.SearchProvider2\">",
                                      "<method name=\"GetInitialResultSet\">",
                                      "<method name=\"GetSubsearchResultSet\">",
                                      "type=\"aa{sv}\" direction=\"out\"",
                                      "<method name=\"ActivateResult\">",
                                      "<method name=\"LaunchSearch\">"};
    }
    // Every method is on the bus under its interface, with the custom types marshalled.
    void introspeksjon() {
        QFETCH(QString, sti);
        QFETCH(QStringList, skal);
        const QDBusMessage svar = kall(sti, "org.freedesktop.DBus.Introspectable", "Introspect");
        const QString xml = svar.arguments().value(0).toString();
        // The rows are looked for as pieces of the XML, so other methods may be added freely. On
        // failure the missing piece is printed with the whole XML.
        for (const QString &bit : skal)
            QVERIFY2(xml.contains(bit), qPrintable(bit + "\n" + xml));
    }

    void svar_data() {
        QTest::addColumn<QDateTime>("no");
        QTest::addColumn<QString>("metode");
        QTest::addColumn<QVariantMap>("venta");
        QTest::newRow("neste") << tysdagKl(8, 30) << "NextSubject"
                               << QVariantMap{{"code", qint64(4)},
                                              {"nextSubject", "Norsk"},
                                              {"startTime", "09:00"}};
        // Without an answer the map holds the code alone; the subject and time keys are absent,
        // not empty.
        QTest::newRow("neste, ingen")
            << tysdagKl(10, 30) << "NextSubject" << QVariantMap{{"code", qint64(5)}};
        QTest::newRow("slutt") << tysdagKl(8, 30) << "ThisClassFinished"
                               << QVariantMap{{"code", qint64(4)},
                                              {"subject", "Matte"},
                                              {"endTime", "08:45"}};
        QTest::newRow("slutt, ingen")
            << tysdagKl(7, 59) << "ThisClassFinished" << QVariantMap{{"code", qint64(5)}};
    }
    void svar() {
        QFETCH(QDateTime, no);
        QFETCH(QString, metode);
        QFETCH(QVariantMap, venta);
        Tidskjelde::set(no);
        const QDBusMessage svar = kall(Appid::svarstig(), Appid::svargrensesnitt(), metode);
        QCOMPARE(svar.type(), QDBusMessage::ReplyMessage);
        QCOMPARE(svar.signature(), "a{sv}");
        // The map arrives as a raw D-Bus argument and must be cast before it can be compared.
        const QVariantMap kart = qdbus_cast<QVariantMap>(svar.arguments().value(0));
        QCOMPARE(kart, venta);
        // QVariant may treat an int and a qint64 of the same value as equal, so the comparison
        // above would not notice a narrower code. The type is therefore checked on its own.
        QCOMPARE(kart.value("code").metaType(), QMetaType::fromType<qint64>());
    }

    void krunnerMatch_data() {
        QTest::addColumn<QDateTime>("no");
        QTest::addColumn<QString>("sok");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("type");
        // A whole question gives type 100 and a beginning gives 30, so a half-typed text ranks as
        // a weaker match.
        QTest::newRow("neste") << tysdagKl(8, 30) << "kva er neste fag?"
                               << "neste"
                               << "Neste fag er Norsk klokka 09:00." << 100;
        QTest::newRow("neste, byrjing") << tysdagKl(8, 30) << "neste"
                                        << "neste"
                                        << "Neste fag er Norsk klokka 09:00." << 30;
        // A question that is understood but has no class to name is still a match, and its text
        // says so.
        QTest::newRow("neste, ingen") << tysdagKl(10, 30) << "next subject"
                                      << "neste"
                                      << "Det er ikkje noko neste fag i dag." << 100;
        QTest::newRow("slutt") << tysdagKl(9, 30) << "When is this class finished"
                               << "slutt"
                               << "Norsk er ferdig klokka 09:45." << 100;
        QTest::newRow("slutt, ingen") << tysdagKl(7, 0) << "når er timen slutt"
                                      << "slutt"
                                      << "Ingen time har byrja i dag." << 100;
        // An empty id means that no match is expected; the text and type in such a row are not
        // read.
        QTest::newRow("anna") << tysdagKl(8, 30) << "firefox"
                              << ""
                              << "" << 0;
        QTest::newRow("for stutt") << tysdagKl(8, 30) << "nes"
                                   << ""
                                   << "" << 0;
    }
    void krunnerMatch() {
        QFETCH(QDateTime, no);
        QFETCH(QString, sok);
        QFETCH(QString, id);
        QFETCH(QString, tekst);
        QFETCH(int, type);
        Tidskjelde::set(no);
        const QDBusMessage svar = kall(Appid::krunnerstig(), krunner, "Match", {sok});
        // Checked before the number of matches, because an empty list must carry the full
        // signature too.
        QCOMPARE(svar.signature(), "a(sssida{sv})");
        const auto treff = qdbus_cast<QList<KRunnerTreff>>(svar.arguments().value(0));
        // At most one match is given, as a text is read as one question or none.
        QCOMPARE(treff.size(), id.isEmpty() ? 0 : 1);
        if (id.isEmpty())
            return;
        QCOMPARE(treff[0].id, id);
        QCOMPARE(treff[0].tekst, tekst);
        QCOMPARE(treff[0].ikon, Appid::ikonnamn());
        QCOMPARE(treff[0].type, type);
        // The relevance must be above zero and no more than one.
        QVERIFY(treff[0].relevans > 0 && treff[0].relevans <= 1);
        QVERIFY(treff[0].eigenskapar.contains("actions"));
    }

    // The answer follows the interface language, the question does not have to.
    void krunnerPaaEngelsk() {
        Omsetjing::bruk(QStringLiteral("en"));
        Tidskjelde::set(tysdagKl(8, 30));
        const QDBusMessage svar =
            kall(Appid::krunnerstig(), krunner, "Match", {QStringLiteral("hva er neste fag")});
        const auto treff = qdbus_cast<QList<KRunnerTreff>>(svar.arguments().value(0));
        QCOMPARE(treff.size(), 1);
        QCOMPARE(treff[0].tekst, "The next subject is Norsk at 09:00.");
        // The subtext is the question in the interface language, not the Norwegian text that was
        // typed.
        QCOMPARE(treff[0].eigenskapar.value("subtext").toString(), "What is the next subject?");
    }

    void krunnerActionsOgTeardown() {
        // The signature is what is checked here, so the list of actions may be empty or not.
        const QDBusMessage handlingar = kall(Appid::krunnerstig(), krunner, "Actions");
        QCOMPARE(handlingar.signature(), "a(sss)");
        QCOMPARE(kall(Appid::krunnerstig(), krunner, "Teardown").type(),
                 QDBusMessage::ReplyMessage);
    }

    void krunnerRunOpnarVindauget() {
        // The spy is set up before the call. Since kall waits for the reply, a signal sent while
        // the call is served has been counted by the time it is read.
        QSignalSpy opne(&m_tenester, &Svartenester::opneVindauge);
        QCOMPARE(kall(Appid::krunnerstig(), krunner, "Run", {"neste", ""}).type(),
                 QDBusMessage::ReplyMessage);
        QCOMPARE(opne.size(), 1);
        // An id that is not one of the questions is answered without opening the window, so the
        // count stays at one.
        kall(Appid::krunnerstig(), krunner, "Run", {"ukjend", ""});
        QCOMPARE(opne.size(), 1);
    }

    void gnomeSok_data() {
        QTest::addColumn<QStringList>("ord");
        QTest::addColumn<QStringList>("resultat");
        // GNOME Shell sends the search as separate words, and together they must read as the
        // question, here "kva er neste fag?".
        QTest::newRow("nn") << QStringList{"kva", "er", "neste", "fag?"} << QStringList{"neste"};
        QTest::newRow("en") << QStringList{"when", "is", "this", "class", "finished"}
                            << QStringList{"slutt"};
        // The two words together make a beginning of more than four characters, while "nes" in the
        // next row is too short.
        QTest::newRow("byrjing") << QStringList{"når", "er"} << QStringList{"slutt"};
        QTest::newRow("for stutt") << QStringList{"nes"} << QStringList();
        QTest::newRow("anna") << QStringList{"terminal"} << QStringList();
    }
    void gnomeSok() {
        QFETCH(QStringList, ord);
        QFETCH(QStringList, resultat);
        // The outer braces make the word list one argument of type "as" and not one argument for
        // each word.
        const QDBusMessage fyrst = kall(Appid::søkjestig(), gnome, "GetInitialResultSet", {ord});
        QCOMPARE(fyrst.signature(), "as");
        QCOMPARE(fyrst.arguments().value(0).toStringList(), resultat);
        // Typing on from a query that found nothing yet.
        const QDBusMessage vidare =
            kall(Appid::søkjestig(), gnome, "GetSubsearchResultSet", {QStringList(), ord});
        QCOMPARE(vidare.signature(), "as");
        QCOMPARE(vidare.arguments().value(0).toStringList(), resultat);
    }

    void gnomeMetadata() {
        Tidskjelde::set(tysdagKl(9, 30));
        // The unknown id in the middle shows that it is dropped without disturbing the others, so
        // three ids give two results in the order asked.
        const QDBusMessage svar = kall(Appid::søkjestig(), gnome, "GetResultMetas",
                                       {QStringList{"slutt", "ukjend", "neste"}});
        QCOMPARE(svar.signature(), "aa{sv}");
        const auto metas = qdbus_cast<QList<QVariantMap>>(svar.arguments().value(0));
        QCOMPARE(metas.size(), 2);
        QCOMPARE(metas[0].value("id").toString(), "slutt");
        // At 09:30 Norsk has begun and ends at 09:45, and the next class is Gym at 10:00.
        QCOMPARE(metas[0].value("name").toString(), "Norsk er ferdig klokka 09:45.");
        QCOMPARE(metas[0].value("description").toString(), "Når er timen ferdig?");
        QCOMPARE(metas[0].value("gicon").toString(), Appid::ikonnamn());
        QCOMPARE(metas[1].value("id").toString(), "neste");
        QCOMPARE(metas[1].value("name").toString(), "Neste fag er Gym klokka 10:00.");
    }

    // Any program on the bus may ask for a flood of ids: only the first are answered.
    void gnomeMetadataForMangeId() {
        Tidskjelde::set(tysdagKl(9, 30));
        QStringList id(100000, QStringLiteral("neste"));
        // The one different id is put first, so the test can tell that the answer starts at the
        // front of the 100001 ids.
        id.prepend(QStringLiteral("slutt"));
        const QDBusMessage svar = kall(Appid::søkjestig(), gnome, "GetResultMetas", {id});
        const auto metas = qdbus_cast<QList<QVariantMap>>(svar.arguments().value(0));
        // Repeated ids count towards the limit and are answered each time, so the reply is filled
        // with copies of the same answer.
        QCOMPARE(metas.size(), Sokjetilbydar::maksIdPerKall);
        QCOMPARE(metas.first().value("id").toString(), "slutt");
        QCOMPARE(metas.last().value("name").toString(), "Neste fag er Gym klokka 10:00.");
    }

    void gnomeOpnarVindauget() {
        QSignalSpy opne(&m_tenester, &Svartenester::opneVindauge);
        // The arguments are the id, the search words and a timestamp. The timestamp is written 0u
        // so that it is sent as an unsigned integer, which the signature asks for.
        QCOMPARE(
            kall(Appid::søkjestig(), gnome, "ActivateResult", {"slutt", QStringList{"når"}, 0u})
                .type(),
            QDBusMessage::ReplyMessage);
        QCOMPARE(opne.size(), 1);
        // LaunchSearch names no result, only the words, and opens the window as well.
        kall(Appid::søkjestig(), gnome, "LaunchSearch", {QStringList{"neste"}, 0u});
        QCOMPARE(opne.size(), 2);
        // An unknown id gets no window here either, just as in the KRunner test.
        kall(Appid::søkjestig(), gnome, "ActivateResult", {"ukjend", QStringList(), 0u});
        QCOMPARE(opne.size(), 2);
    }

    // A call with the wrong signature is refused by the bus layer, not answered.
    void feilSignatur() {
        // Only the first of the three arguments is sent.
        const QDBusMessage svar = kall(Appid::søkjestig(), gnome, "ActivateResult", {"slutt"});
        QCOMPARE(svar.type(), QDBusMessage::ErrorMessage);
    }

    // The file GNOME Shell reads names the same service and path.
    void gnomeIni() {
        QSettings ini(DURMO_SOKJE_INI, QSettings::IniFormat);
        ini.beginGroup("Shell Search Provider");
        QCOMPARE(ini.value("DesktopId").toString(), Appid::skrivebordsfil());
        QCOMPARE(ini.value("BusName").toString(), Appid::tenestenamn());
        QCOMPARE(ini.value("ObjectPath").toString(), Appid::søkjestig());
        // Values from an INI file are read as text, so the version is compared as a string. It has
        // to agree with the interface name, which ends in 2.
        QCOMPARE(ini.value("Version").toString(), "2");
    }
};

QTEST_GUILESS_MAIN(TstSvartenester)
#include "tst_svartenester.moc"
