// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KonsollTenar.h"
#include "TestMiljo.h"
#include "console/PPAvsendar.h"

#include <QScopeGuard>
#include <QSemaphore>
#include <QSet>
#include <QTcpServer>
#include <QTest>
#include <QThreadPool>
#include <chrono>
#include <memory>
#include <mutex>

namespace {

// Records completions, which arrive on the console's network thread. The record outlives
// the test function, so a completion that comes late after a failure lands safely.
class Fullforingar {
public:
    // The callback captures its own shared pointer to the log and a copy of the name, with no
    // pointer to this object. Each run appends one name, so a completion that is called twice
    // shows up twice and breaks the exact list comparisons in the tests.
    PPAvsendar::Fullføring merk(const QString &namn) {
        return [logg = m_logg, namn] {
            const std::lock_guard vakt(logg->lås);
            logg->namn.append(namn);
            logg->tråder.insert(QThread::currentThread());
        };
    }
    // Returns a copy taken under the lock, so a test can poll it with QTRY_COMPARE while the
    // network thread is still appending.
    QStringList namn() const {
        const std::lock_guard vakt(m_logg->lås);
        return m_logg->namn;
    }
    QSet<QThread *> tråder() const {
        const std::lock_guard vakt(m_logg->lås);
        return m_logg->tråder;
    }

private:
    // The mutex guards both containers, since callbacks write them on another thread than the one
    // that reads them.
    struct Logg {
        std::mutex lås;
        QStringList namn;
        QSet<QThread *> tråder;
    };
    std::shared_ptr<Logg> m_logg = std::make_shared<Logg>();
};

// Seconds since the epoch with the fraction kept, so that it compares directly with
// Melding::timestamp.
double no() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// For expected bodies with letters outside ASCII, which are compared byte by byte: "tøm" with its
// quotes is six bytes, as ø takes two.
QByteArray utf8(const QString &tekst) {
    return tekst.toUtf8();
}

} // namespace

// Runs PPAvsendar against a local KonsollTenar, then checks the JSON forms of Melding and
// KonsollKomando without a network. Qt Test calls the slots in the order declared, and a slot
// ending in _data supplies the rows for the slot it is named after. Most sending tests make a
// sender of their own with lag(). Those that use delt() work on state shared by the whole process,
// which stays as the previous test left it, so a test that sends through it must call
// konfigurerVert() first.
class TstKonsoll : public QObject {
    Q_OBJECT

private slots:
    void linjerGaarUtEinOgEinIRekkjefolgje();
    void komandoTelMedOgGaarUtSomJsonTekst_data();
    void komandoTelMedOgGaarUtSomJsonTekst();
    void tenarNedeKallarKvarFullforing();
    void konfigurerVertByterDenDelteAvsendaren();
    void ugyldigAdresseHeldDenDelteAvsendaren_data();
    void ugyldigAdresseHeldDenDelteAvsendaren();
    void konsollKomandoUtanVentGaarStraks();
    void konsollKomandoMedVentVentarPaaSvaret();

    void meldingJsonTurRetur();
    void meldingAvvisarFeilJson_data();
    void meldingAvvisarFeilJson();
    void komandoJsonTurRetur_data();
    void komandoJsonTurRetur();

private:
    TestMiljo m_miljø;
};

