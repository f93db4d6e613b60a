// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Syncthingpar.h"
#include "TestMiljo.h"
#include "Testeining.h"
#include "model/Timeplanlager.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTest>

#include <cstdio>

namespace {
constexpr int frist = 30000;

// The subjects of a day on a device, in stored order, read from its store file.
QStringList dagPå(const Testeining &e, const QString &dag) {
    QStringList namn;
    for (const FagCelleData &f :
         Timeplanlager::lesDag(Lager(e.gruppefil()), dag).value_or(QList<FagCelleData>()))
        namn.append(f.fagnavn);
    return namn;
}

bool skriv(const Testeining &e, const QString &dag, const QList<FagCelleData> &fag) {
    Lager gruppe(e.gruppefil());
    return Timeplanlager::skrivDag(gruppe, dag, fag);
}

// Long enough for a change that should not happen (a rollback) to have reached both devices.
void ventLitt() {
    QTest::qWait(4000);
}
} // namespace

// Two devices, each with its own `durmo tenar`, XDG folders and session bus, whose sync folders
// real Syncthing instances keep in step on 127.0.0.1 (the second keeping replaced files in a
// versions folder). Syncthing replaces a device file by deleting it and renaming its temporary
// file in, so every update here goes through the gap in which the file is missing.
class TstSyncthing : public QObject {
    Q_OBJECT
    TestMiljo m_miljo;
    int m_tal = 0;
    std::unique_ptr<Syncthingpar> m_par;
    std::unique_ptr<Testeining> m_a;
    std::unique_ptr<Testeining> m_b;

    void startTenarar() {
        for (Testeining *e : {m_a.get(), m_b.get()})
            e->startTenar();
        QTRY_VERIFY_WITH_TIMEOUT(m_a->tenarKøyrer() && m_b->tenarKøyrer(), 10000);
    }

private slots:
    void init() {
        ++m_tal;
        const QString rot = m_miljo.sti(QStringLiteral("par%1").arg(m_tal));
        QVERIFY(QDir().mkpath(rot));
        m_par = std::make_unique<Syncthingpar>(rot, 1);
        QVERIFY2(m_par->start(), qPrintable(m_par->feil()));
        m_a = std::make_unique<Testeining>(rot + QStringLiteral("/a"), QStringLiteral("a"));
        m_b = std::make_unique<Testeining>(rot + QStringLiteral("/b"), QStringLiteral("b"));
        for (int n = 0; n < 2; ++n) {
            const QString mappe = m_par->mappe(n);
            QCOMPARE((n == 0 ? m_a : m_b)->køyr({QStringLiteral("sky"), mappe}).value_or(""),
                     mappe.toUtf8() + '\n');
        }
    }

    void cleanup() {
        Testeining::visUtskriftEtterFeil({m_a.get(), m_b.get()});
        m_a.reset();
        m_b.reset();
        m_par.reset();
    }

    // A device that joins gets the week that was there before it; then both devices change
    // different lessons of one day at once, and both changes stay on both.
    void nyEiningOgSamtidigeEndringar() {
        FagCelleData x = testfag("X");
        FagCelleData y = testfag("Y");
        QVERIFY(skriv(*m_a, QStringLiteral("man"), {x, y}));
        QVERIFY(skriv(*m_a, QStringLiteral("tys"), {testfag("Norsk")}));
        startTenarar();
        QTRY_COMPARE_WITH_TIMEOUT(dagPå(*m_b, QStringLiteral("man")), (QStringList{"X", "Y"}),
                                  frist);
        QTRY_COMPARE_WITH_TIMEOUT(dagPå(*m_b, QStringLiteral("tys")), QStringList{"Norsk"}, frist);

        const FagCelleData xFør = x;
        const FagCelleData yFør = y;
        x.fagnavn = QStringLiteral("Matte-A2");
        y.fagnavn = QStringLiteral("Norsk-B2");
        QVERIFY(skriv(*m_a, QStringLiteral("man"), {x, yFør}));
        QVERIFY(skriv(*m_b, QStringLiteral("man"), {xFør, y}));
        const QStringList venta{"Matte-A2", "Norsk-B2"};
        for (int runde = 0; runde < 2; ++runde) {
            for (Testeining *e : {m_a.get(), m_b.get()})
                QTRY_COMPARE_WITH_TIMEOUT(dagPå(*e, QStringLiteral("man")), venta, frist);
            ventLitt();
        }
    }

