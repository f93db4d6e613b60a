// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMiljo.h"
#include "Testfag.h"
#include "intents/NextClassHandler.h"
#include "intents/ThisClassFinishedHandler.h"
#include "model/Lager.h"
#include "model/Logg.h"
#include "model/Tidskjelde.h"
#include "model/Timeplanlager.h"

#include <QTest>

// Runs the two class-question handlers against a timetable day and a clock that the test decides,
// and checks the response codes, their JSON form and the log lines. A test first writes a day
// through lagreDag, then pins the time with Tidskjelde::set, and then calls a handler, which hands
// its answer to a callback. The stored day and the pinned clock are the only link between test and
// handler, so both must be in place before the call. Declaring the metatype lets QtTest carry
// lists of classes in a data column.
Q_DECLARE_METATYPE(FagCelleData)

namespace {

FagCelleData medStatus(FagCelleData f, const QString &status) {
    f.status = status;
    return f;
}

// Matte gives no start and relies on testfag's default, which the rows below expect to be 08:00.
// The gaps between the classes let a row pick a time inside or outside a class.
const QList<FagCelleData> tysdag{testfag("Matte", {.slutt = "08:45"}),
                                 testfag("Norsk", {.start = "09:00", .slutt = "09:45"}),
                                 testfag("Gym", {.start = "10:00", .slutt = "11:30"})};

} // namespace

class TstIntents : public QObject {
    Q_OBJECT
    TestMiljo m_miljø;

    // Writes the day under the same key and in the same encoding as Timeplanlager uses, so the
    // handlers read it back from the group store by their normal path.
    void lagreDag(const QString &dag, const QList<FagCelleData> &fag) {
        Lager gruppe(Lager::gruppeSti());
        gruppe.skrivFleire({{Timeplanlager::fagcelleNøkkel(dag), Timeplanlager::kodaDag(fag)}},
                           true);
    }

private slots:
    // QtTest runs this after every data row as well, so a pinned time never leaks into the next
    // one.
    void cleanup() { Tidskjelde::nullstill(); }

    void svar_data() {
        QTest::addColumn<QDateTime>("no");
        QTest::addColumn<QList<FagCelleData>>("fag");
        QTest::addColumn<QString>("neste");     // "" for code 5
        QTest::addColumn<QString>("gjeldande"); // "" for code 5
        const QDate tys(2026, 12, 15);
        QTest::newRow("08:30") << QDateTime(tys, QTime(8, 30)) << tysdag << "Norsk 09:00"
                               << "Matte 08:45";
        QTest::newRow("07:59") << QDateTime(tys, QTime(7, 59)) << tysdag << "Matte 08:00"
                               << "";
        // A class counts as begun only once its start has passed: at exactly 09:00 Norsk is still
        // the next one and Matte the latest begun.
        QTest::newRow("09:00 har ikkje byrja")
            << QDateTime(tys, QTime(9, 0)) << tysdag << "Norsk 09:00"
            << "Matte 08:45";
        QTest::newRow("10:30") << QDateTime(tys, QTime(10, 30)) << tysdag << ""
                               << "Gym 11:30";
        // The second answer is the latest class that has begun, even if it is over: Gym ended at
        // 11:30 and is still reported at 23:00.
        QTest::newRow("etter dagen") << QDateTime(tys, QTime(23, 0)) << tysdag << ""
                                     << "Gym 11:30";
        QTest::newRow("berre eitt fag, før")
            << QDateTime(tys, QTime(7, 0)) << tysdag.mid(0, 1) << "Matte 08:00"
            << "";
        QTest::newRow("berre eitt fag, etter")
            << QDateTime(tys, QTime(12, 0)) << tysdag.mid(0, 1) << ""
            << "Matte 08:45";
        // A freshly imported day is in the server's order.
        QTest::newRow("lagra i anna rekkjefølgje")
            << QDateTime(tys, QTime(8, 30))
            << QList<FagCelleData>{tysdag.at(2), tysdag.at(0), tysdag.at(1)} << "Norsk 09:00"
            << "Matte 08:45";
        const QList<FagCelleData> avlystNorsk{tysdag.at(0), medStatus(tysdag.at(1), "avlyst"),
                                              tysdag.at(2)};
        QTest::newRow("avlyst fag hoppa over, neste")
            << QDateTime(tys, QTime(8, 30)) << avlystNorsk << "Gym 10:00"
            << "Matte 08:45";
        // Norsk would have begun at 09:00, but a cancelled class is passed over in both
        // directions, so the answers fall back to Matte and forward to Gym.
        QTest::newRow("avlyst fag hoppa over, gjeldande")
            << QDateTime(tys, QTime(9, 30)) << avlystNorsk << "Gym 10:00"
            << "Matte 08:45";
        QTest::newRow("fri time hoppa over")
            << QDateTime(tys, QTime(7, 0))
            << QList<FagCelleData>{medStatus(tysdag.at(0), "fri"), tysdag.at(1)} << "Norsk 09:00"
            << "";
        QTest::newRow("tom dag") << QDateTime(tys, QTime(12, 0)) << QList<FagCelleData>() << ""
                                 << "";
        // A start that cannot be read as a time takes the class out of both answers: A is neither
        // next nor begun, while B is still found.
        QTest::newRow("ulesbar start")
            << QDateTime(tys, QTime(12, 0))
            << QList<FagCelleData>{testfag("A", {.start = "snart", .slutt = "x"}),
                                   testfag("B", {.start = "13:00", .slutt = "14:00"})}
            << "B 13:00"
            << "";
    }
    void svar() {
        QFETCH(QDateTime, no);
        QFETCH(QList<FagCelleData>, fag);
        QFETCH(QString, neste);
        QFETCH(QString, gjeldande);
        lagreDag("tys", fag);
        Tidskjelde::set(no);

        int kall = 0;
        NextClassHandler().handleNextSubject({}, [&](const NextSubjectIntentResponse &svar) {
            // Counted before the comparisons, because a failing QCOMPARE leaves the lambda at
            // once.
            ++kall;
            // An expected text means success, code 4, and an empty one means failure, code 5.
            QCOMPARE(svar.code.råverdi(), neste.isEmpty() ? 5 : 4);
            QCOMPARE(svar.nextSubject.has_value(), !neste.isEmpty());
            // The start time is read only when a subject is present, since the two are set
            // together.
            if (svar.nextSubject)
                QCOMPARE(*svar.nextSubject + " " + *svar.startTime, neste);
        });
        ThisClassFinishedHandler().handleThisClassFinished(
            {}, [&](const ThisClassFinishedIntentResponse &svar) {
                ++kall;
                QCOMPARE(svar.code.råverdi(), gjeldande.isEmpty() ? 5 : 4);
                if (svar.subject)
                    QCOMPARE(*svar.subject + " " + *svar.endTime, gjeldande);
            });
        // Without this count a handler that never called back would pass, as its comparisons would
        // not have run.
        QCOMPARE(kall, 2);
    }

