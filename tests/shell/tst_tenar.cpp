// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMiljo.h"
#include "Testbuss.h"
#include "edit/paaminning/Paaminningslager.h"
#include "edit/paaminning/Varslingssenter.h"
#include "model/Appid.h"
#include "model/FagCelleData.h"
#include "model/Innstillingar.h"
#include "model/Lager.h"
#include "model/Tidskjelde.h"
#include "model/Timeplanlager.h"
#include "shell/skrivebord/Tenestefiler.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDir>
#include <QFile>
#include <QTest>

#include <csignal>
#include <memory>

namespace {

// A notification server that keeps what it is sent. While `haldSvar` is set it takes a
// notification in and holds back its answer, as a busy server does.
class Varslingstenar : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // Notify() fills this by aggregate initialisation, so the field order must match its braces.
    // The id to replace and the timeout that come with a call are not kept.
    struct Varsel {
        QString program;
        QString ikon;
        QString tittel;
        QString tekst;
        QStringList handlingar;
        QVariantMap hint;
    };
    // What GetCapabilities() answers. init() puts these two back before each case, because lyd()
    // adds "sound" to them.
    QStringList eigenskapar{QStringLiteral("body"), QStringLiteral("actions")};
    // In order of arrival. Its length also supplies the ids that Notify() hands out, so clearing
    // it in init() restarts the ids at 1.
    QList<Varsel> mottekne;
    // Read at each Notify() call, so a change affects later notifications and releases no answer
    // already held back.
    bool haldSvar = false;

public slots:
    QStringList GetCapabilities() { return eigenskapar; }
    uint Notify(const QString &program, uint, const QString &ikon, const QString &tittel,
                const QString &tekst, const QStringList &handlingar, const QVariantMap &hint, int) {
        // Recorded before the answer is decided, so a test can see that a notification arrived
        // even when its sender gets no reply.
        mottekne.append({program, ikon, tittel, tekst, handlingar, hint});
        if (haldSvar)
            setDelayedReply(true);
        // The id is the count after the append: 1 for the first notification, 2 for the second,
        // never the 0 that the protocol rules out. With a delayed reply set, QtDBus ignores this
        // value and the caller is left waiting.
        return uint(mottekne.size());
    }
    void CloseNotification(uint) {}
    // QtDBus sends the return value first and then the non-const reference parameters in order,
    // which gives the four strings the call must answer with: name, vendor, version and
    // specification version.
    QString GetServerInformation(QString &leverandør, QString &versjon, QString &spesifikasjon) {
        leverandør = QStringLiteral("durmo-test");
        versjon = QStringLiteral("1");
        spesifikasjon = QStringLiteral("1.2");
        return QStringLiteral("Testtenar");
    }
};

// An open window as the service sees it.
class Vindauge : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "no.durmo.Durmo.Vindauge")
public:
    // One entry for each Vis() call, repeats included, so comparing the whole list also catches a
    // day shown twice.
    QStringList dagar;
public slots:
    void Vis(const QString &dag) { dagar.append(dag); }
};

// Leaves the time of day out. The midnight row in levererPaaTid_data() relies on such a trigger
// falling due at 00:00 of its date.
Kalendertrigger klokka(int år, int månad, int dag) {
    return Kalendertrigger::påDato(QDate(år, månad, dag));
}

Kalendertrigger klokka(int år, int månad, int dag, int time, int minutt) {
    return Kalendertrigger::påDato(QDate(år, månad, dag), QTime(time, minutt));
}

// The request carries the day "tys" whatever date the trigger has, and an empty JSON object as its
// lesson. klikkViserDagen() expects that day back, and tekstar() replaces the lesson with a real
// one.
Varslingsforespurnad forespurnad(const QString &id, const QString &fag, Kalendertrigger trigger,
                                 const QString &lyd = QStringLiteral("Casino")) {
    return {id,
            fag,
            QStringLiteral("Du har snart ") + fag + QLatin1Char('.'),
            lyd,
            {{QStringLiteral("dag"), QStringLiteral("tys")},
             {QStringLiteral("fagCelle"), QStringLiteral("{}")}},
            trigger};
}

// The texts used here have no zone or offset, so they are read as local time.
QDateTime tid(const char *tekst) {
    return QDateTime::fromString(QLatin1String(tekst), Qt::ISODate);
}

} // namespace

// QTest stores column values as QVariant, so the trigger type must be known to the meta-type
// system before addColumn and QFETCH can use it. The macro has to stand at global scope, outside
// the unnamed namespace.
Q_DECLARE_METATYPE(Kalendertrigger)