// The server holds its answers, so the test decides when each request ends and can see whether a
// second one starts too early.
void TstKonsoll::linjerGaarUtEinOgEinIRekkjefolgje() {
    KonsollTenar tenar(KonsollTenar::Svar::haldt);
    // The path and the query are there so that the check of mottak.url further down can tell
    // whether both survive into the request.
    const QUrl adresse = tenar.adresse(QStringLiteral("/konsoll/inn?kjelde=test"));
    const auto avsendar = PPAvsendar::lag(adresse);
    Fullforingar fullforingar;

    // Taken before the first send and matched by etter after the last completion; the two bracket
    // the timestamp of every message.
    const double før = no();
    for (const QString &linje : {u"ein"_qs, u"to"_qs, u"tre"_qs})
        avsendar->sendMelding(linje, fullforingar.merk(linje));
    // No answer has been released yet, so this counts messages handed to the sender, not messages
    // delivered.
    QCOMPARE(avsendar->sendteMeldingar(), 3);

    // Each round waits for exactly one more request and then releases one answer. A sender that
    // did not wait for the answer could push the count past talet, or raise flestOpne() above 1.
    for (qsizetype talet = 1; talet <= 3; ++talet) {
        QTRY_COMPARE(tenar.talMottekne(), talet);
        tenar.sleppEldste();
    }
    QTRY_COMPARE(fullforingar.namn(), QStringList({u"ein"_qs, u"to"_qs, u"tre"_qs}));
    // The last completion does not by itself show that the sender is idle, so this is polled
    // before the stack size is read once.
    QTRY_VERIFY(!avsendar->drivMedSending());
    QCOMPARE(avsendar->sendeStackStorleik(), 0);
    const double etter = no();

    QCOMPARE(tenar.flestOpne(), 1);
    const QList<KonsollTenar::Mottak> mottekne = tenar.mottekne();
    QCOMPARE(mottekne.size(), 3);
    for (qsizetype i = 0; i < mottekne.size(); ++i) {
        const KonsollTenar::Mottak &mottak = mottekne.at(i);
        QVERIFY(mottak.erPost);
        QCOMPARE(mottak.url, QUrl(u"/konsoll/inn?kjelde=test"_qs));
        QCOMPARE(mottak.contentType, QByteArray("application/json"));
        QVERIFY2(!mottak.harCookie, "a cookie from an earlier answer was sent back");
        const std::optional<Melding> melding = Melding::fraJson(mottak.body);
        QVERIFY2(melding, mottak.body.constData());
        // Each line was sent with its own text as the completion name, so this ties the order of
        // arrival to the order of completion.
        QCOMPARE(melding->melding, fullforingar.namn().at(i));
        // Ids count from 0 for each sender: "ein" is 0, "to" is 1 and "tre" is 2.
        QCOMPARE(melding->id, i);
        QVERIFY(melding->timestamp >= før && melding->timestamp <= etter);
    }

    // One entry in the set means that all three completions ran on the same thread. It must not be
    // the test's own, so a callback may not touch test state without a lock.
    const QSet<QThread *> tråder = fullforingar.tråder();
    QCOMPARE(tråder.size(), 1);
    QVERIFY(!tråder.contains(QThread::currentThread()));
}

// The command travels as an int and is cast back to KonsollKomando::Verdi in the test. The
// expected body is a JSON string, so the quotes are part of it.
void TstKonsoll::komandoTelMedOgGaarUtSomJsonTekst_data() {
    QTest::addColumn<int>("komando");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("tøm") << int(KonsollKomando::tøm) << utf8(u"\"tøm\""_qs);
    QTest::newRow("skrollingPå") << int(KonsollKomando::skrollingPå) << utf8(u"\"skrollingPå\""_qs);
    QTest::newRow("skrollingAv") << int(KonsollKomando::skrollingAv)
                                 << QByteArray("\"skrollingAv\"");
}

