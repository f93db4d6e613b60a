// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMiljo.h"
#include "model/Lager.h"
#include "model/Skylager.h"
#include "sync/KvadiCloudSync.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// One device: its group store, its view of the sync folder and its mirror.
struct Eining {
    Lager lager;
    Skylager sky;
    KvadiCloudSync spegel;
    Eining(const QString &lagerfil, const QString &mappe, const QString &namn)
        : lager(lagerfil)
        , sky(mappe, namn)
        , spegel(lager, sky) {}
};

const QString måndag = QStringLiteral("man-Fagceller");
const QString tysdag = QStringLiteral("tys-Fagceller");

} // namespace

// Two devices on one sync folder, each with its own group store.
class TstKvadiCloudSync : public QObject {
    Q_OBJECT
    TestMiljo m_miljo;

    std::pair<std::unique_ptr<Eining>, std::unique_ptr<Eining>> toEiningar(const QString &prefiks) {
        const QString mappe = m_miljo.nyMappe();
        auto a = std::make_unique<Eining>(m_miljo.nyMappe() + QStringLiteral("/a.ini"), mappe,
                                          QStringLiteral("a"));
        auto b = std::make_unique<Eining>(m_miljo.nyMappe() + QStringLiteral("/b.ini"), mappe,
                                          QStringLiteral("b"));
        a->spegel.startWithPrefix(prefiks);
        b->spegel.startWithPrefix(prefiks);
        return {std::move(a), std::move(b)};
    }

private slots:
    // A lesson written on one device reaches the other's store, which reports it and does not
    // write it back; the prefix does not narrow what is mirrored.
    void endringReiserUtanEkko_data() {
        QTest::addColumn<QString>("prefiks");
        QTest::newRow("utan prefiks") << QString();
        QTest::newRow("med prefiks") << QStringLiteral("man");
    }
    void endringReiserUtanEkko() {
        QFETCH(QString, prefiks);
        auto [a, b] = toEiningar(prefiks);
        QSignalSpy oppdatert(&b->spegel, &KvadiCloudSync::KvadiCloudSyncDidUpdateToLatest);
        QSignalSpy endraB(&b->lager, &Lager::endra);
        const QVariantList fag{QByteArray(R"({"fagnavn":"Matte"})")};
        QVERIFY(a->lager.set(tysdag, fag));
        QTRY_COMPARE(b->lager.verdi(tysdag), QVariant(fag));
        QVERIFY(oppdatert.size() >= 1);
        QCOMPARE(endraB.first().first().toString(), tysdag);
        QTest::qWait(300);
        QVERIFY(!QFile::exists(b->sky.eigaFil()));
    }

    // Changes of different keys made on both devices before either has seen the other's both
    // survive on both.
    void samtidigeEndringarOverlever() {
        auto [a, b] = toEiningar(QString());
        QVERIFY(a->lager.set(måndag, QVariantList{QByteArray("A")}));
        QVERIFY(b->lager.set(tysdag, QVariantList{QByteArray("B")}));
        for (Eining *e : {a.get(), b.get()}) {
            QTRY_COMPARE(e->lager.verdi(måndag), QVariant(QVariantList{QByteArray("A")}));
            QTRY_COMPARE(e->lager.verdi(tysdag), QVariant(QVariantList{QByteArray("B")}));
        }
    }

    // A key removed on one device stays on the other and in the folder.
    void slettingFoerIkkjeVidare() {
        auto [a, b] = toEiningar(QString());
        QVERIFY(a->lager.set(måndag, QVariantList{QByteArray("A")}));
        QTRY_VERIFY(b->lager.har(måndag));
        QVERIFY(a->lager.fjern(måndag));
        QTest::qWait(300);
        QVERIFY(b->lager.har(måndag));
        QVERIFY(a->sky.alt().contains(måndag));
    }

    // A key another process wrote into the local store just before a copy from the cloud is
    // taken in by that copy's write, and still goes out to the cloud.
    void andreSkrivingUnderKopiGaarUt() {
        auto [a, b] = toEiningar(QString());
        QVERIFY(b->lager.set(tysdag, QVariantList{QByteArray("B")}));
        QTRY_VERIFY(a->lager.har(tysdag));
        QFile fil(b->lager.filsti());
        QVERIFY(fil.open(QIODevice::Append));
        fil.write("lokal=vindauget\n");
        fil.close();
        QVERIFY(a->lager.set(måndag, QVariantList{QByteArray("A")}));
        QTRY_VERIFY(b->lager.har(måndag));
        QCOMPARE(b->lager.tekst(QStringLiteral("lokal")).value_or(QString()),
                 QStringLiteral("vindauget"));
        QTRY_COMPARE(a->lager.tekst(QStringLiteral("lokal")).value_or(QString()),
                     QStringLiteral("vindauget"));
    }

    // Without a sync folder the mirror does nothing.
    void utanMappe() {
        Lager lager(m_miljo.nyMappe() + QStringLiteral("/c.ini"));
        Skylager sky(QString(), QStringLiteral("c"));
        KvadiCloudSync spegel(lager, sky);
        spegel.startWithPrefix(QString());
        QVERIFY(lager.set(måndag, QVariantList{}));
        QCOMPARE(sky.alt(), QVariantMap());
    }
};

QTEST_GUILESS_MAIN(TstKvadiCloudSync)
#include "tst_kvadicloudsync.moc"
