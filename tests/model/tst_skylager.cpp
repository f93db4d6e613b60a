// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMiljo.h"
#include "Testfag.h"
#include "model/Skylager.h"
#include "model/Skyverdi.h"
#include "model/Tidskjelde.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>
#include <QTemporaryDir>

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

// The cloud store in a sync folder: two devices are two stores on one folder, each with its
// own file.
class TstSkylager : public QObject {
    Q_OBJECT
    TestMiljo m_miljo;

    // Replaces the whole file, as opening with WriteOnly empties it first. The text is on disk
    // when the function returns, since the QFile closes as it goes out of scope. A failed QVERIFY
    // leaves only this helper; the test that called it is marked as failed but runs on.
    static void skriv(const QString &sti, const QByteArray &innhald) {
        QFile fil(sti);
        QVERIFY(fil.open(QIODevice::WriteOnly));
        fil.write(innhald);
    }

private slots:
    void cleanup() { Tidskjelde::nullstill(); }

    // What one device sets, the other reads back with its type.
    void typarHaldast_data() {
        QTest::addColumn<QVariant>("verdi");
        QTest::newRow("tekst") << QVariant(QStringLiteral("Måndag «Matte»"));
        // This is 2^53 + 1, the first whole number a double cannot hold. Had the value passed
        // through a JSON number read as a double, it would come back as 9007199254740992.
        QTest::newRow("heiltal over 2^53") << QVariant(qlonglong(9007199254740993LL));
        QTest::newRow("desimaltal") << QVariant(0.59607846);
        QTest::newRow("sant") << QVariant(true);
        // The length is given because the text would otherwise end at the NUL after "a". The last
        // byte, 0xff, is never valid in UTF-8, so bytes stored as plain text would not survive
        // either.
        QTest::newRow("data med NUL") << QVariant(QByteArray("a\0b\xff", 4));
        QTest::newRow("liste") << QVariant(
            QVariantList{QByteArray("{}"), QStringLiteral("x"), 3LL});
        QTest::newRow("tom liste") << QVariant(QVariantList{});
        QTest::newRow("kart") << QVariant(QVariantMap{{QStringLiteral("a"), QVariantList{false}},
                                                      {QStringLiteral("b"), QVariantMap{}}});
    }
    void typarHaldast() {
        QFETCH(QVariant, verdi);
        const QString mappe = m_miljo.nyMappe();
        Skylager a(mappe, QStringLiteral("a"));
        a.set(QStringLiteral("k"), verdi);
        QVERIFY(a.synkroniser());
        const QVariant lese = Skylager(mappe, QStringLiteral("b")).alt().value(QStringLiteral("k"));
        // The type is compared by itself because QVariant counts equal numbers of different types
        // as equal, so 1LL and 1.0 would pass the next line.
        QCOMPARE(lese.typeId(), verdi.typeId());
        QCOMPARE(lese, verdi);
    }

    // Per key the newest value wins; keys set on two devices at once all survive; a value
    // equal to the view's is not set again.
    void nyasteVinnPerNokkel() {
        const QString mappe = m_miljo.nyMappe();
        Skylager a(mappe, QStringLiteral("a"));
        Skylager b(mappe, QStringLiteral("b"));
        Tidskjelde::set(QDateTime(QDate(2026, 12, 14), QTime(8, 0)));
        a.set(QStringLiteral("man-Fagceller"), QVariantList{QByteArray("A")});
        a.set(QStringLiteral("SkjulteFag"), QVariantList{});
        QVERIFY(a.synkroniser());
        Tidskjelde::set(QDateTime(QDate(2026, 12, 14), QTime(8, 1)));
        b.set(QStringLiteral("tys-Fagceller"), QVariantList{QByteArray("B")});
        a.set(QStringLiteral("ons-Fagceller"), QVariantList{QByteArray("C")});
        QVERIFY(b.synkroniser());
        QVERIFY(a.synkroniser());
        Tidskjelde::set(QDateTime(QDate(2026, 12, 14), QTime(8, 2)));
        // An edit of Monday as b has seen it replaces its lesson.
        b.lesPaaNytt();
        b.set(QStringLiteral("man-Fagceller"), QVariantList{QByteArray("A2")});
        QVERIFY(b.synkroniser());

        const QVariantMap venta{{QStringLiteral("man-Fagceller"), QVariantList{QByteArray("A2")}},
                                {QStringLiteral("SkjulteFag"), QVariantList{}},
                                {QStringLiteral("tys-Fagceller"), QVariantList{QByteArray("B")}},
                                {QStringLiteral("ons-Fagceller"), QVariantList{QByteArray("C")}}};
        QCOMPARE(Skylager(mappe, QStringLiteral("c")).alt(), venta);

        // Copying an unchanged value does not make it newer than b's.
        QFile eiga(a.eigaFil());
        QVERIFY(eiga.open(QIODevice::ReadOnly));
        const QByteArray før = eiga.readAll();
        eiga.close();
        Skylager a2(mappe, QStringLiteral("a"));
        Tidskjelde::set(QDateTime(QDate(2026, 12, 14), QTime(9, 0)));
        a2.set(QStringLiteral("man-Fagceller"), QVariantList{QByteArray("A2")});
        QVERIFY(a2.synkroniser());
        QVERIFY(eiga.open(QIODevice::ReadOnly));
        QCOMPARE(eiga.readAll(), før);
    }