void TstKonsoll::komandoTelMedOgGaarUtSomJsonTekst() {
    QFETCH(int, komando);
    QFETCH(QByteArray, body);
    KonsollTenar tenar;
    const auto avsendar = PPAvsendar::lag(tenar.adresse());
    Fullforingar fullforingar;

    avsendar->sendMelding(u"før"_qs, fullforingar.merk(u"før"_qs));
    // A command takes a number from the same count as the messages, although its body carries
    // none. The message before it has id 0, so the one after it has id 2 and not 1.
    avsendar->sendKomando(KonsollKomando::Verdi(komando), fullforingar.merk(u"komando"_qs));
    avsendar->sendMelding(u"etter"_qs, fullforingar.merk(u"etter"_qs));

    // Once all three completions are in, the server has seen all three requests, so the list below
    // can be read without polling.
    QTRY_COMPARE(fullforingar.namn(), QStringList({u"før"_qs, u"komando"_qs, u"etter"_qs}));
    const QList<KonsollTenar::Mottak> mottekne = tenar.mottekne();
    QCOMPARE(mottekne.size(), 3);
    QCOMPARE(Melding::fraJson(mottekne.at(0).body)->id, 0);
    QCOMPARE(mottekne.at(1).body, body);
    QCOMPARE(Melding::fraJson(mottekne.at(2).body)->id, 2);
}

void TstKonsoll::tenarNedeKallarKvarFullforing() {
    QTcpServer stengd;
    // With no port given, the system picks a free one. Closing the socket afterwards leaves an
    // address where nothing listens, so connections fail.
    QVERIFY(stengd.listen(QHostAddress::LocalHost));
    const QUrl adresse(u"http://127.0.0.1:%1/"_qs.arg(stengd.serverPort()));
    stengd.close();
    const auto avsendar = PPAvsendar::lag(adresse);
    Fullforingar fullforingar;

    avsendar->sendMelding(u"ein"_qs, fullforingar.merk(u"ein"_qs));
    avsendar->sendKomando(KonsollKomando::tøm, fullforingar.merk(u"tøm"_qs));
    avsendar->sendMelding(u"to"_qs, fullforingar.merk(u"to"_qs));

    // A failed send completes in the same order as an answered one, and the queue goes on to the
    // next item instead of stopping at the first failure.
    QTRY_COMPARE(fullforingar.namn(), QStringList({u"ein"_qs, u"tøm"_qs, u"to"_qs}));
    QTRY_VERIFY(!avsendar->drivMedSending());
    QCOMPARE(avsendar->sendeStackStorleik(), 0);
}

void TstKonsoll::konfigurerVertByterDenDelteAvsendaren() {
    KonsollTenar gamalTenar(KonsollTenar::Svar::haldt);
    KonsollTenar nyTenar;
    Fullforingar fullforingar;

    // The old server holds its answer, so the first message stays under way and the second has to
    // wait behind it in the queue.
    PPAvsendar::konfigurerVert(gamalTenar.adresse().toString());
    PPAvsendar::delt()->sendMelding(u"under veg"_qs, fullforingar.merk(u"under veg"_qs));
    PPAvsendar::delt()->sendMelding(u"i kø"_qs, fullforingar.merk(u"i kø"_qs));
    // The swap must come after the first request has arrived; before that, it would not be certain
    // that one item is under way and the other queued.
    QTRY_COMPARE(gamalTenar.talMottekne(), 1);

    PPAvsendar::konfigurerVert(nyTenar.adresse().toString());
    // A new address means a new sender: its count starts at 0 again, although two messages went to
    // the old one.
    QCOMPARE(PPAvsendar::delt()->hostUrl(), nyTenar.adresse());
    QCOMPARE(PPAvsendar::delt()->sendteMeldingar(), 0);
    // The queued item is dropped unsent, but whoever waits for it is told.
    QTRY_COMPARE(fullforingar.namn(), QStringList{u"i kø"_qs});

    // This completes while the old server still holds "under veg", so the new sender does not wait
    // for the old one to finish.
    PPAvsendar::delt()->sendMelding(u"ny"_qs, fullforingar.merk(u"ny"_qs));
    QTRY_VERIFY(fullforingar.namn().contains(u"ny"_qs));
    QCOMPARE(nyTenar.talMottekne(), 1);
    const std::optional<Melding> ny = Melding::fraJson(nyTenar.mottekne().constFirst().body);
    QVERIFY(ny);
    QCOMPARE(ny->melding, u"ny"_qs);
    QCOMPARE(ny->id, 0);

    // The request under way survives the swap and its completion comes with the answer. The count
    // stays at 1, which shows that "i kø" did not reach the old server either.
    gamalTenar.sleppEldste();
    QTRY_VERIFY(fullforingar.namn().contains(u"under veg"_qs));
    QCOMPARE(gamalTenar.talMottekne(), 1);
}