    void helgBrukarFredag() {
        lagreDag("fre", tysdag);
        // 20 December 2026 is a Sunday. The clock time is kept and measured against Friday's list,
        // so at 08:30 Matte has begun and Norsk is next.
        Tidskjelde::set(QDateTime(QDate(2026, 12, 20), QTime(8, 30)));
        std::optional<QString> neste;
        NextClassHandler().handleNextSubject(
            {}, [&](const NextSubjectIntentResponse &svar) { neste = svar.nextSubject; });
        QCOMPARE(neste, std::optional(QStringLiteral("Norsk")));
    }

    void systemloggLinjer() {
        lagreDag("tys", tysdag);
        Tidskjelde::set(QDateTime(QDate(2026, 12, 15), QTime(9, 30)));
        QStringList linjer;
        Logg::settSystemMottakar([&](const QString &l) { linjer.append(l); });
        NextClassHandler().handleNextSubject({}, [](const NextSubjectIntentResponse &) {});
        ThisClassFinishedHandler().handleThisClassFinished(
            {}, [](const ThisClassFinishedIntentResponse &) {});
        // The receiver holds a reference to the local list, so it is removed before the
        // comparison, which may return early, and before the list dies.
        Logg::settSystemMottakar({});
        // The order and the number of lines are both checked. The day has three classes, and the
        // two repeated texts come three times each.
        QCOMPARE(linjer, (QStringList{"NCHandler", "faaaaaaag!", "faaaaaaag!", "faaaaaaag!",
                                      "Har dekoda", "Timee", "Timee", "Timee", "SkalComplete"}));
    }

    // The accepted raw values run from 0 to 6, so the rows try both ends and the nearest value
    // outside each.
    void responskodar_data() {
        QTest::addColumn<qint64>("råverdi");
        QTest::addColumn<bool>("gyldig");
        QTest::newRow("0") << qint64(0) << true;
        QTest::newRow("4") << qint64(4) << true;
        QTest::newRow("6") << qint64(6) << true;
        QTest::newRow("7") << qint64(7) << false;
        QTest::newRow("-1") << qint64(-1) << false;
    }
    void responskodar() {
        QFETCH(qint64, råverdi);
        QFETCH(bool, gyldig);
        QCOMPARE(NextSubjectIntentResponseCode::fraRåverdi(råverdi).has_value(), gyldig);
        QCOMPARE(ThisClassFinishedIntentResponseCode::fraRåverdi(råverdi).has_value(), gyldig);
        QCOMPARE(ConfigurationIntentResponseCode::fraRåverdi(råverdi).has_value(), gyldig);
        // A rejected value gives an empty optional, so the round trip is tried only for valid
        // ones.
        if (gyldig)
            QCOMPARE(NextSubjectIntentResponseCode::fraRåverdi(råverdi)->råverdi(), råverdi);
    }

    void responsJson() {
        QCOMPARE(ConfigurationIntentResponse().code.råverdi(), 0);
        // The bytes are compared exactly, which fixes the field order and shows that quotes inside
        // a subject are escaped.
        QCOMPARE(
            NextSubjectIntentResponse::successIntentResponse("Matte \"2\"", "09:00").tilJson(),
            QByteArray("{\"code\":4,\"nextSubject\":\"Matte \\\"2\\\"\",\"startTime\":\"09:00\"}"));
        QCOMPARE(ThisClassFinishedIntentResponse::successIntentResponse("Matte", "09:45").tilJson(),
                 QByteArray(R"({"code":4,"subject":"Matte","endTime":"09:45"})"));
        // Fields without a value are left out of the JSON rather than written as null.
        QCOMPARE((NextSubjectIntentResponse{IntentResponseCodeVerdi::failure, {}, {}}.tilJson()),
                 QByteArray(R"({"code":5})"));
    }
};

QTEST_GUILESS_MAIN(TstIntents)
#include "tst_intents.moc"
