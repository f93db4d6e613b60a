// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StdoutFangar.h"
#include "TestMiljo.h"
#include "Testfag.h"
#include "day/FagradModell.h"
#include "edit/paaminning/Fa_Pa_minningController.h"
#include "edit/paaminning/Lydar.h"
#include "edit/paaminning/PaaminningarController.h"
#include "edit/paaminning/Paaminningslager.h"
#include "edit/paaminning/Varslingssenter.h"
#include "model/Lager.h"
#include "model/SkjulteFagMirror.h"
#include "model/Tidskjelde.h"

#include <QAbstractItemModelTester>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

namespace {

// Monday 14 December 2026, before the first lesson.
const QDateTime no(QDate(2026, 12, 14), QTime(7, 30));

// Every field filled in: the reminder carries them all.
FagCelleData matte(const QString &start = QStringLiteral("08:15")) {
    FagCelleData f = testfag(
        "Matte",
        {.start = start, .slutt = "09:00", .rom = "BY2105", .status = FagCelleData::avlyst});
    f.lerarnavn = QStringLiteral("Kari Nordmann");
    f.aksentfarge = Farge{0.1, 0.25, 0.5, 1};
    return f;
}

// A notification service over a pending file in the test's own folder, on a bus that is not
// connected: requests are kept, nobody is woken and no notification server answers.
struct Teneste {
    explicit Teneste(const QString &sti)
        : lager(sti)
        , senter(QDBusConnection(QStringLiteral("ingen")), lager) {}
    Paaminningslager lager;
    Varslingssenter senter;
};

} // namespace

class TstPaaminning : public QObject {
    Q_OBJECT
    TestMiljo m_miljø;

    QString nyFil() { return m_miljø.nyMappe() + QStringLiteral("/paaminningar.json"); }

private slots:
    void init() { Tidskjelde::set(no); }
    void cleanup() { Tidskjelde::nullstill(); }