// Each row fails in its own way: empty, not an address, no scheme, a scheme other than http, no
// host, and a space in the host.
void TstKonsoll::ugyldigAdresseHeldDenDelteAvsendaren_data() {
    QTest::addColumn<QString>("adresse");
    QTest::newRow("tom") << QString();
    QTest::newRow("ikkje ei adresse") << u"ikkje ei adresse"_qs;
    QTest::newRow("utan skjema") << u"127.0.0.1:8765"_qs;
    QTest::newRow("ftp") << u"ftp://127.0.0.1/"_qs;
    QTest::newRow("utan vert") << u"http://"_qs;
    QTest::newRow("mellomrom i verten") << u"http://ein vert/"_qs;
}

void TstKonsoll::ugyldigAdresseHeldDenDelteAvsendaren() {
    QFETCH(QString, adresse);
    // Holding this pointer keeps the old sender alive, so a replacement could not be given the
    // same memory and pass the comparison by accident.
    const std::shared_ptr<PPAvsendar> før = PPAvsendar::delt();
    PPAvsendar::konfigurerVert(adresse);
    QCOMPARE(PPAvsendar::delt(), før);
}

void TstKonsoll::konsollKomandoUtanVentGaarStraks() {
    KonsollTenar tenar;
    PPAvsendar::konfigurerVert(tenar.adresse().toString());

    // With every worker of the pool busy, the command cannot go out before the call returns.
    QThreadPool *pool = QThreadPool::globalInstance();
    // The global pool belongs to the whole process, so its size is saved here and put back on both
    // ways out.
    const int flestTråder = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    QSemaphore starta;
    QSemaphore slepp;
    // The task reports that it has started and then blocks, which keeps the pool's one thread busy
    // until slepp is released.
    pool->start([&] {
        starta.release();
        slepp.acquire();
    });
    // A failing QCOMPARE returns from the function at once. The guard then still frees the blocked
    // worker and restores the pool size.
    auto rydd = qScopeGuard([&] {
        slepp.release();
        pool->setMaxThreadCount(flestTråder);
    });
    // Without this wait the command could get the thread before the blocking task does.
    starta.acquire();

    konsollKomando(KonsollKomando::skrollingAv, false);
    QCOMPARE(tenar.talMottekne(), 0);

    // The guard is turned off because the same two steps are now done by hand, ahead of the checks
    // that need the pool to run.
    rydd.dismiss();
    slepp.release();
    pool->setMaxThreadCount(flestTråder);
    QTRY_COMPARE(tenar.talMottekne(), 1);
    QCOMPARE(tenar.mottekne().constFirst().body, QByteArray("\"skrollingAv\""));
    // The shared sender outlives this function but the server does not, so the sender has to be
    // idle before the server goes away.
    QTRY_VERIFY(!PPAvsendar::delt()->drivMedSending());
}

void TstKonsoll::konsollKomandoMedVentVentarPaaSvaret() {
    KonsollTenar tenar(KonsollTenar::Svar::seint);
    PPAvsendar::konfigurerVert(tenar.adresse().toString());

    // The answer comes a quarter of a second late, so talSvar() can be 1 on the next line, read
    // without polling, only if this call blocked until the answer came.
    konsollKomando(KonsollKomando::tøm, true);

    QCOMPARE(tenar.talSvar(), 1);
    QCOMPARE(tenar.mottekne().constFirst().body, utf8(u"\"tøm\""_qs));
}