// The background service `durmo tenar` as a desktop session runs it: on a bus of the test's
// own with a notification server of the test's own, its clock set a little before a reminder
// is due and left running.
class TstTenar : public QObject {
    Q_OBJECT
    TestMiljo m_miljo;
    // Null between cases: opp() creates the bus and cleanup() takes it down, so miljø() and
    // cleanup() test it before use.
    std::unique_ptr<Testbuss> m_buss;
    // Not connected until opp() replaces it, and set back to an unconnected one by cleanup().
    QDBusConnection m_kopling{QString()};
    // This object and the window below outlive the cases. They are registered anew on the
    // connection of each case that needs them, and init() empties what they recorded.
    Varslingstenar m_varsling;
    Vindauge m_vindauge;
    // Each process startTenar() has started in the current case, including those that have already
    // ended. cleanup() deletes them.
    QList<QProcess *> m_tenester;
    // Counts up through the whole run, so each opp() gets a connection name of its own: test1,
    // test2 and so on.
    int m_talKoplingar = 0;

    QString spelelogg() const { return m_miljo.sti(QStringLiteral("spela.txt")); }

    QProcessEnvironment miljø(const QString &klokke, bool går) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DURMO_KLOKKE"), klokke);
        // The variable is removed, not just left unset, so that a value inherited from the shell
        // running the tests cannot set a fixed clock going.
        if (går)
            env.insert(QStringLiteral("DURMO_KLOKKE_GAAR"), QStringLiteral("1"));
        else
            env.remove(QStringLiteral("DURMO_KLOKKE_GAAR"));
        // The test's folder goes first, so a lookup of pw-play finds the script from
        // initTestCase() before an installed player.
        env.insert(QStringLiteral("PATH"), m_miljo.sti(QStringLiteral("bin")) + QLatin1Char(':') +
                                               env.value(QStringLiteral("PATH")));
        // False while opp() is still building the bus, which has no address yet. Processes started
        // later by startTenar() do get it.
        if (m_buss)
            env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_buss->adresse());
        return env;
    }

    // A fresh bus whose activated services get this clock, and the test's own connection.
    void opp(const QString &klokke, bool går, bool medVarslingstenar = true) {
        // Two ways lead to a running service. The bus can start one itself from the folder of the
        // activation file with the environment given here, or a test calls startTenar(). The clock
        // arguments here reach only the first kind, which is why most cases pass the same clock
        // twice.
        m_buss = std::make_unique<Testbuss>(QFileInfo(Tenestefiler::aktiveringsfil()).path(),
                                            miljø(klokke, går));
        QVERIFY(!m_buss->adresse().isEmpty());
        m_kopling = m_buss->kopling(QStringLiteral("test%1").arg(++m_talKoplingar));
        QVERIFY(m_kopling.isConnected());
        if (medVarslingstenar)
            registrerVarslingstenar();
    }

    void registrerVarslingstenar() {
        // The object is exported before the name is claimed, so whoever sees the name appear finds
        // an object that answers.
        QVERIFY(m_kopling.registerObject(QStringLiteral("/org/freedesktop/Notifications"),
                                         &m_varsling, QDBusConnection::ExportAllSlots));
        QVERIFY(m_kopling.registerService(QStringLiteral("org.freedesktop.Notifications")));
    }

    // Returns without waiting for the process to come up. Callers wait for its bus name or for a
    // notification instead. The process belongs to m_tenester, so callers must not delete it.
    QProcess *startTenar(const QString &klokke, bool går) {
        auto *p = new QProcess(this);
        // Puts error output into the standard channel, so one read in cleanup() or
        // ventarPaaVarslingstenar() sees everything the service wrote.
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->setProcessEnvironment(miljø(klokke, går));
        p->start(QStringLiteral(DURMO), {QStringLiteral("tenar")});
        m_tenester.append(p);
        return p;
    }

    // Asks the bus who owns the name, so it holds equally for a service from startTenar() and for
    // one the bus started.
    bool tenestaKøyrer() const {
        return m_kopling.interface()->isServiceRegistered(Appid::tenestenamn());
    }

    // The windows (`durmo vis`) running on this test's bus, by process id.
    QList<pid_t> vindaugeOpne() const {
        QList<pid_t> opne;
        // The bus address tells this test's windows from other instances on the same machine,
        // since each process keeps its starting environment readable in /proc.
        const QByteArray adresse = "DBUS_SESSION_BUS_ADDRESS=" + m_buss->adresse().toUtf8();
        const QStringList prosessar = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
        for (const QString &namn : prosessar) {
            bool tal = false;
            const pid_t pid = namn.toInt(&tal);
            QFile kommando(QStringLiteral("/proc/%1/cmdline").arg(namn));
            QFile miljø(QStringLiteral("/proc/%1/environ").arg(namn));
            // Skips entries that are not processes, such as "self", and processes that cannot be
            // read because they belong to someone else or ended during the scan.
            if (!tal || !kommando.open(QIODevice::ReadOnly) || !miljø.open(QIODevice::ReadOnly))
                continue;
            // The kernel separates arguments with NUL bytes and ends with one, so
            // "/x/durmo\0vis\0" splits into "/x/durmo", "vis" and an empty last piece. The size
            // check below keeps index 1 in range for empty or short command lines.
            const QList<QByteArray> argument = kommando.readAll().split('\0');
            if (argument.size() > 1 && argument[0].endsWith("/durmo") && argument[1] == "vis" &&
                miljø.readAll().split('\0').contains(adresse))
                opne.append(pid);
        }
        return opne;
    }

    // Stops a service and waits until the bus has taken its name back.
    void stopp(QProcess *p) {
        p->terminate();
        QVERIFY(p->waitForFinished(10000));
        // The process ending and the bus dropping its name are separate events. A new service
        // started between them could find the name still taken and quit, as bussenStartarTenesta()
        // shows a second one does.
        QTRY_VERIFY(!tenestaKøyrer());
    }

