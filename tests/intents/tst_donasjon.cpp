// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StdoutFangar.h"
#include "TestMiljo.h"
#include "day/TimeplanController.h"
#include "intents/Donasjon.h"
#include "model/Innstillingar.h"
#include "model/Lager.h"
#include "model/SkjulteFagMirror.h"
#include "model/Tidskjelde.h"
#include "model/Timeplanlager.h"
#include "shell/Dagsidekopling.h"
#include "sync/Omsetjing.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

#include <sys/stat.h>

namespace {

// Loads and refreshes a day page, then checks captured stdout and the file on disk to see what was
// donated. A page with a lesson must print two result lines per load or refresh and keep one
// KRunner registration file current, while an empty page must leave no trace. Dagoppsett builds
// the page over its own stores, and the cases drive it through lastInn and oppfrisk. The data
// folder, clock and language are process-wide, so the fixture sets them around the cases.
const QString vellukka = QStringLiteral("HARDONERTINTENT VELLUKKA");
const QString feil = QStringLiteral("ERRORDONATINGINTENT: ");

// A Tuesday page over its own store files, with lessons or without, wired as the window wires
// it.
struct Dagoppsett {
    // Lessons go into the store before the page is pointed at "tys". An empty list skips the
    // write, which is how a case gets a day without lessons.
    Dagoppsett(const QString &mappe, const QList<FagCelleData> &fag)
        : gruppe(mappe + "/gruppe.ini")
        , standard(mappe + "/standard.ini")
        , innstillingar(standard)
        , skjulte(gruppe)
        , dag(gruppe, innstillingar, skjulte) {
        if (!fag.isEmpty())
            Timeplanlager::skrivDag(gruppe, "tys", fag);
        dag.setDag(QStringLiteral("tys"));
        Dagsidekopling::koplOppfrisking(dag, innstillingar);
    }
    // Declaration order is construction order: the stores must exist before the settings and
    // mirror built on them, and the page comes last. Destruction runs in reverse, so the page goes
    // first.
    Lager gruppe;
    Lager standard;
    Innstillingar innstillingar;
    SkjulteFagMirror skjulte;
    TimeplanController dag;
};

const QList<FagCelleData> eittFag{FagCelleData::ny("08:00", "08:45", "K", "R", "Matte")};

struct stat filstatus(const QString &sti) {
    // Zeroed first, so a path that cannot be read gives inode 0 and time 0 instead of leftover
    // stack values.
    struct stat info {};
    ::stat(QFile::encodeName(sti).constData(), &info);
    return info;
}

} // namespace

class TstDonasjon : public QObject {
    Q_OBJECT
    TestMiljo m_miljø;

    // Each case gets a data folder of its own, so the registration file starts absent.
    void nyDatamappe() {
        const QString mappe = m_miljø.nyMappe() + "/data";
        QDir().mkpath(mappe);
        qputenv("XDG_DATA_HOME", QFile::encodeName(mappe));
    }

private slots:
    // A Tuesday, matching "tys", at 09:30. The lesson in eittFag ended at 08:45, so the donations
    // counted here happen with no lesson left that day.
    void initTestCase() { Tidskjelde::set(QDateTime(QDate(2026, 12, 15), QTime(9, 30))); }
    void init() { nyDatamappe(); }
    // Runs after failed cases too, so a language chosen in one case cannot leak into the next.
    void cleanup() { Omsetjing::bruk(std::nullopt); }

    void tomDagDonererIkkje() {
        StdoutFangar ut;
        Dagoppsett oppsett(m_miljø.nyMappe(), {});
        oppsett.dag.lastInn();
        oppsett.dag.oppfrisk();
        QCOMPARE(ut.linjer("HARDONERT") + ut.linjer("ERRORDONATING"), QStringList());
        QVERIFY(!QFile::exists(Donasjon::registreringsfil()));
    }

    void kvarOppfriskingDonererBegge() {
        StdoutFangar ut;
        Dagoppsett oppsett(m_miljø.nyMappe(), eittFag);
        oppsett.dag.lastInn();
        QCOMPARE(ut.linjer("HARDONERT"), QStringList(2, vellukka));
        oppsett.dag.oppfrisk();
        oppsett.dag.oppfrisk();
        // The capture keeps earlier lines, so counts add up: 2 from lastInn plus 2 for each of two
        // refreshes makes 6.
        QCOMPARE(ut.linjer("HARDONERT"), QStringList(6, vellukka));
        QCOMPARE(ut.linjer(feil), QStringList());
    }

