// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMiljo.h"
#include "Testbuss.h"
#include "Testeining.h"
#include "Testfag.h"
#include "model/Appid.h"
#include "model/FagCelleData.h"
#include "model/Innstillingar.h"
#include "model/Lager.h"
#include "model/Skylager.h"
#include "model/Timeplanlager.h"

#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <memory>
#include <optional>
#include <utility>

namespace {

const QString måndag = QStringLiteral("man-Fagceller");

QByteArray lesFil(const QString &sti) {
    QFile fil(sti);
    return fil.open(QIODevice::ReadOnly) ? fil.readAll() : QByteArray();
}

} // namespace

// Two devices as two real `durmo tenar` processes, each with its own XDG folders and session
// bus, sharing one sync folder. The writes are made by the real program (`durmo importer`) or
// straight into a device's store files, as the window does; what a device holds is read with
// `durmo eksporter` or from its store files.
class TstToSpegel : public QObject {
    Q_OBJECT
    TestMiljo m_miljo;
    int m_tal = 0;
    QString m_mappe;
    std::unique_ptr<Testeining> m_a;
    std::unique_ptr<Testeining> m_b;

    QString nyMappe(const QString &namn) {
        const QString mappe = m_miljo.sti(namn + QString::number(m_tal));
        QDir().mkpath(mappe);
        return QFileInfo(mappe).canonicalFilePath();
    }
    QString fil(const QString &namn) const {
        return m_miljo.sti(namn + QString::number(m_tal) + QStringLiteral(".json"));
    }

    // Long enough for a service to have seen a write of another process and acted on it.
    static void ventLitt() { QTest::qWait(1500); }

    static QJsonArray måndagPå(const Testeining &e) {
        return e.veke().value(QStringLiteral("man")).toArray();
    }
    // The subject of Monday's one lesson in the sync folder's view, as a third device reads it.
    static QString måndagISky(const QString &mappe) {
        const QVariantList dag =
            Skylager(mappe, QStringLiteral("lesar")).alt().value(måndag).toList();
        const std::optional<FagCelleData> eitt =
            dag.size() == 1 ? FagCelleData::dekod(dag.first().toByteArray()) : std::nullopt;
        return eitt ? eitt->fagnavn : QString();
    }
    // The subject of a day's one lesson; empty for any other day.
    static QString fagnamn(const QJsonArray &dag) {
        const std::optional<FagCelleData> eitt =
            dag.size() == 1 ? FagCelleData::fraJson(dag.first()) : std::nullopt;
        return eitt ? eitt->fagnavn : QString();
    }

private slots:
    // Two devices on a fresh sync folder, each with its service running.
    void init() {
        ++m_tal;
        m_mappe = nyMappe(QStringLiteral("sky"));
        m_a = std::make_unique<Testeining>(nyMappe(QStringLiteral("a")), QStringLiteral("a"));
        m_b = std::make_unique<Testeining>(nyMappe(QStringLiteral("b")), QStringLiteral("b"));
        for (Testeining *e : {m_a.get(), m_b.get()}) {
            QCOMPARE(e->køyr({QStringLiteral("sky"), m_mappe}).value_or(QByteArray()),
                     m_mappe.toUtf8() + '\n');
            e->startTenar();
        }
        QTRY_VERIFY_WITH_TIMEOUT(m_a->tenarKøyrer() && m_b->tenarKøyrer(), 10000);
        // The mirror starts right after the name is taken.
        QTest::qWait(300);
    }

    void cleanup() {
        Testeining::visUtskriftEtterFeil({m_a.get(), m_b.get()});
        m_a.reset();
        m_b.reset();
    }

