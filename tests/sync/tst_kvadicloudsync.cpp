// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMiljo.h"
#include "model/Lager.h"
#include "model/Skylager.h"
#include "model/Skyverdi.h"
#include "model/Tidskjelde.h"
#include "sync/KvadiCloudSync.h"

#include "Testfag.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

// One device: its group store, its view of the sync folder and its mirror, which can be
// stopped and started again as the service is.
struct Eining {
    Lager lager;
    QString mappe;
    QString namn;
    std::unique_ptr<Skylager> skyen;
    std::unique_ptr<KvadiCloudSync> spegelen;
    Eining(const QString &lagerfil, const QString &mappe, const QString &namn)
        : lager(lagerfil)
        , mappe(mappe)
        , namn(namn) {}
    void start(const QString &prefiks = QString()) {
        skyen = std::make_unique<Skylager>(mappe, namn, namn);
        spegelen = std::make_unique<KvadiCloudSync>(lager, *skyen,
                                                    lager.filsti() + QStringLiteral(".minne"));
        spegelen->startWithPrefix(prefiks);
    }
    void stopp() {
        spegelen.reset();
        skyen.reset();
    }
    Skylager &sky() { return *skyen; }
    KvadiCloudSync &spegel() { return *spegelen; }
};

const QString måndag = QStringLiteral("man-Fagceller");
const QString tysdag = QStringLiteral("tys-Fagceller");
const QString skjulte = QStringLiteral("SkjulteFag");

QVariantList dag(const QList<FagCelleData> &fag) {
    QVariantList liste;
    for (const FagCelleData &f : fag)
        liste.append(f.koda());
    return liste;
}

QStringList fagnamn(const QVariant &dag) {
    QStringList namn;
    for (const QVariant &f : dag.toList())
        namn.append(FagCelleData::dekod(f.toByteArray()).value_or(FagCelleData{}).fagnavn);
    return namn;
}

// The content of a device file that holds one key.
QByteArray einingsfil(const QString &nøkkel, const QVariant &verdi, qint64 tid) {
    const QJsonObject verdiar{{nøkkel, Skyverdi{verdi, tid, {}, {}}.tilJson()}};
    return QJsonDocument(QJsonObject{{QStringLiteral("verdiar"), verdiar}}).toJson();
}

void skriv(const QString &sti, const QByteArray &innhald) {
    QFile fil(sti);
    QVERIFY(fil.open(QIODevice::WriteOnly));
    QCOMPARE(fil.write(innhald), innhald.size());
}

void flytt(const QString &frå, const QString &til) {
    QCOMPARE(std::rename(QFile::encodeName(frå).constData(), QFile::encodeName(til).constData()),
             0);
}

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
        a->start(prefiks);
        b->start(prefiks);
        return {std::move(a), std::move(b)};
    }