void TstKonsoll::meldingJsonTurRetur() {
    // The text covers what JSON must escape, quotes and a newline, and letters that stay as plain
    // UTF-8. The timestamp has 16 significant digits, which must all survive being written and
    // read.
    const Melding melding(u"Hei «ø» \"sitat\"\nny linje"_qs, 1712345678.123456, 42);
    const QByteArray json = melding.jsonData();
    const QByteArray venta = utf8(u"{\"melding\":\"Hei «ø» \\\"sitat\\\"\\nny linje\","
                                  u"\"timestamp\":1712345678.123456,\"id\":42}"_qs);
    QCOMPARE(json, venta);
    QCOMPARE(Melding::fraJson(json), melding);
}

// The parser must not repair or convert anything: 1.5 is not cut to 1, "1" is not read as a
// number, 3 is not read as text, and a second value after a complete object rejects the whole
// input.
void TstKonsoll::meldingAvvisarFeilJson_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("ikkje JSON") << QByteArray(R"({"melding":"a")");
    QTest::newRow("tabell") << QByteArray(R"([{"melding":"a","timestamp":1,"id":0}])");
    QTest::newRow("utan id") << QByteArray(R"({"melding":"a","timestamp":1})");
    QTest::newRow("id med brøk") << QByteArray(R"({"melding":"a","timestamp":1,"id":1.5})");
    QTest::newRow("id som tekst") << QByteArray(R"({"melding":"a","timestamp":1,"id":"1"})");
    QTest::newRow("melding som tal") << QByteArray(R"({"melding":3,"timestamp":1,"id":0})");
    QTest::newRow("to verdiar") << QByteArray(R"({"melding":"a","timestamp":1,"id":0},1)");
}

void TstKonsoll::meldingAvvisarFeilJson() {
    QFETCH(QByteArray, json);
    QCOMPARE(Melding::fraJson(json), std::nullopt);
}

// The unknown rows show that names are matched exactly: a capital first letter or an "a" in place
// of "å" gives no command.
void TstKonsoll::komandoJsonTurRetur_data() {
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<int>("komando"); // -1: no command
    QTest::newRow("tøm") << u"tøm"_qs << int(KonsollKomando::tøm);
    QTest::newRow("skrollingPå") << u"skrollingPå"_qs << int(KonsollKomando::skrollingPå);
    QTest::newRow("skrollingAv") << u"skrollingAv"_qs << int(KonsollKomando::skrollingAv);
    QTest::newRow("ukjend") << u"blink"_qs << -1;
    QTest::newRow("stor forbokstav") << u"Tøm"_qs << -1;
    QTest::newRow("utan å") << u"skrollingPa"_qs << -1;
    QTest::newRow("tom") << QString() << -1;
}

void TstKonsoll::komandoJsonTurRetur() {
    QFETCH(QString, tekst);
    QFETCH(int, komando);
    // Quoting by hand is enough here, since none of the texts has a character that JSON must
    // escape.
    const QByteArray json = '"' + tekst.toUtf8() + '"';

    const std::optional<KonsollKomando> fraTekst = KonsollKomando::fraTekst(tekst);
    const std::optional<KonsollKomando> fraJson = KonsollKomando::fraJson(json);
    // The bare text without quotes is not a JSON string, so fraJson() refuses it in every row,
    // also where fraTekst() knows the command.
    QCOMPARE(KonsollKomando::fraJson(tekst.toUtf8()), std::nullopt);
    if (komando < 0) {
        QCOMPARE(fraTekst, std::nullopt);
        QCOMPARE(fraJson, std::nullopt);
        return;
    }
    // Both must hold a value before they are dereferenced below.
    QVERIFY(fraTekst && fraJson);
    QCOMPARE(fraTekst->verdi(), komando);
    QCOMPARE(fraJson->verdi(), komando);
    QCOMPARE(fraTekst->tekst(), tekst);
    QCOMPARE(fraTekst->jsonData(), json);
}

QTEST_GUILESS_MAIN(TstKonsoll)
#include "tst_console.moc"