    // A fresh screen: the reminder off, the time on, five minutes before the lesson's start when
    // it reads as HH:mm and the next full hour otherwise, on the next date that moment is still
    // ahead on the lesson's weekday, "Casino".
    void startTilstand_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QDateTime>("klokke");
        QTest::addColumn<QTime>("tid");
        QTest::addColumn<QDate>("dato");
        const QDate nesteMåndag = no.date().addDays(7);
        QTest::newRow("fem minutt før") << "08:15" << no << QTime(8, 10) << no.date();
        QTest::newRow("snart, men enno i dag") << "07:40" << no << QTime(7, 35) << no.date();
        QTest::newRow("fem minutt før er alt gått") << "07:33" << no << QTime(7, 28) << nesteMåndag;
        QTest::newRow("tom") << "" << no << QTime(8, 0) << no.date();
        QTest::newRow("ikkje HH:mm") << "8.15" << no << QTime(8, 0) << no.date();
        QTest::newRow("ugyldig") << "25:00" << no << QTime(8, 0) << no.date();
        QTest::newRow("seint") << "" << QDateTime(no.date(), QTime(23, 40)) << QTime(0, 0)
                               << nesteMåndag;
        QTest::newRow("timen har byrja") << "07:00" << no << QTime(6, 55) << nesteMåndag;
        QTest::newRow("like etter midnatt")
            << "00:03" << no << QTime(23, 58) << QDate(2026, 12, 20);
    }
    void startTilstand() {
        QFETCH(QString, start);
        QFETCH(QDateTime, klokke);
        QFETCH(QTime, tid);
        QFETCH(QDate, dato);
        Tidskjelde::set(klokke);
        Fa_Pa_minningController k(matte(start), "man", nullptr);
        QVERIFY(!k.faPaaminningSwitch());
        QVERIFY(k.definerTidspunktSwitch());
        QVERIFY(!k.gjentaSwitch());
        QCOMPARE(k.datePicker(), QDateTime(dato, tid));
        QCOMPARE(k.lyd(), QStringLiteral("Casino"));
        QCOMPARE(k.lydar(), Lydar::namn());
        QVERIFY(!k.forespurnad());
    }

    // The request with the reminder on: a date alone, with a time, and repeating every week on
    // the date's weekday (a repeating trigger that kept the date could only match once).
    void forespurnad_data() {
        QTest::addColumn<bool>("klokkeslett");
        QTest::addColumn<bool>("gjenta");
        QTest::addColumn<QString>("trigger");
        QTest::newRow("dato") << false << false
                              << R"({"year":2026,"month":12,"day":17,"weekday":4,"repeats":false})";
        QTest::newRow("dato og tid")
            << true << false
            << R"({"year":2026,"month":12,"day":17,"weekday":4,"hour":8,"minute":10,"repeats":false})";
        QTest::newRow("kvar veke") << false << true << R"({"weekday":4,"repeats":true})";
        QTest::newRow("kvar veke med tid")
            << true << true << R"({"weekday":4,"hour":8,"minute":10,"repeats":true})";
    }
    void forespurnad() {
        QFETCH(bool, klokkeslett);
        QFETCH(bool, gjenta);
        QFETCH(QString, trigger);
        const FagCelleData fag = matte();
        Fa_Pa_minningController k(fag, "tor", nullptr);
        k.faaPaaminningSwitchEndra(true);
        k.definerTidspunktSwitchEndra(klokkeslett);
        k.gjentaSwitchEndra(gjenta);
        k.setDagIMaanaden(17);
        const std::optional<Varslingsforespurnad> f = k.forespurnad();
        QVERIFY(f);
        QCOMPARE(f->title, QStringLiteral("Matte"));
        QCOMPARE(f->body, QStringLiteral("Du har snart Matte."));
        QCOMPARE(f->sound, QStringLiteral("Casino"));
        const QString tekst = QString::fromUtf8(fag.koda());
        QCOMPARE(f->identifier, QStringLiteral("tor-") + tekst);
        QCOMPARE(f->userInfo, (QMap<QString, QString>{{"fagCelle", tekst}, {"dag", "tor"}}));
        QCOMPARE(f->trigger,
                 *Kalendertrigger::fraJson(QJsonDocument::fromJson(trigger.toUtf8()).object()));
        QVERIFY(!k.erPassert());
    }

    // The lesson's text holds every field, colour and status included, and reads back as the
    // same lesson.
    void tekstformaHeldAltOmFaget() {
        const FagCelleData fag = matte();
        const QString tekst = Fa_Pa_minningController::tekstform(fag);
        const QJsonObject objekt = QJsonDocument::fromJson(tekst.toUtf8()).object();
        for (const char *nøkkel : {"unik", "id", "timestart", "timeslutt", "lerarnavn", "lerarkode",
                                   "romnummer", "fagnavn", "aksentfarge", "status"})
            QVERIFY2(objekt.contains(QLatin1String(nøkkel)), nøkkel);
        const std::optional<FagCelleData> att = FagCelleData::dekod(tekst.toUtf8());
        QVERIFY(att);
        QCOMPARE(Fa_Pa_minningController::tekstform(*att), tekst);
    }

    // A date past the end of the new month becomes its last day; a moment that has passed is
    // told, a weekly one never has.
    void datoen() {
        Fa_Pa_minningController k(matte(), "man", nullptr);
        k.setMaanad(1);
        k.setAar(2027);
        k.setDagIMaanaden(31);
        k.setMaanad(2);
        QCOMPARE(k.datePicker().date(), QDate(2027, 2, 28));
        QCOMPARE(k.dagarIMaanaden(), 28);
        k.setAar(1999);
        QCOMPARE(k.aar(), 2026);

        k.setAar(2026);
        k.setMaanad(12);
        k.setDagIMaanaden(14);
        // Today without a time is midnight, gone by.
        k.definerTidspunktSwitchEndra(false);
        QVERIFY(k.erPassert());
        k.definerTidspunktSwitchEndra(true);
        QVERIFY(!k.erPassert());
        k.setTime(7);
        k.setMinutt(0);
        QVERIFY(k.erPassert());
        k.gjentaSwitchEndra(true);
        QVERIFY(!k.erPassert());
    }

    // The sound chooser gets the seven names with the current one; the choice is the request's
    // sound. A new screen starts with "Casino" again.
    void lyd() {
        Fa_Pa_minningController k(matte(), "man", nullptr);
        QSignalSpy val(&k, &Fa_Pa_minningController::visLydval);
        k.velNyLyd();
        QCOMPARE(val.size(), 1);
        QCOMPARE(val[0][0].toStringList(), Lydar::namn());
        QCOMPARE(val[0][1].toInt(), 0);
        k.lydValt(4);
        QCOMPARE(k.lyd(), QStringLiteral("Robot"));
        k.lydValt(7);
        k.lydValt(-1);
        QCOMPARE(k.lyd(), QStringLiteral("Robot"));
        k.velNyLyd();
        QCOMPARE(val[1][1].toInt(), 4);
        k.faaPaaminningSwitchEndra(true);
        QCOMPARE(k.forespurnad()->sound, QStringLiteral("Robot"));
        QCOMPARE(Fa_Pa_minningController(matte(), "man", nullptr).lyd(), QStringLiteral("Casino"));
    }

    // Reading the file under its lock makes and removes a lock file beside it: that is no
    // change, and the window does not read again for it (it read in a loop).
    void lesingErIngiEndring() {
        Teneste t(nyFil());
        Fa_Pa_minningController k(matte(), "man", &t.senter);
        k.faaPaaminningSwitchEndra(true);
        k.vilForsvinne();
        QSignalSpy endra(&t.senter, &Varslingssenter::endra);
        QTest::qWait(600);
        const qsizetype etterpå = endra.size();
        QVERIFY2(etterpå <= 2, qPrintable(QString::number(etterpå)));
        QTest::qWait(600);
        QCOMPARE(endra.size(), etterpå);
    }

    // Choosing a sound plays it through the first player found; without any player the screen
    // says the reminder comes without sound, unless the notification server plays sounds.
    void lydspelar() {
        const QString bin = m_miljø.nyMappe();
        const QString logg = bin + QStringLiteral("/spela.txt");
        QFile spelar(bin + QStringLiteral("/paplay"));
        QVERIFY(spelar.open(QIODevice::WriteOnly));
        spelar.write(QStringLiteral("#!/bin/sh\necho \"$@\" >> '%1'\n").arg(logg).toUtf8());
        spelar.close();
        spelar.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", bin.toUtf8());
        Fa_Pa_minningController med(matte(), "man", nullptr);
        QVERIFY(med.harLydspelar());
        med.lydValt(4);
        QTRY_VERIFY(QFileInfo::exists(logg));
        QFile spela(logg);
        QVERIFY(spela.open(QIODevice::ReadOnly));
        QCOMPARE(spela.readAll().trimmed(),
                 QFileInfo(Lydar::fil(QStringLiteral("Robot"))).absoluteFilePath().toUtf8());
        QVERIFY(Lydar::fil(QStringLiteral("Robot")).endsWith(QStringLiteral("/Robot.wav")));

        qputenv("PATH", m_miljø.nyMappe().toUtf8());
        Fa_Pa_minningController utan(matte(), "man", nullptr);
        qputenv("PATH", path);
        QVERIFY(!utan.harLydspelar());
        utan.lydValt(2);
        QCOMPARE(utan.lyd(), QStringLiteral("Hello"));
    }

    // Leaving: nothing with the switch off; the same unchanged lesson twice is one pending
    // reminder; a lesson whose room changed opens with its reminder and keeps one, under its
    // new identifier; another lesson gets one of its own.
    void aaForlateSkjermen() {
        Teneste t(nyFil());
        const FagCelleData fag = matte();
        Fa_Pa_minningController(fag, "man", &t.senter).vilForsvinne();
        QCOMPARE(t.lager.les().size(), 0);

        for (int i = 0; i < 2; ++i) {
            Fa_Pa_minningController k(fag, "man", &t.senter);
            k.faaPaaminningSwitchEndra(true);
            k.vilForsvinne();
        }
        QCOMPARE(t.lager.les().size(), 1);
        QCOMPARE(t.lager.les().first().forespurnad.identifier,
                 QStringLiteral("man-") + QString::fromUtf8(fag.koda()));

        FagCelleData endra = fag;
        endra.romnummer = QStringLiteral("BY3105");
        Fa_Pa_minningController k(endra, "man", &t.senter);
        QVERIFY(k.faPaaminningSwitch());
        k.vilForsvinne();
        QCOMPARE(t.lager.les().size(), 1);
        QCOMPARE(t.lager.les().first().forespurnad.identifier,
                 QStringLiteral("man-") + QString::fromUtf8(endra.koda()));

        // A screen the window closed over, never left: its reminder is not lost.
        FagCelleData kjemi = fag;
        kjemi.fagnavn = QStringLiteral("Kjemi");
        {
            Fa_Pa_minningController lukka(kjemi, "man", &t.senter);
            lukka.faaPaaminningSwitchEndra(true);
        }
        QCOMPARE(t.lager.les().size(), 2);
    }

    // A lesson with a pending reminder opens with its switch, moment, repeat and sound; off
    // takes it away at once, and leaving then adds nothing. The same lesson on another day is
    // not it.
    void aapnarMedVentande() {
        Teneste t(nyFil());
        const FagCelleData fag = matte();
        {
            Fa_Pa_minningController k(fag, "ons", &t.senter);
            k.faaPaaminningSwitchEndra(true);
            k.gjentaSwitchEndra(true);
            k.setTime(9);
            k.setMinutt(10);
            k.lydValt(4);
        }
        QCOMPARE(t.lager.les().size(), 1);
        QVERIFY(!Fa_Pa_minningController(fag, "man", &t.senter).faPaaminningSwitch());
        // Opened and left unchanged a day later, it stays dealt with up to when it was set.
        Tidskjelde::set(no.addDays(1));
        Fa_Pa_minningController(fag, "ons", &t.senter).vilForsvinne();
        QCOMPARE(t.lager.les().first().handsamaTil, no);
        Tidskjelde::set(no);

        // QML sets the service before the lesson: the order does not matter.
        Fa_Pa_minningController k;
        k.setVarslingssenter(&t.senter);
        k.setFagCelle(fag);
        k.setDag(QStringLiteral("ons"));
        QVERIFY(k.harVentande());
        QVERIFY(k.faPaaminningSwitch());
        QVERIFY(k.gjentaSwitch());
        QVERIFY(k.definerTidspunktSwitch());
        QCOMPARE(k.datePicker(), QDateTime(QDate(2026, 12, 16), QTime(9, 10)));
        QCOMPARE(k.lyd(), QStringLiteral("Robot"));

        k.faaPaaminningSwitchEndra(false);
        QVERIFY(t.lager.les().isEmpty());
        QVERIFY(!k.harVentande());
        k.vilForsvinne();
        QVERIFY(t.lager.les().isEmpty());
    }

    // The list of every pending reminder, soonest first, follows the file (also another
    // process's writes) and removes the row asked for; the cards of the lesson's day get the
    // moment, found by lesson identity, and no other card does.
    void listaOgKorta() {
        Teneste t(nyFil());
        FagCelleData norsk = matte(QStringLiteral("10:00"));
        norsk.fagnavn = QStringLiteral("Norsk");
        norsk.unik = FagCelleData::nyUuid();
        const FagCelleData matteFag = matte();
        for (const FagCelleData &fag : {norsk, matteFag}) {
            Fa_Pa_minningController k(fag, "man", &t.senter);
            k.faaPaaminningSwitchEndra(true);
        }
        PaaminningarController liste;
        liste.setVarslingssenter(&t.senter);
        QAbstractItemModelTester prøvar(liste.liste(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        const auto rad = [&](int r, int rolle) {
            return liste.liste()->data(liste.liste()->index(r), rolle);
        };
        QCOMPARE(liste.liste()->rowCount(), 2);
        QCOMPARE(rad(0, Paaminningsliste::FagnavnRolle).toString(), QStringLiteral("Matte"));
        QCOMPARE(rad(0, Paaminningsliste::TidspunktRolle).toString(),
                 QStringLiteral("måndag 14. desember 08:10"));
        QCOMPARE(rad(1, Paaminningsliste::FagnavnRolle).toString(), QStringLiteral("Norsk"));
        QCOMPARE(rad(1, Paaminningsliste::GjentekRolle).toBool(), false);

        FagCelleData flytta = matteFag;
        flytta.romnummer = QStringLiteral("BY3105");
        QCOMPARE(t.senter.merke().tidspunkt(QStringLiteral("man"), flytta),
                 QStringLiteral("måndag 08:10"));
        QCOMPARE(t.senter.merke().tidspunkt(QStringLiteral("tys"), flytta), QString());
        FagradModell rader;
        Lager gruppe(m_miljø.nyMappe() + QStringLiteral("/gruppe.ini"));
        SkjulteFagMirror skjulte(gruppe);
        rader.sett({flytta, testfag("Kjemi")}, {{1, true}, {1, true}}, skjulte, &t.senter.merke(),
                   QStringLiteral("man"));
        QCOMPARE(rader.rader().at(0).at(0).paaminning, QStringLiteral("måndag 08:10"));
        QCOMPARE(rader.rader().at(1).at(0).paaminning, QString());

        liste.fjern(0);
        QCOMPARE(liste.liste()->rowCount(), 1);
        QCOMPARE(t.lager.les().first().forespurnad.title, QStringLiteral("Norsk"));
        QCOMPARE(t.senter.merke().tidspunkt(QStringLiteral("man"), flytta), QString());

        // Another process (the service delivering it) empties the file.
        Paaminningslager annan(t.lager.sti());
        QVERIFY(!annan.endre([](QList<Paaminningslager::Ventande> &v) {
            v.clear();
            return true;
        }));
        QTRY_VERIFY(liste.erTom());
    }

    // No notification server: the line on stdout and a note on the screen, and the request is
    // still added. A request that cannot be kept is reported on stdout and to the screen.
    void utanTenarOgMedFeil() {
        StdoutFangar ut;
        Teneste t(nyFil());
        Fa_Pa_minningController k(matte(), "man", &t.senter);
        QSignalSpy endra(&k, &Fa_Pa_minningController::varslingarTilgjengelegeEndra);
        QVERIFY(k.varslingarTilgjengelege());
        k.lastaView();
        QTRY_COMPARE(endra.size(), 1);
        QVERIFY(!k.varslingarTilgjengelege());
        QCOMPARE(ut.linjer("Da ska"), QStringList{"Da ska faktisk gjerast."});
        k.faaPaaminningSwitchEndra(true);
        k.vilForsvinne();
        QCOMPARE(t.lager.les().size(), 1);

        // The pending file's folder is a regular file, so nothing can be written there.
        const QString mappe = m_miljø.nyMappe() + QStringLiteral("/fil");
        QFile fil(mappe);
        QVERIFY(fil.open(QIODevice::WriteOnly));
        fil.close();
        Teneste øydelagd(mappe + QStringLiteral("/paaminningar.json"));
        Fa_Pa_minningController feil(matte(), "man", &øydelagd.senter);
        QSignalSpy varsel(&feil, &Fa_Pa_minningController::visFeil);
        feil.faaPaaminningSwitchEndra(true);
        feil.vilForsvinne();
        QCOMPARE(varsel.size(), 1);
        QCOMPARE(varsel.first().first().toString(), QStringLiteral("Whoops,"));
        QCOMPARE(ut.linjer("Ein feil oppstod: ").size(), 1);
        QVERIFY(ut.linjer("Ein feil oppstod: ").first().size() >
                QString("Ein feil oppstod: ").size());
    }

    // The seven sounds are there after the build: 16-bit PCM mono WAV files of 0.3 to 1.2 s,
    // not silent, each different.
    void lydfilene() {
        QSet<QByteArray> sett;
        for (const QString &namn : Lydar::namn()) {
            QFile fil(QStringLiteral(DURMO_LYDAR_MAPPE "/") + namn + QStringLiteral(".wav"));
            QVERIFY2(fil.open(QIODevice::ReadOnly), qPrintable(fil.fileName()));
            const QByteArray d = fil.readAll();
            QVERIFY(d.size() > 44);
            auto tal16 = [&](int i) { return qFromLittleEndian<quint16>(d.constData() + i); };
            auto tal32 = [&](int i) { return qFromLittleEndian<quint32>(d.constData() + i); };
            QCOMPARE(d.left(4), QByteArray("RIFF"));
            QCOMPARE(tal32(4), quint32(d.size() - 8));
            QCOMPARE(d.mid(8, 8), QByteArray("WAVEfmt "));
            QCOMPARE(tal16(20), quint16(1));
            QCOMPARE(tal16(22), quint16(1));
            const quint32 rate = tal32(24);
            QCOMPARE(tal16(34), quint16(16));
            QCOMPARE(d.mid(36, 4), QByteArray("data"));
            const quint32 data = tal32(40);
            QCOMPARE(data, quint32(d.size() - 44));
            const double sekund = data / 2.0 / rate;
            QVERIFY2(sekund >= 0.3 && sekund <= 1.2, qPrintable(namn));
            qint16 topp = 0;
            for (int i = 44; i + 1 < d.size(); i += 2)
                topp = std::max<qint16>(topp, qAbs(qFromLittleEndian<qint16>(d.constData() + i)));
            QVERIFY2(topp > 8000, qPrintable(namn));
            sett.insert(QCryptographicHash::hash(d, QCryptographicHash::Sha256));
        }
        QCOMPARE(sett.size(), Lydar::namn().size());
    }
};

QTEST_GUILESS_MAIN(TstPaaminning)
#include "tst_paaminning.moc"