    // A device file that does not read is left out; the one before it was damaged still counts.
    void skaddFilHoppastOver() {
        const QString mappe = m_miljo.nyMappe();
        Skylager c(mappe, QStringLiteral("c"));
        c.set(QStringLiteral("k"), QStringLiteral("frå c"));
        QVERIFY(c.synkroniser());
        Skylager a(mappe, QStringLiteral("a"));
        // This read matters for what follows: a now holds c's value from the time when the file
        // was whole.
        QCOMPARE(a.alt().value(QStringLiteral("k")).toString(), QStringLiteral("frå c"));
        skriv(mappe + QStringLiteral("/durmo-c.json"), "{\"verdiar\": {\"k\": {\"v\":");
        skriv(mappe + QStringLiteral("/durmo-d.json"), "ikkje json");
        QTRY_VERIFY(!a.alt().isEmpty());
        // Gives a time to notice the two damaged files. Without the wait the next line could pass
        // on a view that had not yet been read again.
        QTest::qWait(300);
        QCOMPARE(a.alt(), (QVariantMap{{QStringLiteral("k"), QStringLiteral("frå c")}}));
        // Store b is opened after the damage and has no earlier reading to fall back on, so it
        // sees nothing.
        QCOMPARE(Skylager(mappe, QStringLiteral("b")).alt(), QVariantMap());
    }