    // A lesson imported on A reaches the sync folder and B's store; B does not write it back
    // into a file of its own.
    void leksjonReiserUtanEkko() {
        QVERIFY(m_a->importer(QStringLiteral("Matte"), fil(QStringLiteral("veke"))));
        QTRY_COMPARE_WITH_TIMEOUT(måndagISky(m_mappe), QStringLiteral("Matte"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(fagnamn(måndagPå(*m_b)), QStringLiteral("Matte"), 10000);
        QCOMPARE(måndagPå(*m_b), måndagPå(*m_a));
        ventLitt();
        QCOMPARE(QDir(m_mappe).entryList(QDir::Files),
                 QStringList{QFileInfo(m_a->eigaFil(m_mappe)).fileName()});
    }

    // Different keys changed on both devices at once both end up on both.
    void samtidigeEndringarOverlever() {
        Lager gruppeA(m_a->gruppefil());
        Lager gruppeB(m_b->gruppefil());
        QVERIFY(Timeplanlager::skrivDag(gruppeA, QStringLiteral("man"), {testfag("Matte")}));
        QVERIFY(Timeplanlager::skrivDag(gruppeB, QStringLiteral("tys"), {testfag("Norsk")}));
        for (Testeining *e : {m_a.get(), m_b.get()}) {
            QTRY_COMPARE_WITH_TIMEOUT(fagnamn(e->veke().value(QStringLiteral("man")).toArray()),
                                      QStringLiteral("Matte"), 10000);
            QTRY_COMPARE_WITH_TIMEOUT(fagnamn(e->veke().value(QStringLiteral("tys")).toArray()),
                                      QStringLiteral("Norsk"), 10000);
        }
    }

    // A key removed on A stays on B and in the folder, and comes back to A with B's next
    // change.
    void slettingBlirLokal() {
        QVERIFY(m_a->importer(QStringLiteral("Matte"), fil(QStringLiteral("veke"))));
        QTRY_COMPARE_WITH_TIMEOUT(fagnamn(måndagPå(*m_b)), QStringLiteral("Matte"), 10000);
        QVERIFY(Lager(m_a->gruppefil()).fjern(måndag));
        ventLitt();
        QVERIFY(måndagPå(*m_a).isEmpty());
        QCOMPARE(fagnamn(måndagPå(*m_b)), QStringLiteral("Matte"));

        Lager gruppeB(m_b->gruppefil());
        QVERIFY(Timeplanlager::skrivDag(gruppeB, QStringLiteral("tys"), {testfag("Norsk")}));
        QTRY_COMPARE_WITH_TIMEOUT(fagnamn(måndagPå(*m_a)), QStringLiteral("Matte"), 10000);
    }

    // A device file that does not read, whether damaged or still on its way, is passed over:
    // neither device loses what it holds, and the mirror goes on.
    void skaddFilVertHoppaOver_data() {
        QTest::addColumn<QByteArray>("innhald");
        QTest::addColumn<bool>("lenkjeTilFifo");
        // A newer value for Monday, cut off half way and whole but with a wrongly typed value.
        const QByteArray heil =
            R"({"verdiar":{"man-Fagceller":{"tid":9.0e15,"v":{"t":"liste","v":[]}}}})";
        QTest::newRow("tom") << QByteArray() << false;
        QTest::newRow("halvskriven") << heil.left(heil.size() / 2) << false;
        QTest::newRow("ikkje JSON") << QByteArray("\x00\xff<html>", 9) << false;
        QTest::newRow("feil type") << QByteArray(heil).replace("[]", "\"Matte\"") << false;
        // Monday with tens of thousands of lessons.
        QByteArray mange = "{\"t\":\"data\",\"v\":\"e30=\"}";
        for (int i = 0; i < 16; ++i)
            mange = mange + ',' + mange;
        QTest::newRow("over 1 MB") << QByteArray(heil).replace("[]", '[' + mange + ']') << false;
        // A read that would wait for a writer for ever.
        QTest::newRow("lenkje til FIFO") << QByteArray() << true;
    }
    void skaddFilVertHoppaOver() {
        QFETCH(QByteArray, innhald);
        QFETCH(bool, lenkjeTilFifo);
        QVERIFY(m_a->importer(QStringLiteral("Matte"), fil(QStringLiteral("veke"))));
        QTRY_COMPARE_WITH_TIMEOUT(fagnamn(måndagPå(*m_b)), QStringLiteral("Matte"), 10000);
        const QString skaddSti = m_mappe + QStringLiteral("/durmo-skadd.json");
        const QTemporaryDir utanfor;
        if (lenkjeTilFifo) {
            const QString fifo = utanfor.filePath(QStringLiteral("fifo"));
            QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
            QVERIFY(QFile::link(fifo, skaddSti));
        } else {
            QFile skadd(skaddSti);
            QVERIFY(skadd.open(QIODevice::WriteOnly));
            skadd.write(innhald);
            skadd.close();
        }
        ventLitt();
        for (Testeining *e : {m_a.get(), m_b.get()})
            QCOMPARE(fagnamn(måndagPå(*e)), QStringLiteral("Matte"));

        Lager gruppeA(m_a->gruppefil());
        QVERIFY(Timeplanlager::skrivDag(gruppeA, QStringLiteral("tys"), {testfag("Norsk")}));
        QTRY_COMPARE_WITH_TIMEOUT(fagnamn(m_b->veke().value(QStringLiteral("tys")).toArray()),
                                  QStringLiteral("Norsk"), 10000);
        QCOMPARE(fagnamn(måndagPå(*m_b)), QStringLiteral("Matte"));
    }

    // A configuration folder copied from A gives B A's device id: B's service sees that A's
    // file is another machine's, takes an id of its own, and the two go on in step; the
    // menu's status on A names the device it sees.
    void kopiertOppsettFaarNyEining() {
        QVERIFY(m_a->importer(QStringLiteral("Matte"), fil(QStringLiteral("veke"))));
        QTRY_COMPARE_WITH_TIMEOUT(fagnamn(måndagPå(*m_b)), QStringLiteral("Matte"), 10000);
        const auto eining = [](const Testeining &e) {
            return Lager(e.standardfil()).tekst(Innstillingar::skyEiningNøkkel).value_or(QString());
        };
        const QString idA = eining(*m_a);
        m_b->stopp();
        QVERIFY(QFile::remove(m_b->standardfil()));
        QVERIFY(QFile::copy(m_a->standardfil(), m_b->standardfil()));
        QCOMPARE(eining(*m_b), idA);
        m_b->startTenar();
        QTRY_VERIFY_WITH_TIMEOUT(m_b->tenarKøyrer(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!eining(*m_b).isEmpty() && eining(*m_b) != idA, 10000);

        Lager gruppeB(m_b->gruppefil());
        QVERIFY(Timeplanlager::skrivDag(gruppeB, QStringLiteral("tys"), {testfag("Norsk")}));
        QTRY_COMPARE_WITH_TIMEOUT(fagnamn(m_a->veke().value(QStringLiteral("tys")).toArray()),
                                  QStringLiteral("Norsk"), 10000);
        QVERIFY(QFile::exists(m_b->eigaFil(m_mappe)));
        QCOMPARE(fagnamn(måndagPå(*m_a)), QStringLiteral("Matte"));
        const auto status = [this] {
            Lager standard(m_a->standardfil());
            return Innstillingar(standard).skyStatus();
        };
        QTRY_VERIFY_WITH_TIMEOUT(status().sendt.isValid() && status().motteke.isValid() &&
                                     status().einingar.contains(QSysInfo::machineHostName()),
                                 10000);
    }

    // The running service follows the folder setting: after `durmo sky` on A it publishes its
    // week in the new folder, then writes there only and no longer hears the old one; B
    // follows later, gets the newer week there and publishes what the new folder lacked; with
    // no folder A mirrors nothing.
    void mappebyteVertFylgt() {
        QVERIFY(m_a->importer(QStringLiteral("Matte"), fil(QStringLiteral("veke1"))));
        QTRY_COMPARE_WITH_TIMEOUT(fagnamn(måndagPå(*m_b)), QStringLiteral("Matte"), 10000);
        const QByteArray aIGamal = lesFil(m_a->eigaFil(m_mappe));

        const QString ny = nyMappe(QStringLiteral("ny"));
        QCOMPARE(m_a->køyr({QStringLiteral("sky"), ny}).value_or(QByteArray()), ny.toUtf8() + '\n');
        QTRY_COMPARE_WITH_TIMEOUT(måndagISky(ny), QStringLiteral("Matte"), 10000);
        QVERIFY(m_a->importer(QStringLiteral("Kjemi"), fil(QStringLiteral("veke2"))));
        QTRY_COMPARE_WITH_TIMEOUT(måndagISky(ny), QStringLiteral("Kjemi"), 10000);
        Lager gruppeB(m_b->gruppefil());
        QVERIFY(Timeplanlager::skrivDag(gruppeB, QStringLiteral("tys"), {testfag("Norsk")}));
        QTRY_VERIFY_WITH_TIMEOUT(lesFil(m_b->eigaFil(m_mappe)).contains("tys-Fagceller"), 10000);
        ventLitt();
        QCOMPARE(lesFil(m_a->eigaFil(m_mappe)), aIGamal);
        QCOMPARE(fagnamn(måndagPå(*m_b)), QStringLiteral("Matte"));
        QVERIFY(!m_a->veke().contains(QStringLiteral("tys")));

        QCOMPARE(m_b->køyr({QStringLiteral("sky"), ny}).value_or(QByteArray()), ny.toUtf8() + '\n');
        QTRY_COMPARE_WITH_TIMEOUT(fagnamn(måndagPå(*m_b)), QStringLiteral("Kjemi"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(fagnamn(m_a->veke().value(QStringLiteral("tys")).toArray()),
                                  QStringLiteral("Norsk"), 10000);
        QVERIFY(m_a->importer(QStringLiteral("Fysikk"), fil(QStringLiteral("veke3"))));
        QTRY_COMPARE_WITH_TIMEOUT(fagnamn(måndagPå(*m_b)), QStringLiteral("Fysikk"), 10000);

        QVERIFY(Lager(m_a->standardfil()).fjern(Innstillingar::skyMappeNøkkel));
        ventLitt();
        const QByteArray aINy = lesFil(m_a->eigaFil(ny));
        QVERIFY(m_a->importer(QStringLiteral("Musikk"), fil(QStringLiteral("veke4"))));
        ventLitt();
        QCOMPARE(lesFil(m_a->eigaFil(ny)), aINy);
        QCOMPARE(fagnamn(måndagPå(*m_b)), QStringLiteral("Fysikk"));
    }
};

QTEST_GUILESS_MAIN(TstToSpegel)
#include "tst_tospegel.moc"