    void registreringsfilaNemnerTenesta() {
        Dagoppsett oppsett(m_miljø.nyMappe(), eittFag);
        StdoutFangar ut;
        oppsett.dag.lastInn();
        const QString sti = Donasjon::registreringsfil();
        QCOMPARE(sti, qEnvironmentVariable("XDG_DATA_HOME") +
                          "/krunner/dbusplugins/no.durmo.Durmo.desktop");
        QSettings fil(sti, QSettings::IniFormat);
        fil.beginGroup("Desktop Entry");
        QCOMPARE(fil.value("Type").toString(), "Service");
        QCOMPARE(fil.value("X-Plasma-API").toString(), "DBus");
        // The bus service carries the suffix ".Tenar", while the plugin name and the file name do
        // not.
        QCOMPARE(fil.value("X-Plasma-DBusRunner-Service").toString(), "no.durmo.Durmo.Tenar");
        QCOMPARE(fil.value("X-Plasma-DBusRunner-Path").toString(), "/no/durmo/Durmo/KRunner");
        QCOMPARE(fil.value("X-KDE-ServiceTypes").toString(), "Plasma/Runner");
        QCOMPARE(fil.value("X-KDE-PluginInfo-Name").toString(), "no.durmo.Durmo");
        QCOMPARE(fil.value("Comment").toString(), "Kva er neste fag? Når er timen ferdig?");
    }

    // Unchanged content is not written again; changed content (another language, a stale or
    // damaged file) is.
    void skrivBerreNaarEndra() {
        Dagoppsett oppsett(m_miljø.nyMappe(), eittFag);
        StdoutFangar ut;
        oppsett.dag.lastInn();
        const QString sti = Donasjon::registreringsfil();
        // Keeps the first version byte for byte for the final comparison; the lambda closes the
        // file before the next refresh.
        const QByteArray fyrst = [&] {
            QFile f(sti);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        const struct stat før = filstatus(sti);
        // Lets the clock move on, so a rewrite would show up as a different modification time.
        QTest::qWait(20);
        oppsett.dag.oppfrisk();
        const struct stat etter = filstatus(sti);
        // The inode reveals a file swapped for a new one, the time reveals one written in place;
        // both must stand still.
        QCOMPARE(etter.st_ino, før.st_ino);
        QCOMPARE(etter.st_mtim.tv_nsec, før.st_mtim.tv_nsec);

        Omsetjing::bruk(QStringLiteral("en"));
        oppsett.dag.oppfrisk();
        // A new inode means changed content arrives as a replacement file, not as a write into the
        // old one.
        QVERIFY(filstatus(sti).st_ino != før.st_ino);
        QSettings fil(sti, QSettings::IniFormat);
        QCOMPARE(fil.value("Desktop Entry/Comment").toString(),
                 "What is the next subject? When is this class finished?");

        Omsetjing::bruk(QStringLiteral("nn"));
        {
            QFile øydelagd(sti);
            // Leaves only the group header; the scope closes the file so that the damage is on
            // disk before the refresh.
            QVERIFY(øydelagd.open(QIODevice::WriteOnly | QIODevice::Truncate));
            øydelagd.write("[Desktop Entry]\n");
        }
        oppsett.dag.oppfrisk();
        QFile att(sti);
        QVERIFY(att.open(QIODevice::ReadOnly));
        QCOMPARE(att.readAll(), fyrst);
    }

    // A regular file where the folder should be: each shortcut reports the failure, and the
    // page refreshes as before.
    void feilNaarMappaIkkjeKanLagast() {
        const QString plugins = qEnvironmentVariable("XDG_DATA_HOME") + "/krunner/dbusplugins";
        // Creates only the parent, leaving the last path component free for the blocking file.
        QVERIFY(QDir().mkpath(QFileInfo(plugins).path()));
        {
            QFile vanleg(plugins);
            QVERIFY(vanleg.open(QIODevice::WriteOnly));
        }
        StdoutFangar ut;
        Dagoppsett oppsett(m_miljø.nyMappe(), eittFag);
        oppsett.dag.lastInn();
        const QStringList linjer = ut.linjer(feil);
        QCOMPARE(linjer.size(), 2);
        QVERIFY2(linjer.first().contains(plugins), qPrintable(linjer.first()));
        QCOMPARE(ut.linjer("HARDONERT"), QStringList());
        QVERIFY(!oppsett.dag.erTom());
    }

    // The obstacle sits one level lower than in the previous case: the plugin folder exists, but
    // the file's own path is taken by a directory.
    void feilNaarFilaErEiMappe() {
        QVERIFY(QDir().mkpath(Donasjon::registreringsfil()));
        StdoutFangar ut;
        Dagoppsett oppsett(m_miljø.nyMappe(), eittFag);
        oppsett.dag.lastInn();
        QCOMPARE(ut.linjer(feil).size(), 2);
        // The failed write must not remove or replace what stood in its way.
        QVERIFY(QFileInfo(Donasjon::registreringsfil()).isDir());
    }
};

QTEST_GUILESS_MAIN(TstDonasjon)
#include "tst_donasjon.moc"