    // Hostile or broken device files next to a good one: reading the folder never hangs, and
    // what does not belong in the view stays out of it while the good device still counts.
    void fiendslegeEiningsfiler_data() {
        QTest::addColumn<QString>("slag");
        QTest::addColumn<QVariantMap>("venta");
        const QVariantMap berreC{{QStringLiteral("k"), QStringLiteral("frå c")}};
        QTest::newRow("stempel over klokka") << QStringLiteral("stempel") << berreC;
        QTest::newRow("fil over 1 MB") << QStringLiteral("storFil") << berreC;
        QTest::newRow("verdi over grensa")
            << QStringLiteral("storVerdi")
            << QVariantMap{{QStringLiteral("k"), QStringLiteral("frå c")},
                           {QStringLiteral("m"), QStringLiteral("liten")}};
        QTest::newRow("verdi som ikkje kan lesast")
            << QStringLiteral("ukjendType")
            << QVariantMap{{QStringLiteral("k"), QStringLiteral("frå c")},
                           {QStringLiteral("m"), QStringLiteral("liten")}};
        QTest::newRow("FIFO") << QStringLiteral("fifo") << berreC;
        QTest::newRow("lenkje til FIFO") << QStringLiteral("lenkjeFifo") << berreC;
    }
    void fiendslegeEiningsfiler() {
        QFETCH(QString, slag);
        QFETCH(QVariantMap, venta);
        const QString mappe = m_miljo.nyMappe();
        Skylager c(mappe, QStringLiteral("c"));
        c.set(QStringLiteral("k"), QStringLiteral("frå c"));
        QVERIFY(c.synkroniser());

        const QString d = mappe + QStringLiteral("/durmo-d.json");
        const auto fil = [](const QByteArray &verdiar) {
            return "{\"verdiar\": {" + verdiar + "}}";
        };
        const QByteArray liten = "\"m\": {\"v\": {\"t\": \"tekst\", \"v\": \"liten\"}, \"tid\": 1}";
        const QTemporaryDir utanfor;
        if (slag == QLatin1String("stempel")) {
            skriv(d, fil("\"l\": {\"v\": {\"t\": \"tekst\", \"v\": \"d\"}, \"tid\": 1e300},"
                         "\"k\": {\"v\": {\"t\": \"tekst\", \"v\": \"d\"}, \"tid\": -5}"));
        } else if (slag == QLatin1String("storFil")) {
            skriv(d, fil("\"l\": {\"v\": {\"t\": \"tekst\", \"v\": \"" +
                         QByteArray(2 * 1024 * 1024, 'x') + "\"}, \"tid\": 1}"));
        } else if (slag == QLatin1String("storVerdi")) {
            skriv(d, fil("\"l\": {\"v\": {\"t\": \"tekst\", \"v\": \"" +
                         QByteArray(300 * 1024, 'x') + "\"}, \"tid\": 1}, " + liten));
        } else if (slag == QLatin1String("ukjendType")) {
            skriv(d, fil("\"l\": {\"v\": {\"t\": \"ukjend\", \"v\": 1}, \"tid\": 1}, " + liten));
        } else if (slag == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(d).constData(), 0644), 0);
        } else {
            const QString fifo = utanfor.filePath(QStringLiteral("fifo"));
            QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
            QVERIFY(QFile::link(fifo, d));
        }
        Skylager a(mappe, QStringLiteral("a"));
        QCOMPARE(a.alt(), venta);
        // A change in the folder reads it all again, past the file that is not a file.
        c.set(QStringLiteral("k"), QStringLiteral("frå c igjen"));
        QVERIFY(c.synkroniser());
        QTRY_COMPARE(a.verdi(QStringLiteral("k")).toString(), QStringLiteral("frå c igjen"));
    }

    // A device file first seen cut off while it was written is read once it is completed in
    // place, with no other change in the folder.
    void halvskrivenFilLesastNaarHeil() {
        const QString mappe = m_miljo.nyMappe();
        const QByteArray heil =
            "{\"verdiar\": {\"k\": {\"v\": {\"t\": \"tekst\", \"v\": \"frå d\"}, \"tid\": 1}}}";
        const QString d = mappe + QStringLiteral("/durmo-d.json");
        skriv(d, heil.left(20));
        Skylager a(mappe, QStringLiteral("a"));
        QCOMPARE(a.alt(), QVariantMap());
        QFile fil(d);
        QVERIFY(fil.open(QIODevice::Append));
        fil.write(heil.mid(20));
        fil.close();
        QTRY_COMPARE(a.verdi(QStringLiteral("k")).toString(), QStringLiteral("frå d"));
    }

    // The folder removed and made again (a sync client set up anew) is still followed.
    void mappaFjernaOgLagaIgjen() {
        const QString mappe = m_miljo.nyMappe();
        Skylager a(mappe, QStringLiteral("a"));
        QVERIFY(QDir(mappe).removeRecursively());
        QTRY_VERIFY(!a.erTilgjengeleg());
        QTest::qWait(100);
        QVERIFY(QDir().mkpath(mappe));
        Skylager c(mappe, QStringLiteral("c"));
        c.set(QStringLiteral("k"), QStringLiteral("frå c"));
        QVERIFY(c.synkroniser());
        QTRY_COMPARE(a.verdi(QStringLiteral("k")).toString(), QStringLiteral("frå c"));
        c.set(QStringLiteral("k"), QStringLiteral("frå c igjen"));
        QVERIFY(c.synkroniser());
        QTRY_COMPARE(a.verdi(QStringLiteral("k")).toString(), QStringLiteral("frå c igjen"));
    }

    // This device's writes leave nothing behind under a name a sync client would copy, and
    // what a write cut off left there is removed at start; another device's is not touched.
    void mellomfilerRyddast() {
        const QString mappe = m_miljo.nyMappe();
        const QString gamalEiga = mappe + QStringLiteral("/durmo-a.json.Ab12Cd");
        const QString gamalAnna = mappe + QStringLiteral("/durmo-b.json.Ab12Cd");
        for (const QString &sti : {gamalEiga, gamalAnna}) {
            skriv(sti, "{");
            QFile fil(sti);
            QVERIFY(fil.open(QIODevice::ReadWrite));
            QVERIFY(fil.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                    QFileDevice::FileModificationTime));
        }
        Skylager a(mappe, QStringLiteral("a"));
        a.set(QStringLiteral("k"), 1LL);
        QVERIFY(a.synkroniser());
        QCOMPARE(
            QDir(mappe).entryList(QDir::Files | QDir::Hidden),
            (QStringList{QStringLiteral("durmo-a.json"), QStringLiteral("durmo-b.json.Ab12Cd")}));
    }

    // A write that fails says why, and is made once it can be: on the next change in the
    // folder, or on the timer.
    void mislukkaSkrivingProvastIgjen_data() {
        QTest::addColumn<bool>("medTidtakar");
        QTest::newRow("neste endring") << false;
        QTest::newRow("tidtakar") << true;
    }
    void mislukkaSkrivingProvastIgjen() {
        QFETCH(bool, medTidtakar);
        const QString mappe = m_miljo.nyMappe();
        Skylager a(mappe, QStringLiteral("a"));
        a.settOmproving(std::chrono::milliseconds(medTidtakar ? 200 : 3600 * 1000));
        // As root a read-only folder is still written to, so something stands in the way.
        const bool rot = ::geteuid() == 0;
        if (rot)
            QVERIFY(QDir(mappe).mkdir(QStringLiteral("durmo-a.json")));
        else
            QVERIFY(QFile::setPermissions(mappe, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        a.set(QStringLiteral("k"), QStringLiteral("frå a"));
        QVERIFY(!a.synkroniser());
        QVERIFY(!a.skrivefeil().isEmpty());
        if (rot)
            QVERIFY(QDir(mappe).rmdir(QStringLiteral("durmo-a.json")));
        else
            QVERIFY(QFile::setPermissions(mappe, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                     QFileDevice::ExeOwner));
        if (!medTidtakar) {
            Skylager c(mappe, QStringLiteral("c"));
            c.set(QStringLiteral("l"), 1LL);
            QVERIFY(c.synkroniser());
        }
        QTRY_VERIFY(QFile::exists(mappe + QStringLiteral("/durmo-a.json")));
        QCOMPARE(Skylager(mappe, QStringLiteral("b")).verdi(QStringLiteral("k")).toString(),
                 QStringLiteral("frå a"));
        QVERIFY(a.skrivefeil().isEmpty());
    }

    // Another device's write is seen through the folder; this device's own is not reported.
    void endringarUtanfraa() {
        const QString mappe = m_miljo.nyMappe();
        Skylager a(mappe, QStringLiteral("a"));
        Skylager b(mappe, QStringLiteral("b"));
        QSignalSpy spionA(&a, &Skylager::endraUtanfraa);
        QSignalSpy spionB(&b, &Skylager::endraUtanfraa);
        a.set(QStringLiteral("k"), 1LL);
        QVERIFY(a.synkroniser());
        // One write may be noticed more than once, so at least one signal is asked for and not
        // exactly one.
        QTRY_VERIFY(spionB.size() >= 1);
        QCOMPARE(b.alt().value(QStringLiteral("k")).toLongLong(), 1LL);
        QTest::qWait(300);
        QCOMPARE(spionA.size(), 0);
    }

    // Moved to another folder, the store reads it without reporting a change, writes there,
    // and no longer hears the old folder; none leaves it unavailable.
    void byttMappe() {
        const QString gamal = m_miljo.nyMappe();
        const QString ny = m_miljo.nyMappe();
        Skylager b(ny, QStringLiteral("b"));
        b.set(QStringLiteral("k"), QStringLiteral("frå b"));
        QVERIFY(b.synkroniser());
        Skylager a(gamal, QStringLiteral("a"));
        QSignalSpy utanfraa(&a, &Skylager::endraUtanfraa);
        QSignalSpy bytt(&a, &Skylager::mappeBytt);
        // Set but never sent. The checks below show that it is dropped in the move: it is not in
        // the view of the new folder, and no file for a appears in the old one.
        a.set(QStringLiteral("usendt"), true);

        a.byttMappe(ny, QStringLiteral("a"));
        QCOMPARE(bytt.size(), 1);
        QCOMPARE(a.alt(), (QVariantMap{{QStringLiteral("k"), QStringLiteral("frå b")}}));
        a.set(QStringLiteral("l"), 2LL);
        QVERIFY(a.synkroniser());
        QVERIFY(QFile::exists(ny + QStringLiteral("/durmo-a.json")));
        QVERIFY(!QFile::exists(gamal + QStringLiteral("/durmo-a.json")));
        // Uses the same key k with another value, so that if a still followed the old folder,
        // either the signal count or the value would show it.
        Skylager c(gamal, QStringLiteral("c"));
        c.set(QStringLiteral("k"), QStringLiteral("frå c"));
        QVERIFY(c.synkroniser());
        QTest::qWait(300);
        QCOMPARE(utanfraa.size(), 0);
        QCOMPARE(a.alt().value(QStringLiteral("k")).toString(), QStringLiteral("frå b"));

        a.byttMappe(QString(), QString());
        QVERIFY(!a.erTilgjengeleg());
        QCOMPARE(a.alt(), QVariantMap());
        // Choosing no folder a second time changes nothing and gives no signal: the count is 2,
        // one for the move to ny and one for the first move to none.
        a.byttMappe(QString(), QString());
        QCOMPARE(bytt.size(), 2);
    }

    // A device file written before lessons had stamps of their own still merges lesson by
    // lesson, every lesson at its entry's stamp.
    void fileUtanFagstempelFlettast() {
        const QString mappe = m_miljo.nyMappe();
        FagCelleData x = testfag("X");
        const FagCelleData y = testfag("Y");
        const QString måndag = QStringLiteral("man-Fagceller");
        const QJsonObject gamal{
            {QStringLiteral("tid"), 1000.0},
            {QStringLiteral("v"), *Skyverdi::tilTypa(QVariantList{x.koda(), y.koda()})}};
        skriv(mappe + QStringLiteral("/durmo-b.json"),
              QJsonDocument(QJsonObject{{QStringLiteral("verdiar"), QJsonObject{{måndag, gamal}}}})
                  .toJson());
        Skylager a(mappe, QStringLiteral("a"));
        QCOMPARE(a.verdi(måndag), QVariant(QVariantList{x.koda(), y.koda()}));
        x.fagnavn = QStringLiteral("X2");
        const FagCelleData z = testfag("Z");
        a.set(måndag, QVariantList{x.koda(), y.koda(), z.koda()});
        QVERIFY(a.synkroniser());
        QCOMPARE(Skylager(mappe, QStringLiteral("c")).verdi(måndag),
                 QVariant(QVariantList{x.koda(), y.koda(), z.koda()}));
    }

    // Two devices that replace a whole day at the same stamp: every device keeps the same one
    // of the two new days, whatever order it reads them in, and never both.
    void likeHeileDagarGirEitSvar() {
        const QString måndag = QStringLiteral("man-Fagceller");
        const auto dag = [](const QList<FagCelleData> &fag) {
            QVariantList liste;
            for (const FagCelleData &f : fag)
                liste.append(f.koda());
            return liste;
        };
        const QList<FagCelleData> før{testfag("X")};
        const Skyverdi gamal{dag(før), 10, {}, {}};
        const auto bytt = [&](const QList<FagCelleData> &ny) {
            return *Skyverdi::endring(måndag, dag(ny), dag(før), gamal, [] { return qint64(20); });
        };
        const Skyverdi a = bytt({testfag("P"), testfag("Q")});
        const Skyverdi b = bytt({testfag("R")});
        const QVariant ab = Skyverdi::slåSaman(måndag, {{a, "a"}, {b, "b"}}).verdi;
        QCOMPARE(Skyverdi::slåSaman(måndag, {{b, "b"}, {a, "a"}}).verdi, ab);
        QVERIFY(ab == a.verdi || ab == b.verdi);
    }

    // A conflict copy a sync client made of a device file is merged into this device's file
    // once and removed; it is never read as a device of its own.
    void konfliktkopiFlettastOgFjernast_data() {
        QTest::addColumn<QString>("namn");
        QTest::newRow("Syncthing")
            << QStringLiteral("durmo-b.sync-conflict-20270104-101010-ABCDEFG.json");
        QTest::newRow("Nextcloud")
            << QStringLiteral("durmo-b (conflicted copy 2027-01-04 101010).json");
        QTest::newRow("Nextcloud, eldre")
            << QStringLiteral("durmo-b_conflict-20270104-101010.json");
        QTest::newRow("Dropbox") << QStringLiteral(
            "durmo-b (Kari's conflicted copy 2027-01-04).json");
    }
    void konfliktkopiFlettastOgFjernast() {
        QFETCH(QString, namn);
        const QString mappe = m_miljo.nyMappe();
        Skylager b(mappe, QStringLiteral("b"));
        b.set(QStringLiteral("k"), QStringLiteral("frå b"));
        QVERIFY(b.synkroniser());
        Skylager a(mappe, QStringLiteral("a"));
        const QJsonObject kopi{
            {QStringLiteral("verdiar"),
             QJsonObject{
                 {QStringLiteral("l"), Skyverdi{QStringLiteral("i kopien"), 5, {}, {}}.tilJson()},
                 {QStringLiteral("k"), Skyverdi{QStringLiteral("gamal"), 1, {}, {}}.tilJson()}}}};
        skriv(mappe + QLatin1Char('/') + namn, QJsonDocument(kopi).toJson());
        a.lesPaaNytt();
        const QVariantMap venta{{QStringLiteral("k"), QStringLiteral("frå b")},
                                {QStringLiteral("l"), QStringLiteral("i kopien")}};
        QCOMPARE(a.alt(), venta);
        QCOMPARE(a.einingar(), QStringList{QSysInfo::machineHostName()});
        QCOMPARE(QDir(mappe).entryList(QDir::Files),
                 (QStringList{QStringLiteral("durmo-a.json"), QStringLiteral("durmo-b.json")}));
        QCOMPARE(Skylager(mappe, QStringLiteral("c")).alt(), venta);
    }

    // Another machine writing under this device's id (a copied configuration folder) is
    // noticed: the store asks for an id of its own and writes nothing over that machine's file
    // until it has one.
    void einingaTekenAvAnnaMaskin() {
        const QString mappe = m_miljo.nyMappe();
        Skylager første(mappe, QStringLiteral("a"), QStringLiteral("maskin-1"));
        første.set(QStringLiteral("k"), QStringLiteral("frå maskin 1"));
        QVERIFY(første.synkroniser());
        Skylager kopi(QString(), QString(), QStringLiteral("maskin-2"));
        QSignalSpy teken(&kopi, &Skylager::einingaErTeken);
        kopi.byttMappe(mappe, QStringLiteral("a"));
        QCOMPARE(teken.size(), 1);
        kopi.set(QStringLiteral("k"), QStringLiteral("frå maskin 2"));
        QVERIFY(!kopi.synkroniser());
        QCOMPARE(Skylager(mappe, QStringLiteral("c")).verdi(QStringLiteral("k")).toString(),
                 QStringLiteral("frå maskin 1"));

        const QString ny = Skylager::nyEining();
        QVERIFY(ny.startsWith(QSysInfo::machineHostName().toLower().left(4)));
        kopi.byttMappe(mappe, ny);
        kopi.set(QStringLiteral("k"), QStringLiteral("frå maskin 2"));
        QVERIFY(kopi.synkroniser());
        QCOMPARE(teken.size(), 1);
        QCOMPARE(Skylager(mappe, QStringLiteral("c")).verdi(QStringLiteral("k")).toString(),
                 QStringLiteral("frå maskin 2"));
    }

    // The store does not create a folder that is missing. Setting a value is allowed, but
    // synkroniser answers false and no file is made.
    void utanMappe() {
        Skylager s(m_miljo.sti(QStringLiteral("finst-ikkje")), QStringLiteral("a"));
        QVERIFY(!s.erTilgjengeleg());
        s.set(QStringLiteral("k"), true);
        QVERIFY(!s.synkroniser());
        QVERIFY(!QFile::exists(s.eigaFil()));
    }
};

QTEST_GUILESS_MAIN(TstSkylager)
#include "tst_skylager.moc"