private slots:
    void initTestCase() {
        QDir().mkpath(m_miljo.sti(QStringLiteral("bin")));
        QFile spelar(m_miljo.sti(QStringLiteral("bin/pw-play")));
        QVERIFY(spelar.open(QIODevice::WriteOnly));
        spelar.write(QStringLiteral("#!/bin/sh\necho \"$@\" >> '%1'\n").arg(spelelogg()).toUtf8());
        spelar.close();
        // Without the execute permission the script could not be run as a program.
        spelar.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Runs before every data row as well, so no row sees pending reminders, settings or a sound
    // log from the one before. No service is writing these files at this point, since cleanup()
    // has stopped them.
    void init() {
        QFile::remove(Paaminningslager::standardSti());
        QFile::remove(Lager::standardSti());
        QFile::remove(spelelogg());
        m_varsling.mottekne.clear();
        m_varsling.eigenskapar = {QStringLiteral("body"), QStringLiteral("actions")};
        m_vindauge.dagar.clear();
    }

    // The order matters: windows are found by the bus address, and a service the bus started is
    // found by asking over the connection, so both must be dealt with before the connection and
    // then the bus go away.
    void cleanup() {
        if (m_buss) {
            for (const pid_t pid : vindaugeOpne())
                ::kill(pid, SIGTERM);
        }
        for (QProcess *p : std::as_const(m_tenester)) {
            // What a service said tells why a case failed.
            if (QTest::currentTestFailed())
                qWarning().noquote() << "durmo tenar:" << p->readAll();
            // A process that has already ended, as after stopp(), passes through these calls
            // without a wait.
            p->terminate();
            p->waitForFinished(10000);
            delete p;
        }
        m_tenester.clear();
        // A service the bus started itself.
        if (m_kopling.isConnected() && tenestaKøyrer())
            ::kill(pid_t(m_kopling.interface()->servicePid(Appid::tenestenamn()).value()), SIGTERM);
        // The name must be read from m_kopling before the next line replaces it.
        QDBusConnection::disconnectFromBus(m_kopling.name());
        m_kopling = QDBusConnection(QString());
        m_buss.reset();
    }

    // A reminder fires when the clock reaches it, and not one due later; one that does not
    // repeat then leaves the pending file, a repeating one stays.
    void levererPaaTid_data() {
        QTest::addColumn<QString>("klokke");
        QTest::addColumn<Kalendertrigger>("trigger");
        QTest::addColumn<bool>("blirVentande");
        // 14 December 2026 is a Monday, so weekday 1 at 09:00 falls two seconds after the clock
        // the last row starts with.
        Kalendertrigger vekevis;
        vekevis.weekday = 1;
        vekevis.hour = 9;
        vekevis.minute = 0;
        vekevis.repeats = true;
        QTest::newRow("dato og tid")
            << "2026-12-14T08:59:58" << klokka(2026, 12, 14, 9, 0) << false;
        // A trigger for the 15th without a time is due at 00:00:00, two seconds after this clock.
        QTest::newRow("berre dato: ved midnatt")
            << "2026-12-14T23:59:58" << klokka(2026, 12, 15) << false;
        QTest::newRow("kvar måndag klokka 9") << "2026-12-14T08:59:58" << vekevis << true;
    }
    void levererPaaTid() {
        QFETCH(QString, klokke);
        QFETCH(Kalendertrigger, trigger);
        QFETCH(bool, blirVentande);
        opp(klokke, true);
        Paaminningslager lager;
        const QDateTime no = tid(klokke.toLatin1().constData());
        // leggTil() gives something that tests as false when it succeeds, hence the negation here
        // and in the other cases. The reminder is stored before the service starts, so the service
        // has to find it in the pending file.
        QVERIFY(
            !lager.leggTil(forespurnad(QStringLiteral("a"), QStringLiteral("Matte"), trigger), no));
        // Due at 09:05 on the 15th, at least nine hours after the clock in all three rows, so it
        // must neither be delivered nor leave the file.
        QVERIFY(!lager.leggTil(
            forespurnad(QStringLiteral("b"), QStringLiteral("Seinare"), klokka(2026, 12, 15, 9, 5)),
            no));
        startTenar(klokke, true);

        // Covers the start of the program and the two seconds until the reminder is due, with room
        // for a slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(m_varsling.mottekne.size(), 1, 15000);
        const Varslingstenar::Varsel varsel = m_varsling.mottekne.first();
        QCOMPARE(varsel.program, QStringLiteral("Durmo"));
        QCOMPARE(varsel.ikon, Appid::ikonnamn());
        // Servers that find no theme icon get the file: the build folder's, beside the program.
        const QString ikon = varsel.hint.value(QStringLiteral("image-path")).toString();
        // Canonical paths are compared because the expected path goes through "..", while the
        // service may spell the same file differently.
        QCOMPARE(QFileInfo(ikon).canonicalFilePath(),
                 QFileInfo(QFileInfo(QStringLiteral(DURMO)).absolutePath() +
                           QStringLiteral("/../skrivebord/icons/hicolor/64x64/apps/") +
                           Appid::ikonnamn() + QStringLiteral(".png"))
                     .canonicalFilePath());
        QVERIFY(QFileInfo(ikon).isAbsolute());
        QCOMPARE(varsel.tittel, QStringLiteral("Matte"));
        QCOMPARE(varsel.tekst, QStringLiteral("Du har snart Matte."));
        QCOMPARE(varsel.hint.value(QStringLiteral("desktop-entry")).toString(), Appid::id());
        QVERIFY(varsel.handlingar.contains(QStringLiteral("default")));
        // "b" is always left. The repeating "a" stays beside it, which makes 2, while a dated "a"
        // is gone, which makes 1.
        QTRY_COMPARE(lager.les().size(), blirVentande ? 2 : 1);
        // Gives a wrong second delivery time to arrive before the count is checked again.
        QTest::qWait(1500);
        QCOMPARE(m_varsling.mottekne.size(), 1);
    }

    // The service killed while the notification server holds its answer has not lost the
    // reminder: it is still pending, and the next start delivers it (once more) and only then
    // lets it go.
    void dreptFoerSvaretMistarIngenting() {
        m_varsling.haldSvar = true;
        opp(QStringLiteral("2026-12-14T08:59:58"), true);
        Paaminningslager lager;
        QVERIFY(!lager.leggTil(
            forespurnad(QStringLiteral("a"), QStringLiteral("Matte"), klokka(2026, 12, 14, 9, 0)),
            tid("2026-12-14T08:59:58")));
        QProcess *tenar = startTenar(QStringLiteral("2026-12-14T08:59:58"), true);
        // Once the server has recorded the call, the service is waiting for an answer that will
        // not come, which is the moment the kill has to hit.
        QTRY_COMPARE_WITH_TIMEOUT(m_varsling.mottekne.size(), 1, 15000);
        ::kill(pid_t(tenar->processId()), SIGKILL);
        QVERIFY(tenar->waitForFinished(10000));
        QTRY_VERIFY(!tenestaKøyrer());
        QCOMPARE(lager.les().size(), 1);

        // Must come before the restart, or the second delivery would go unanswered too and the
        // reminder would stay pending.
        m_varsling.haldSvar = false;
        // The clock stands still thirty seconds past the due time, so this delivery can only come
        // from the service catching up at start.
        startTenar(QStringLiteral("2026-12-14T09:00:30"), false);
        // The first notification was recorded before the kill, so the repeated delivery makes two.
        QTRY_COMPARE_WITH_TIMEOUT(m_varsling.mottekne.size(), 2, 15000);
        QCOMPARE(m_varsling.mottekne.last().tittel, QStringLiteral("Matte"));
        QTRY_VERIFY(lager.les().isEmpty());
        QTest::qWait(1500);
        QCOMPARE(m_varsling.mottekne.size(), 2);
    }

    // The texts come in the interface language the pupil uses at delivery; a lesson the stored
    // day marks as cancelled or free gets the notice in place of the reminder, once.
    void tekstar_data() {
        QTest::addColumn<QString>("spraak");
        // Empty leaves the stored lesson as FagCelleData::ny() made it. Otherwise the text is
        // written as the lesson's status.
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QString>("opne");
        QTest::newRow("nynorsk") << "nn"
                                 << ""
                                 << "Du har snart Tysk."
                                 << "Opne";
        QTest::newRow("bokmål") << "nb"
                                << ""
                                << "Du har snart Tysk."
                                << "Åpne";
        QTest::newRow("engelsk") << "en"
                                 << ""
                                 << "You have Tysk soon."
                                 << "Open";
        QTest::newRow("avlyst") << "nn"
                                << "avlyst"
                                << "«Tysk» er avlyst i dag."
                                << "Opne";
        QTest::newRow("fri") << "nn"
                             << "fri"
                             << "«Tysk» er avlyst i dag."
                             << "Opne";
        QTest::newRow("avlyst, engelsk") << "en"
                                         << "avlyst"
                                         << "“Tysk” is cancelled today."
                                         << "Open";
    }
    void tekstar() {
        QFETCH(QString, spraak);
        QFETCH(QString, status);
        QFETCH(QString, tekst);
        QFETCH(QString, opne);
        Lager standard(Lager::standardSti());
        // The language is stored before the service starts, while the request itself carries a
        // Nynorsk text. The Bokmål and English rows therefore show that the text is made anew at
        // delivery.
        QVERIFY(Innstillingar(standard).setSpråk(spraak));
        Lager gruppe(Lager::gruppeSti());
        FagCelleData tysk =
            FagCelleData::ny(QStringLiteral("09:05"), QStringLiteral("09:50"), QStringLiteral("AB"),
                             QStringLiteral("101"), QStringLiteral("Tysk"));
        Varslingsforespurnad f =
            forespurnad(QStringLiteral("a"), QStringLiteral("Tysk"), klokka(2026, 12, 14, 9, 0));
        // Encoded before the status is set below, so the request still holds the lesson as it was.
        // The cancellation notice can then only come from the stored day.
        f.userInfo.insert(QStringLiteral("fagCelle"), QString::fromUtf8(tysk.koda()));
        // The lesson is called off after the reminder was set.
        if (!status.isEmpty())
            tysk.status = status;
        // "tys" is the day named in the request's userInfo, which ties the reminder to this stored
        // lesson.
        QVERIFY(Timeplanlager::skrivDag(gruppe, QStringLiteral("tys"), {tysk}));
        opp(QStringLiteral("2026-12-14T08:59:58"), true);
        QVERIFY(!Paaminningslager().leggTil(f, tid("2026-12-14T08:59:58")));
        startTenar(QStringLiteral("2026-12-14T08:59:58"), true);
        QTRY_COMPARE_WITH_TIMEOUT(m_varsling.mottekne.size(), 1, 15000);
        const Varslingstenar::Varsel varsel = m_varsling.mottekne.first();
        QCOMPARE(varsel.tittel, QStringLiteral("Tysk"));
        QCOMPARE(varsel.tekst, tekst);
        // Actions come as pairs of key and label, so this is a single action. Comparing the whole
        // list also rules out further buttons.
        QCOMPARE(varsel.handlingar, (QStringList{QStringLiteral("default"), opne}));
        QTRY_VERIFY(Paaminningslager().les().isEmpty());
        QTest::qWait(1500);
        QCOMPARE(m_varsling.mottekne.size(), 1);
    }

    // A reminder missed while nothing ran goes out once at the next start, however many
    // matches it missed, and not again after a restart.
    void bortgloymdLeverastEiGong() {
        const QString klokke = QStringLiteral("2026-12-14T12:00:00");
        opp(klokke, false);
        // With no weekday or date set it matches every day at 08:00. From Friday noon to Monday
        // noon it misses three: Saturday, Sunday and Monday.
        Kalendertrigger dagleg;
        dagleg.hour = 8;
        dagleg.minute = 0;
        dagleg.repeats = true;
        Paaminningslager lager;
        // Passed as the time of adding, so that both requests have been waiting since Friday 11
        // December when the service starts on Monday.
        const QDateTime førHelga = tid("2026-12-11T12:00:00");
        QVERIFY(!lager.leggTil(
            forespurnad(QStringLiteral("dagleg"), QStringLiteral("Matte"), dagleg), førHelga));
        QVERIFY(!lager.leggTil(forespurnad(QStringLiteral("laurdag"), QStringLiteral("Kjemi"),
                                           klokka(2026, 12, 12, 10, 0)),
                               førHelga));
        QProcess *tenar = startTenar(klokke, false);
        // One for each request: three missed daily matches and one missed Saturday would otherwise
        // make four.
        QTRY_COMPARE_WITH_TIMEOUT(m_varsling.mottekne.size(), 2, 15000);
        QTest::qWait(1500);
        QCOMPARE(m_varsling.mottekne.size(), 2);
        const QList<Paaminningslager::Ventande> att = lager.les();
        QCOMPARE(att.size(), 1);
        QCOMPARE(att[0].forespurnad.identifier, QStringLiteral("dagleg"));
        // The mark has moved to the service's clock, past all the missed matches. Since the clock
        // stands still, the restart below finds nothing new after it.
        QCOMPARE(att[0].handsamaTil, tid("2026-12-14T12:00:00"));

        stopp(tenar);
        startTenar(klokke, false);
        QTRY_VERIFY(tenestaKøyrer());
        QTest::qWait(1500);
        QCOMPARE(m_varsling.mottekne.size(), 2);
    }

    // Adding a request again under its identifier replaces it, and the pending request
    // outlives the service.
    void erstattarOgOverleverOmstart() {
        // The clock stands an hour before the reminder, so nothing can fire until the restart
        // further down.
        opp(QStringLiteral("2026-12-14T08:00:00"), false);
        QProcess *tenar = startTenar(QStringLiteral("2026-12-14T08:00:00"), false);
        QTRY_VERIFY(tenestaKøyrer());
        // add() takes no time, unlike leggTil(), so the test process's own clock is set to agree
        // with the service's.
        Tidskjelde::set(tid("2026-12-14T08:00:00"));
        Varslingssenter senter(m_kopling, Paaminningslager());
        // Same identifier and same time, different subject: only "Norsk" may be left, and the
        // title of the one notification checks that.
        for (const QString &fag : {QStringLiteral("Matte"), QStringLiteral("Norsk")})
            QVERIFY(
                !senter.add(forespurnad(QStringLiteral("same"), fag, klokka(2026, 12, 14, 9, 0))));
        QCOMPARE(Paaminningslager().les().size(), 1);
        stopp(tenar);

        startTenar(QStringLiteral("2026-12-14T08:59:58"), true);
        QTRY_COMPARE_WITH_TIMEOUT(m_varsling.mottekne.size(), 1, 15000);
        QCOMPARE(m_varsling.mottekne.first().tittel, QStringLiteral("Norsk"));
        QTRY_VERIFY(Paaminningslager().les().isEmpty());
    }

    // With the activation file in place the bus starts the service when the window adds a
    // request, and a second start leaves the first running.
    void bussenStartarTenesta() {
        // Written before opp(), which gives the bus the folder this file lies in. An empty result
        // means it was written.
        QVERIFY(Tenestefiler::skriv(QStringLiteral(DURMO)).isEmpty());
        // This clock reaches the service through the bus's environment, since no startTenar()
        // comes before the delivery.
        opp(QStringLiteral("2026-12-14T08:59:57"), true);
        // Makes sure the name is free, so that its appearance below is due to add().
        QVERIFY(!tenestaKøyrer());
        Tidskjelde::set(tid("2026-12-14T08:59:57"));
        Varslingssenter senter(m_kopling, Paaminningslager());
        QVERIFY(!senter.add(
            forespurnad(QStringLiteral("a"), QStringLiteral("Matte"), klokka(2026, 12, 14, 9, 0))));
        QTRY_VERIFY_WITH_TIMEOUT(tenestaKøyrer(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_varsling.mottekne.size(), 1, 15000);

        // The name is already taken, so this one must end by itself with exit code 0 while the
        // first keeps the name.
        QProcess *andre = startTenar(QStringLiteral("2026-12-14T09:00:00"), false);
        QVERIFY(andre->waitForFinished(10000));
        QCOMPARE(andre->exitStatus(), QProcess::NormalExit);
        QCOMPARE(andre->exitCode(), 0);
        QVERIFY(tenestaKøyrer());
    }

    // Without a notification server nothing due is lost: it goes out when one comes.
    void ventarPaaVarslingstenar() {
        opp(QStringLiteral("2026-12-14T08:59:58"), true, false);
        Paaminningslager lager;
        QVERIFY(!lager.leggTil(
            forespurnad(QStringLiteral("a"), QStringLiteral("Matte"), klokka(2026, 12, 14, 9, 0)),
            tid("2026-12-14T08:59:58")));
        QProcess *tenar = startTenar(QStringLiteral("2026-12-14T08:59:58"), true);
        QByteArray ut;
        // Each read empties the process's buffer, so the pieces are gathered in `ut`; the message
        // might otherwise be split between two polls and never match.
        QTRY_VERIFY((ut += tenar->readAllStandardOutput()).contains("Ingen varslingstenar svarar"));
        // Starting at 08:59:58, three seconds take the running clock past 09:00, so the reminder
        // is due with nobody to receive it.
        QTest::qWait(3000);
        QCOMPARE(lager.les().size(), 1);
        // The service is not restarted: the name appearing on the bus has to be enough.
        registrerVarslingstenar();
        QTRY_COMPARE_WITH_TIMEOUT(m_varsling.mottekne.size(), 1, 15000);
        QTRY_VERIFY(lager.les().isEmpty());
    }

    // The sound goes to a server that plays sounds as a hint; for one that does not, the
    // service plays it and asks the server to stay quiet.
    void lyd_data() {
        QTest::addColumn<bool>("tenarenSpelar");
        QTest::newRow("tenaren spelar") << true;
        QTest::newRow("tenesta spelar") << false;
    }
    void lyd() {
        QFETCH(bool, tenarenSpelar);
        // Set before the service runs, so the list is complete whenever it asks for the
        // capabilities.
        if (tenarenSpelar)
            m_varsling.eigenskapar.append(QStringLiteral("sound"));
        opp(QStringLiteral("2026-12-14T08:59:58"), true);
        QVERIFY(!Paaminningslager().leggTil(
            forespurnad(QStringLiteral("a"), QStringLiteral("Matte"), klokka(2026, 12, 14, 9, 0),
                        QStringLiteral("Robot")),
            tid("2026-12-14T08:59:58")));
        startTenar(QStringLiteral("2026-12-14T08:59:58"), true);
        QTRY_COMPARE_WITH_TIMEOUT(m_varsling.mottekne.size(), 1, 15000);
        const QVariantMap hint = m_varsling.mottekne.first().hint;
        const QString lydfil =
            QFileInfo(QStringLiteral(DURMO)).absolutePath() + QStringLiteral("/lydar/Robot.wav");
        // Checked first, so the comparisons below are against a sound file that is really there.
        QVERIFY(QFileInfo::exists(lydfil));
        if (tenarenSpelar) {
            QCOMPARE(hint.value(QStringLiteral("sound-file")).toString(), lydfil);
            // Time for a wrongly started player to leave its log, whose absence is the proof that
            // the service did not play.
            QTest::qWait(500);
            QVERIFY(!QFileInfo::exists(spelelogg()));
        } else {
            QVERIFY(!hint.contains(QStringLiteral("sound-file")));
            QCOMPARE(hint.value(QStringLiteral("suppress-sound")).toBool(), true);
            QTRY_VERIFY(QFileInfo::exists(spelelogg()));
            QFile logg(spelelogg());
            QVERIFY(logg.open(QIODevice::ReadOnly));
            // The whole log must be this one path, so a second playing or an extra argument fails
            // too.
            QCOMPARE(logg.readAll().trimmed(), lydfil.toUtf8());
        }
    }

    // Clicking the notification shows the lesson's day in the open window.
    void klikkViserDagen() {
        opp(QStringLiteral("2026-12-14T08:59:58"), true);
        // The test's own connection poses as the open window, so the service's call to show a day
        // ends up in m_vindauge.
        QVERIFY(m_kopling.registerObject(Appid::vindaugsstig(), &m_vindauge,
                                         QDBusConnection::ExportAllSlots));
        QVERIFY(m_kopling.registerService(Appid::vindaugsnamn()));
        QVERIFY(!Paaminningslager().leggTil(
            forespurnad(QStringLiteral("a"), QStringLiteral("Matte"), klokka(2026, 12, 14, 9, 0)),
            tid("2026-12-14T08:59:58")));
        startTenar(QStringLiteral("2026-12-14T08:59:58"), true);
        QTRY_COMPARE_WITH_TIMEOUT(m_varsling.mottekne.size(), 1, 15000);
        QDBusMessage klikk = QDBusMessage::createSignal(
            QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("ActionInvoked"));
        // 1 is the id Notify() gave the first notification after init(), and "default" is the
        // action key the service sent with it.
        klikk << uint(1) << QStringLiteral("default");
        QVERIFY(m_kopling.send(klikk));
        QTRY_COMPARE(m_vindauge.dagar, QStringList{QStringLiteral("tys")});
    }

    // A burst of search activations with no window open starts one window, not one each; once
    // it is on the bus, further ones bring it to the front and start nothing.
    void skurOpnarEittVindauge() {
        opp(QStringLiteral("2026-12-14T08:30:00"), false);
        startTenar(QStringLiteral("2026-12-14T08:30:00"), false);
        QTRY_VERIFY(tenestaKøyrer());
        // Returns at once with a pending call, so the caller decides whether the searches overlap.
        const auto søk = [&] {
            QDBusMessage kall = QDBusMessage::createMethodCall(
                Appid::tenestenamn(), Appid::søkjestig(),
                QStringLiteral("org.gnome.Shell.SearchProvider2"), QStringLiteral("LaunchSearch"));
            // The second argument must be unsigned: the method takes a string list and a 32-bit
            // unsigned timestamp, and a plain 0 would be sent with another type.
            kall << QStringList{QStringLiteral("neste")} << 0u;
            return m_kopling.asyncCall(kall);
        };
        QList<QDBusPendingCall> svar;
        // All five are sent before the first answer is awaited, so later ones reach the service
        // while the first window is still starting.
        for (int i = 0; i < 5; ++i)
            svar.append(søk());
        for (QDBusPendingCall &s : svar)
            s.waitForFinished();
        QTRY_VERIFY_WITH_TIMEOUT(m_kopling.interface()->isServiceRegistered(Appid::vindaugsnamn()),
                                 60000);
        // Processes are counted because a bus name has one owner, so the name alone would not
        // reveal a second window.
        QCOMPARE(vindaugeOpne().size(), 1);

        // Here each call is answered before the next is sent, and the window is already on the
        // bus.
        for (int i = 0; i < 5; ++i)
            søk().waitForFinished();
        QCOMPARE(vindaugeOpne().size(), 1);
    }

    // The service answers the two questions on the bus, as `gdbus call` or KRunner ask them.
    void svarPaaBussen() {
        Lager gruppe(Lager::gruppeSti());
        const FagCelleData matte =
            FagCelleData::ny(QStringLiteral("08:00"), QStringLiteral("08:45"), QStringLiteral("AB"),
                             QStringLiteral("101"), QStringLiteral("Matte"));
        const FagCelleData norsk =
            FagCelleData::ny(QStringLiteral("09:00"), QStringLiteral("09:45"), QStringLiteral("CD"),
                             QStringLiteral("102"), QStringLiteral("Norsk"));
        // 14 December 2026 is a Monday, stored under "man". At 08:30 Matte (08:00 to 08:45) is
        // under way and Norsk at 09:00 is next, which gives the answers expected below.
        QVERIFY(Timeplanlager::skrivDag(gruppe, QStringLiteral("man"), {matte, norsk}));
        opp(QStringLiteral("2026-12-14T08:30:00"), false);
        startTenar(QStringLiteral("2026-12-14T08:30:00"), false);
        QTRY_VERIFY(tenestaKøyrer());

        const auto spør = [&](const QString &stig, const QString &grensesnitt,
                              const QString &metode, const QVariantList &argument = {}) {
            QDBusMessage kall =
                QDBusMessage::createMethodCall(Appid::tenestenamn(), stig, grensesnitt, metode);
            // Without arguments the list is empty and the method is called with none. A failed or
            // timed-out call comes back as an error message, not a reply.
            kall.setArguments(argument);
            return m_kopling.call(kall, QDBus::Block, 10000);
        };
        const QDBusMessage neste =
            spør(Appid::svarstig(), Appid::svargrensesnitt(), QStringLiteral("NextSubject"));
        QCOMPARE(neste.type(), QDBusMessage::ReplyMessage);
        // A map inside a D-Bus reply arrives as an undecoded QDBusArgument, so it needs qdbus_cast
        // before its keys can be read.
        const QVariantMap nesteSvar = qdbus_cast<QVariantMap>(neste.arguments().first());
        QCOMPARE(nesteSvar.value(QStringLiteral("code")).toLongLong(), 4);
        QCOMPARE(nesteSvar.value(QStringLiteral("nextSubject")).toString(),
                 QStringLiteral("Norsk"));
        QCOMPARE(nesteSvar.value(QStringLiteral("startTime")).toString(), QStringLiteral("09:00"));
        const QDBusMessage slutt =
            spør(Appid::svarstig(), Appid::svargrensesnitt(), QStringLiteral("ThisClassFinished"));
        const QVariantMap sluttSvar = qdbus_cast<QVariantMap>(slutt.arguments().first());
        QCOMPARE(sluttSvar.value(QStringLiteral("subject")).toString(), QStringLiteral("Matte"));
        QCOMPARE(sluttSvar.value(QStringLiteral("endTime")).toString(), QStringLiteral("08:45"));

        const QDBusMessage treff = spør(Appid::krunnerstig(), QStringLiteral("org.kde.krunner1"),
                                        QStringLiteral("Match"), {QStringLiteral("neste fag")});
        QCOMPARE(treff.type(), QDBusMessage::ReplyMessage);
        // Checks the shape and not the matches: an array of structs with three strings, an
        // integer, a double and a string-to-variant map. An array keeps its signature even when
        // empty.
        QCOMPARE(treff.signature(), QStringLiteral("a(sssida{sv})"));
    }
};

// Runs with a QCoreApplication, so no display is needed. The test's D-Bus objects answer from this
// event loop, which is why the cases wait with QTRY macros and qWait instead of plain sleeps.
QTEST_GUILESS_MAIN(TstTenar)
#include "tst_tenar.moc"