private slots:
    void cleanup() { Tidskjelde::nullstill(); }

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
        QSignalSpy oppdatert(b->spegelen.get(), &KvadiCloudSync::KvadiCloudSyncDidUpdateToLatest);
        QSignalSpy endraB(&b->lager, &Lager::endra);
        const QVariantList fag{QByteArray(R"({"fagnavn":"Matte"})")};
        QVERIFY(a->lager.set(tysdag, fag));
        QTRY_COMPARE(b->lager.verdi(tysdag), QVariant(fag));
        QVERIFY(oppdatert.size() >= 1);
        QCOMPARE(endraB.first().first().toString(), tysdag);
        QTest::qWait(300);
        QVERIFY(!QFile::exists(b->sky().eigaFil()));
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
        QVERIFY(a->sky().alt().contains(måndag));
    }

    // A key another process wrote into the local store just before a copy from the cloud is
    // taken in by that copy's write, and still goes out to the cloud.
    void andreSkrivingUnderKopiGaarUt() {
        auto [a, b] = toEiningar(QString());
        QVERIFY(b->lager.set(tysdag, QVariantList{QByteArray("B")}));
        QTRY_VERIFY(a->lager.har(tysdag));
        const QVariant skjult = QVariantList{QStringLiteral("vindauget")};
        QVERIFY(Lager(b->lager.filsti()).set(skjulte, skjult));
        QVERIFY(a->lager.set(måndag, QVariantList{QByteArray("A")}));
        QTRY_VERIFY(b->lager.har(måndag));
        QCOMPARE(b->lager.verdi(skjulte), skjult);
        QTRY_COMPARE(a->lager.verdi(skjulte), skjult);
    }

    // A sync client replaces another device's file in one of the ways such clients do, and the
    // folder is read at every step: no write to the local store ever lacks that device's newer
    // value.
    void ersetjingRullarIkkjeAttende_data() {
        QTest::addColumn<QString>("maate");
        QTest::newRow("namn over") << QStringLiteral("namn over");
        QTest::newRow("slett, så namn") << QStringLiteral("slett");
        QTest::newRow("skriv i fila") << QStringLiteral("i fila");
        QTest::newRow("til versjonsmappa, så namn") << QStringLiteral("versjon");
    }
    void ersetjingRullarIkkjeAttende() {
        QFETCH(QString, maate);
        const QString mappe = m_miljo.nyMappe();
        Eining a(m_miljo.nyMappe() + QStringLiteral("/a.ini"), mappe, QStringLiteral("a"));
        a.start();
        const qint64 no = Tidskjelde::no().toMSecsSinceEpoch();
        const QVariant b1 = QVariantList{QStringLiteral("b1")};
        const QVariant b2 = QVariantList{QStringLiteral("b2")};
        QVERIFY(a.lager.set(skjulte, QVariantList{QStringLiteral("a")}));
        const QString fil = mappe + QStringLiteral("/durmo-b.json");
        const QString mellom = mappe + QStringLiteral("/.syncthing.durmo-b.json.tmp");
        skriv(fil, einingsfil(skjulte, b1, no + 60000));
        a.sky().lesPaaNytt();
        QCOMPARE(a.lager.verdi(skjulte), b1);

        QVariantList skrive;
        connect(&a.lager, &Lager::endra, this, [&](const QString &nøkkel) {
            if (nøkkel == skjulte)
                skrive.append(a.lager.verdi(nøkkel));
        });
        const QByteArray ny = einingsfil(skjulte, b2, no + 120000);
        QList<std::function<void()>> steg;
        if (maate == QLatin1String("namn over"))
            steg = {[&] { skriv(mellom, ny); }, [&] { flytt(mellom, fil); }};
        else if (maate == QLatin1String("slett"))
            steg = {[&] { skriv(mellom, ny); }, [&] { QVERIFY(QFile::remove(fil)); },
                    [&] { flytt(mellom, fil); }};
        else if (maate == QLatin1String("i fila"))
            steg = {[&] { skriv(fil, {}); }, [&] { skriv(fil, ny.left(ny.size() / 2)); },
                    [&] { skriv(fil, ny); }};
        else
            steg = {[&] { skriv(mellom, ny); },
                    [&] {
                        QVERIFY(QDir(mappe).mkdir(QStringLiteral(".stversions")));
                        flytt(fil,
                              mappe + QStringLiteral("/.stversions/durmo-b~20270104-101010.json"));
                    },
                    [&] { flytt(mellom, fil); }};
        for (const std::function<void()> &s : std::as_const(steg)) {
            s();
            QTest::qWait(50);
            a.sky().lesPaaNytt();
        }
        QTRY_COMPARE(a.lager.verdi(skjulte), b2);
        for (const QVariant &v : std::as_const(skrive))
            QVERIFY2(v == b1 || v == b2, qPrintable(v.toStringList().join(u',')));
    }

    // A device whose file has been gone for a day drops out of the view; the local store keeps
    // what it took from it.
    void borteForGodt() {
        const QString mappe = m_miljo.nyMappe();
        Eining a(m_miljo.nyMappe() + QStringLiteral("/a.ini"), mappe, QStringLiteral("a"));
        a.start();
        const QVariant b1 = QVariantList{QStringLiteral("b1")};
        skriv(mappe + QStringLiteral("/durmo-b.json"),
              einingsfil(skjulte, b1, Tidskjelde::no().toMSecsSinceEpoch()));
        a.sky().lesPaaNytt();
        QVERIFY(QFile::remove(mappe + QStringLiteral("/durmo-b.json")));
        a.sky().lesPaaNytt();
        QCOMPARE(a.sky().einingar(), QStringList{QStringLiteral("b")});
        QCOMPARE(a.sky().verdi(skjulte), b1);
        Tidskjelde::set(Tidskjelde::no().addSecs(25 * 3600));
        a.sky().lesPaaNytt();
        QCOMPARE(a.sky().einingar(), QStringList());
        QCOMPARE(a.lager.verdi(skjulte), b1);
    }

    // A device that joins gets the week that was in the folder before it, and publishes what it
    // had that the folder lacked.
    void nyEiningFaarVeka() {
        const QString mappe = m_miljo.nyMappe();
        Eining a(m_miljo.nyMappe() + QStringLiteral("/a.ini"), mappe, QStringLiteral("a"));
        QVERIFY(a.lager.set(måndag, dag({testfag("Matte")})));
        QVERIFY(a.lager.set(tysdag, dag({testfag("Norsk")})));
        a.start();
        Eining b(m_miljo.nyMappe() + QStringLiteral("/b.ini"), mappe, QStringLiteral("b"));
        QVERIFY(b.lager.set(skjulte, QVariantList{QStringLiteral("x")}));
        b.start();
        QCOMPARE(fagnamn(b.lager.verdi(måndag)), QStringList{QStringLiteral("Matte")});
        QCOMPARE(fagnamn(b.lager.verdi(tysdag)), QStringList{QStringLiteral("Norsk")});
        QTRY_COMPARE(a.lager.verdi(skjulte), QVariant(QVariantList{QStringLiteral("x")}));
    }

    // An edit made while a device's mirror was stopped goes out when it starts again, over
    // the older value the others have; a device that changed nothing meanwhile takes what
    // changed elsewhere.
    void endringMedanBorte_data() {
        QTest::addColumn<bool>("endraHer");
        QTest::newRow("endra medan borte") << true;
        QTest::newRow("endra andre stader") << false;
    }
    void endringMedanBorte() {
        QFETCH(bool, endraHer);
        auto [a, b] = toEiningar(QString());
        FagCelleData fag = testfag("Engelsk");
        QVERIFY(a->lager.set(tysdag, dag({fag})));
        QTRY_COMPARE(fagnamn(b->lager.verdi(tysdag)), QStringList{QStringLiteral("Engelsk")});
        b->stopp();
        fag.fagnavn = endraHer ? QStringLiteral("OfflineEdit") : QStringLiteral("Tysk");
        QVERIFY((endraHer ? b : a)->lager.set(tysdag, dag({fag})));
        QVERIFY(a->lager.set(måndag, dag({testfag("Matte")})));
        b->start();
        for (Eining *e : {a.get(), b.get()}) {
            QTRY_COMPARE(fagnamn(e->lager.verdi(tysdag)), QStringList{fag.fagnavn});
            QTRY_COMPARE(fagnamn(e->lager.verdi(måndag)), QStringList{QStringLiteral("Matte")});
        }
    }

    // Both devices change Monday's [X, Y] before either has seen the other's change. Each
    // change is a list: "X" keeps X, "X=Xa" renames it, a lesson left out is deleted, "+Z"
    // adds one. Different lessons' changes both survive, a deletion stays, of two changes of
    // one lesson the later (B's) wins, and the day keeps its order.
    void fagFlettastPerDag_data() {
        QTest::addColumn<QStringList>("endringA");
        QTest::addColumn<QStringList>("endringB");
        QTest::addColumn<QStringList>("venta");
        const auto l = [](std::initializer_list<const char *> s) {
            QStringList liste;
            for (const char *t : s)
                liste.append(QString::fromUtf8(t));
            return liste;
        };
        QTest::newRow("ulike fag") << l({"X=Xa", "Y"}) << l({"X", "Y=Yb"}) << l({"Xa", "Yb"});
        QTest::newRow("sletta og endra") << l({"Y"}) << l({"X", "Y=Yb"}) << l({"Yb"});
        QTest::newRow("same fag") << l({"X=Xa", "Y"}) << l({"X=Xb", "Y"}) << l({"Xb", "Y"});
        QTest::newRow("endra, så sletta") << l({"X=Xa", "Y"}) << l({"Y"}) << l({"Y"});
        QTest::newRow("begge legg til")
            << l({"X", "Y", "+Z"}) << l({"X", "Y", "+W"}) << l({"X", "Y", "Z", "W"});
        // A WebUntis refresh or an import replaces the whole day with new lessons.
        QTest::newRow("dagen bytt på begge") << l({"+P", "+Q"}) << l({"+R", "+S"}) << l({"R", "S"});
        QTest::newRow("dagen bytt, så lagt til")
            << l({"+P", "+Q"}) << l({"X", "Y", "+W"}) << l({"P", "Q", "W"});
    }
    void fagFlettastPerDag() {
        QFETCH(QStringList, endringA);
        QFETCH(QStringList, endringB);
        QFETCH(QStringList, venta);
        auto [a, b] = toEiningar(QString());
        const QList<FagCelleData> før{testfag("X"), testfag("Y")};
        QVERIFY(a->lager.set(måndag, dag(før)));
        QTRY_COMPARE(fagnamn(b->lager.verdi(måndag)), (QStringList{"X", "Y"}));
        const auto bygg = [&](const QStringList &endring) {
            QList<FagCelleData> fag;
            for (const QString &e : endring) {
                if (e.startsWith(u'+')) {
                    fag.append(testfag(e.mid(1)));
                    continue;
                }
                const QStringList delar = e.split(u'=');
                FagCelleData f = før.at(delar.first() == QLatin1String("X") ? 0 : 1);
                f.fagnavn = delar.last();
                fag.append(f);
            }
            return dag(fag);
        };
        // B's change is the later one.
        const QDateTime no = QDateTime::currentDateTime();
        Tidskjelde::set(no.addSecs(1));
        QVERIFY(a->lager.set(måndag, bygg(endringA)));
        Tidskjelde::set(no.addSecs(2));
        QVERIFY(b->lager.set(måndag, bygg(endringB)));
        for (Eining *e : {a.get(), b.get()})
            QTRY_COMPARE(fagnamn(e->lager.verdi(måndag)), venta);
    }

    // Another device's file that holds keys the app never uses, or a known key with a value of
    // the wrong type, changes nothing in the local store.
    void framandeNoklarOgTyparHaldastUte_data() {
        QTest::addColumn<QString>("nokkel");
        QTest::addColumn<QVariant>("verdi");
        QTest::newRow("dag som tekst") << måndag << QVariant(QStringLiteral("ingen fag"));
        QTest::newRow("dag med tekst i lista")
            << måndag << QVariant(QVariantList{QStringLiteral("{}")});
        QTest::newRow("skjulte som tal") << skjulte << QVariant(QVariantList{1LL});
        QTest::newRow("flagg som tekst")
            << QStringLiteral("skalSyneTuut") << QVariant(QStringLiteral("ja"));
        QTest::newRow("gruppe i nøkkelen") << QStringLiteral("a/b") << QVariant(true);
        QTest::newRow("seksjon som nøkkel") << QStringLiteral("[sec]") << QVariant(true);
        QTest::newRow("tom nøkkel") << QString() << QVariant(true);
        QTest::newRow("ukjend dag") << QStringLiteral("lau-Fagceller") << QVariant(QVariantList{});
    }
    void framandeNoklarOgTyparHaldastUte() {
        QFETCH(QString, nokkel);
        QFETCH(QVariant, verdi);
        const QString mappe = m_miljo.nyMappe();
        Eining a(m_miljo.nyMappe() + QStringLiteral("/a.ini"), mappe, QStringLiteral("a"));
        QVERIFY(a.lager.set(tysdag, dag({testfag("Matte")})));
        QVERIFY(a.lager.set(skjulte, QVariantList{QStringLiteral("x")}));
        a.start();
        const QStringList nøklar = a.lager.nøklar();
        skriv(mappe + QStringLiteral("/durmo-b.json"),
              einingsfil(nokkel, verdi, Tidskjelde::no().addSecs(60).toMSecsSinceEpoch()));
        a.sky().lesPaaNytt();
        QCOMPARE(a.lager.nøklar(), nøklar);
        QCOMPARE(a.lager.verdi(skjulte), QVariant(QVariantList{QStringLiteral("x")}));
    }

    // A device whose clock is a year ahead does not win over a later edit elsewhere.
    void klokkeSomLyg() {
        const QString mappe = m_miljo.nyMappe();
        Eining a(m_miljo.nyMappe() + QStringLiteral("/a.ini"), mappe, QStringLiteral("a"));
        a.start();
        skriv(mappe + QStringLiteral("/durmo-b.json"),
              einingsfil(skjulte, QVariantList{QStringLiteral("framtid")},
                         Tidskjelde::no().addYears(1).toMSecsSinceEpoch()));
        a.sky().lesPaaNytt();
        QCOMPARE(a.lager.verdi(skjulte), QVariant(QVariantList{QStringLiteral("framtid")}));
        const QVariant no = QVariantList{QStringLiteral("no")};
        QVERIFY(a.lager.set(skjulte, no));
        QCOMPARE(a.lager.verdi(skjulte), no);
        QTRY_COMPARE(Skylager(mappe, QStringLiteral("c")).verdi(skjulte), no);
    }

    // Without a sync folder the mirror does nothing.
    void utanMappe() {
        Lager lager(m_miljo.nyMappe() + QStringLiteral("/c.ini"));
        Skylager sky(QString(), QStringLiteral("c"));
        KvadiCloudSync spegel(lager, sky, lager.filsti() + QStringLiteral(".minne"));
        spegel.startWithPrefix(QString());
        QVERIFY(lager.set(måndag, QVariantList{}));
        QCOMPARE(sky.alt(), QVariantMap());
    }
};

QTEST_GUILESS_MAIN(TstKvadiCloudSync)
#include "tst_kvadicloudsync.moc"