    // Syncthing replaces A's file on B by deleting it and renaming its temporary file in (and
    // B keeps the old one in its versions folder first). Every value B's store ever holds, as
    // seen on each change of its folder, is a step forward: B never writes its own older value
    // back while A's file is missing. (Whether a read falls into that gap is up to timing; with
    // a missing file dropped from the view, most runs of these eight updates show a rollback.)
    void ingenTilbakerullingPaaB() {
        startTenarar();
        FagCelleData fag = testfag("Tysk-0");
        QVERIFY(skriv(*m_b, QStringLiteral("tys"), {fag}));
        QTRY_COMPARE_WITH_TIMEOUT(dagPå(*m_a, QStringLiteral("tys")), QStringList{"Tysk-0"}, frist);
        // Other writes in the folder (the service's status) show the same value again.
        QStringList sett = dagPå(*m_b, QStringLiteral("tys"));
        QFileSystemWatcher vaktar({QFileInfo(m_b->gruppefil()).absolutePath()});
        connect(&vaktar, &QFileSystemWatcher::directoryChanged, this, [&] {
            const QStringList no = dagPå(*m_b, QStringLiteral("tys"));
            if (!no.isEmpty() && (sett.isEmpty() || sett.last() != no.first()))
                sett.append(no.first());
        });
        QStringList venta{QStringLiteral("Tysk-0")};
        for (int i = 1; i <= 8; ++i) {
            fag.fagnavn = QStringLiteral("Tysk-%1").arg(i);
            venta.append(fag.fagnavn);
            QVERIFY(skriv(*m_a, QStringLiteral("tys"), {fag}));
            QTRY_COMPARE_WITH_TIMEOUT(dagPå(*m_b, QStringLiteral("tys")), QStringList{fag.fagnavn},
                                      frist);
            QTest::qWait(1500);
        }
        QCOMPARE(sett.join(u','), venta.join(u','));
    }

    // A device whose clock is a year ahead does not win over a later edit on the other.
    void klokkeEitAarFram() {
        m_b->setMiljø(QStringLiteral("DURMO_KLOKKE"),
                      QDateTime::currentDateTime().addYears(1).toString(Qt::ISODate));
        m_b->setMiljø(QStringLiteral("DURMO_KLOKKE_GAAR"), QStringLiteral("1"));
        startTenarar();
        FagCelleData fag = testfag("Framtid");
        QVERIFY(skriv(*m_b, QStringLiteral("tys"), {fag}));
        QTRY_COMPARE_WITH_TIMEOUT(dagPå(*m_a, QStringLiteral("tys")), QStringList{"Framtid"},
                                  frist);
        fag.fagnavn = QStringLiteral("No");
        QVERIFY(skriv(*m_a, QStringLiteral("tys"), {fag}));
        for (int runde = 0; runde < 2; ++runde) {
            for (Testeining *e : {m_a.get(), m_b.get()})
                QTRY_COMPARE_WITH_TIMEOUT(dagPå(*e, QStringLiteral("tys")), QStringList{"No"},
                                          frist);
            ventLitt();
        }
    }

    // An edit made while B's service was stopped goes out when it starts again, and is not
    // replaced by the older value; what A changed meanwhile reaches B.
    void endringMedanTenarenVarStoppa() {
        startTenarar();
        FagCelleData fag = testfag("Engelsk");
        QVERIFY(skriv(*m_a, QStringLiteral("tys"), {fag}));
        QTRY_COMPARE_WITH_TIMEOUT(dagPå(*m_b, QStringLiteral("tys")), QStringList{"Engelsk"},
                                  frist);
        m_b->stopp();
        fag.fagnavn = QStringLiteral("OfflineEdit");
        QVERIFY(skriv(*m_b, QStringLiteral("tys"), {fag}));
        QVERIFY(skriv(*m_a, QStringLiteral("man"), {testfag("Matte")}));
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                QFile fil(m_a->eigaFil(m_par->mappe(1)));
                return fil.open(QIODevice::ReadOnly) && fil.readAll().contains("man-Fagceller");
            }(),
            frist);
        m_b->startTenar();
        for (int runde = 0; runde < 2; ++runde) {
            for (Testeining *e : {m_a.get(), m_b.get()}) {
                QTRY_COMPARE_WITH_TIMEOUT(dagPå(*e, QStringLiteral("tys")),
                                          QStringList{"OfflineEdit"}, frist);
                QTRY_COMPARE_WITH_TIMEOUT(dagPå(*e, QStringLiteral("man")), QStringList{"Matte"},
                                          frist);
            }
            ventLitt();
        }
    }
};

int main(int argc, char **argv) {
    // Skipped only where Debian's syncthing is not installed.
    if (!Syncthingpar::finst()) {
        std::puts("syncthing finst ikkje: hoppar over.");
        return 77;
    }
    QCoreApplication app(argc, argv);
    TstSyncthing test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_syncthing.moc"
