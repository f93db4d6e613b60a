// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMiljo.h"
#include "Testfag.h"
#include "model/Innstillingar.h"
#include "model/Lager.h"
#include "model/SkjulteFagMirror.h"
#include "model/Timeplanlager.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Takes every free file descriptor of the process (under a lowered soft limit) until it goes
// out of scope, as many open connections would.
class UtanFildeskriptorar {
public:
    UtanFildeskriptorar() {
        getrlimit(RLIMIT_NOFILE, &m_grense);
        rlimit låg = m_grense;
        låg.rlim_cur = std::min<rlim_t>(m_grense.rlim_cur, 512);
        setrlimit(RLIMIT_NOFILE, &låg);
        for (int fd; (fd = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
            m_fd.append(fd);
    }
    ~UtanFildeskriptorar() {
        for (int fd : std::as_const(m_fd))
            close(fd);
        setrlimit(RLIMIT_NOFILE, &m_grense);
    }

private:
    rlimit m_grense{};
    QList<int> m_fd;
};

// Replaces the store file as another program's write would.
void skrivAnnanStad(const QString &fil, const QByteArray &ini) {
    QFile ut(fil + QStringLiteral(".ny"));
    QVERIFY(ut.open(QIODevice::WriteOnly));
    ut.write(ini);
    ut.close();
    QVERIFY(QFile::remove(fil));
    QVERIFY(ut.rename(fil));
}

} // namespace

class TstLager : public QObject {
    Q_OBJECT
    TestMiljo m_miljø;

    QString nyFil() { return m_miljø.nyMappe() + QStringLiteral("/lager.ini"); }

    // The next line the process prints, without its newline; empty when none comes in time.
    static QByteArray lesLinje(QProcess &p) {
        while (!p.canReadLine()) {
            if (!p.waitForReadyRead(10000))
                return {};
        }
        return p.readLine().chopped(1);
    }

    QJsonObject lesIAnnaProsess(const QString &fil) {
        QProcess p;
        p.start(QStringLiteral(LAGERLESAR), {fil});
        if (!p.waitForFinished(30000) || p.exitCode() != 0)
            return {};
        return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    }

private slots:
    void verdiarKjemAttendeSomSkrivne() {
        const QString fil = nyFil();
        Lager lager(fil);
        QVERIFY(lager.erOpen());
        QVERIFY(lager.set("tom-liste", QVariantList()));
        QVERIFY(lager.set("ei-tekst-liste", QStringList{"abc"}));
        QVERIFY(lager.set("ei-data-liste", QVariantList{QByteArray("{\"a\":1}")}));
        QVERIFY(lager.set("blanda",
                          QVariantList{QByteArray("x, y"), QStringLiteral("@ord, med komma")}));
        QVERIFY(lager.set("data", QByteArray("\0\xff", 2)));
        QVERIFY(lager.set("flagg", true));
        QVERIFY(lager.set("tekst", QStringLiteral("@Invalid()")));

        const QJsonObject lest = lesIAnnaProsess(fil);
        QCOMPARE(lest.value("tom-liste").toObject().value("type").toString(), "QVariantList");
        QCOMPARE(lest.value("tom-liste").toObject().value("items").toArray().size(), 0);
        const QJsonArray tekstListe =
            lest.value("ei-tekst-liste").toObject().value("items").toArray();
        QCOMPARE(tekstListe.size(), 1);
        QCOMPARE(tekstListe.at(0).toObject().value("type").toString(), "QString");
        const QJsonArray dataListe =
            lest.value("ei-data-liste").toObject().value("items").toArray();
        QCOMPARE(dataListe.size(), 1);
        QCOMPARE(dataListe.at(0).toObject().value("type").toString(), "QByteArray");
        const QJsonArray blanda = lest.value("blanda").toObject().value("items").toArray();
        QCOMPARE(blanda.size(), 2);
        QCOMPARE(blanda.at(0).toObject().value("type").toString(), "QByteArray");
        QCOMPARE(blanda.at(1).toObject().value("value").toString(), "@ord, med komma");
        QCOMPARE(lest.value("data").toObject().value("value").toString(),
                 QByteArray("\0\xff", 2).toBase64());
        QCOMPARE(lest.value("tekst").toObject().value("value").toString(), "@Invalid()");
        QCOMPARE(lest.size(), 7);

        const Lager annan(fil);
        QVERIFY(annan.boolVerdi("flagg"));
        QCOMPARE(annan.liste("tom-liste"), std::optional(QVariantList()));
        QVERIFY(!annan.liste("tekst"));
        QVERIFY(!annan.data("tekst"));
        QVERIFY(!annan.har("finst-ikkje"));
        QVERIFY(!annan.boolVerdi("finst-ikkje"));
    }

    void skrivingVarslarOgKanTommeAlt() {
        Lager lager(nyFil());
        QSignalSpy endra(&lager, &Lager::endra);
        QVERIFY(lager.set("a", 1));
        QVERIFY(lager.set("b", 2));
        QCOMPARE(endra.count(), 2);
        QVERIFY(lager.skrivFleire({{"c", 3}}, true));
        QCOMPARE(lager.nøklar(), QStringList{"c"});
        QCOMPARE(endra.count(), 5);
        QVERIFY(lager.fjern("c"));
        QVERIFY(lager.nøklar().isEmpty());
    }

    // A write of what the file already holds leaves the file as it is, and succeeds.
    void skrivingUtanEndringLetFilaVere() {
        const QString fil = nyFil();
        Lager lager(fil);
        QVERIFY(lager.skrivFleire({{"a", QStringLiteral("x")}, {"b", QVariantList{}}}));
        const auto inode = [&] {
            struct stat st {};
            return ::stat(QFile::encodeName(fil).constData(), &st) == 0 ? st.st_ino : 0;
        };
        const auto før = inode();
        QVERIFY(før != 0);
        QVERIFY(lager.set("a", QStringLiteral("x")));
        QVERIFY(lager.set("b", QVariantList{}));
        QVERIFY(lager.fjern("finst-ikkje"));
        QCOMPARE(inode(), før);
        QVERIFY(lager.set("a", QStringLiteral("y")));
        QVERIFY(inode() != før);
        QCOMPARE(Lager(fil).tekst("a"), QStringLiteral("y"));
    }

    // A write that cannot reach the file changes nothing, on disk or in memory, and does not
    // spoil the writes after it. A folder standing where the file must go makes writes fail,
    // for root as well; the file waits beside it meanwhile.
    void mislukkaSkrivingEndrarIngenting() {
        const QString fil = nyFil();
        Lager lager(fil);
        SkjulteFagMirror skjulte(lager);
        QVERIFY(lager.set("man", QStringLiteral("måndag")));
        QVERIFY(skjulte.leggTil(testfag("Fag", {.id = "a"})));
        QSignalSpy endra(&lager, &Lager::endra);
        const QString borte = fil + QStringLiteral(".borte");
        QVERIFY(QFile::rename(fil, borte));
        QVERIFY(QDir().mkdir(fil));

        QVERIFY(!lager.skrivFleire({{"tys", QStringLiteral("tysdag")}}, true));
        QVERIFY(!lager.set("man", QStringLiteral("anna")));
        QVERIFY(!lager.fjern("SkjulteFag"));
        QVERIFY(!skjulte.leggTil(testfag("Fag", {.id = "b"})));
        QCOMPARE(skjulte.hentSkjulte(), QStringList{"a"});
        QCOMPARE(endra.count(), 0);
        QCOMPARE(lager.tekst("man"), QStringLiteral("måndag"));
        QVERIFY(!lager.har("tys"));
        QCOMPARE(lager.liste("SkjulteFag"), QVariantList{"a"});

        QVERIFY(QDir().rmdir(fil));
        QVERIFY(QFile::rename(borte, fil));
        QVERIFY(lager.set("ons", QStringLiteral("onsdag")));
        QCOMPARE(endra.count(), 1);
        const QJsonObject lest = lesIAnnaProsess(fil);
        QCOMPARE(lest.value("man").toObject().value("value").toString(), "måndag");
        QCOMPARE(lest.value("ons").toObject().value("value").toString(), "onsdag");
        QVERIFY(!lest.contains("tys"));
        QVERIFY(lest.contains("SkjulteFag"));
        QVERIFY(lager.set("man", QStringLiteral("ny")));
        QCOMPARE(Lager(fil).tekst("man"), QStringLiteral("ny"));
    }

    // What a write killed half way leaves behind: its lock file, empty or naming the dead
    // writer, and a temporary copy that was never renamed into place. The lock does not hold
    // up the next write; an old copy is cleared.
    void attlatneFilerVertRydda() {
        const QString fil = nyFil();
        const QDateTime gammal = QDateTime::currentDateTime().addSecs(-120);
        auto lag = [&](const QString &namn, const QByteArray &innhald, bool gamal) {
            QFile f(fil + namn);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(innhald);
            f.flush();
            if (gamal)
                QVERIFY(f.setFileTime(gammal, QFileDevice::FileModificationTime));
        };
        lag(".aB3xY9", "[General]\nman=gamal\n", true);
        lag(".Qw12Er", "[General]\nman=under arbeid\n", false);
        lag(".bak", "ikkje ein kopi", true);
        lag(".lock", "", false);

        Lager lager(fil);
        QVERIFY(!QFile::exists(fil + ".aB3xY9"));
        QVERIFY(QFile::exists(fil + ".Qw12Er"));
        QVERIFY(QFile::exists(fil + ".bak"));
        QVERIFY(lager.set("man", QStringLiteral("ny")));
        QCOMPARE(Lager(fil).tekst("man"), QStringLiteral("ny"));
        lag(".lock", "4242\ndurmo\nvert\n", false);
        QVERIFY(lager.set("man", QStringLiteral("nyare")));
        QCOMPARE(Lager(fil).tekst("man"), QStringLiteral("nyare"));
    }

    // Writers in several processes at once, each setting keys of its own one write at a time:
    // every write reads what the others wrote before it, so no key is lost.
    void samtidigeSkrivararMistarIngenting() {
        const QString fil = nyFil();
        constexpr int tal = 150;
        const QStringList prefiks{"a", "b", "c"};
        std::vector<std::unique_ptr<QProcess>> skrivarar;
        for (const QString &p : prefiks) {
            skrivarar.push_back(std::make_unique<QProcess>());
            skrivarar.back()->start(QStringLiteral(LAGERSKRIVAR),
                                    {fil, QStringLiteral("nøklar"), p, QString::number(tal)});
        }
        for (const auto &skrivar : skrivarar) {
            QVERIFY(skrivar->waitForFinished(60000));
            QCOMPARE(skrivar->exitCode(), 0);
        }
        const Lager lager(fil);
        QCOMPARE(lager.nøklar().size(), tal * prefiks.size());
        for (const QString &p : prefiks)
            QCOMPARE(lager.verdi(p + QString::number(tal - 1)).toInt(), tal - 1);
    }

    // A writer killed at any moment leaves the store as it was before or after the write it
    // was in, never a mix or nothing, and the next writer gets on at once. lagerskrivar writes
    // generation after generation; each round waits for its first write (so a leftover lock
    // cannot stall it unnoticed), kills it somewhere in the writes that follow, and lets the
    // next round read what is left.
    void drepenSkrivarLetLageretHeilt() {
        const QString fil = nyFil();
        QRandomGenerator slump(QRandomGenerator::global()->generate());
        qint64 sistSkriven = 0;
        int etterSisteSvar = 0;
        for (int runde = 0; runde < 1000; ++runde) {
            QProcess skrivar;
            skrivar.start(QStringLiteral(LAGERSKRIVAR), {fil});
            const QByteArray lese = lesLinje(skrivar);
            if (runde == 0) {
                QCOMPARE(lese, "lese tom");
            } else if (lese != "lese " + QByteArray::number(sistSkriven)) {
                // The kill came after the file was in place but before the writer said so.
                QCOMPARE(lese, "lese " + QByteArray::number(sistSkriven + 1));
                ++etterSisteSvar;
            }
            const QByteArray fyrsteSkriving = lesLinje(skrivar);
            QVERIFY2(fyrsteSkriving.startsWith("skreiv "),
                     qPrintable(QStringLiteral("runde %1 fekk ikkje skrive").arg(runde)));
            sistSkriven = fyrsteSkriving.mid(7).toLongLong();
            QThread::usleep(slump.bounded(12000));
            skrivar.kill();
            QVERIFY(skrivar.waitForFinished(10000));
            const QList<QByteArray> linjer = skrivar.readAllStandardOutput().split('\n');
            for (const QByteArray &linje : linjer) {
                if (linje.startsWith("skreiv "))
                    sistSkriven = linje.mid(7).toLongLong();
            }
        }
        qInfo("1000 drepne skrivarar, %lld skrivingar, %d drepne etter at fila var på plass",
              sistSkriven, etterSisteSvar);
    }

    // Stores of one process on the same file read each other's writes at once, and each
    // reports them through `endra` when it reads again.
    void lagerISammeProsessDelerInnhald() {
        const QString fil = nyFil();
        Lager a(fil);
        Lager b(fil);
        QSignalSpy endraB(&b, &Lager::endra);
        QVERIFY(a.set("k", 1));
        QCOMPARE(b.verdi("k"), QVariant(1));
        QVERIFY(endraB.isEmpty());
        QVERIFY(b.lesPaaNytt());
        QCOMPARE(endraB.size(), 1);
        QVERIFY(b.lesPaaNytt());
        QCOMPARE(endraB.size(), 1);
        QVERIFY(b.set("l", 2));
        QCOMPARE(a.nøklar(), QStringList({"k", "l"}));
        QCOMPARE(Lager(fil).verdi("l").toInt(), 2);
    }

    // Writes of the same size one after another, many within a millisecond: a store kept
    // open in another process, which reads again after each, finds the last every time.
    void raskeSkrivingarAvSameStorleikVertLesne() {
        const QString fil = nyFil();
        Lager lager(fil);
        QVERIFY(lager.set("k", QStringLiteral("0999")));
        QProcess lesar;
        lesar.start(QStringLiteral(LAGERLESAR), {fil, QStringLiteral("følg"), "k"});
        QVERIFY(lesar.waitForStarted());
        for (int i = 1000; i < 1300; ++i) {
            QVERIFY(lager.set("k", QString::number(i)));
            lesar.write("\n");
            QCOMPARE(lesLinje(lesar), QByteArray::number(i));
        }
        lesar.closeWriteChannel();
        QVERIFY(lesar.waitForFinished(10000));
    }

    // A write reads the file again before it writes; what another process wrote since is
    // reported by that write, once, and not again by the next lesPaaNytt().
    void skrivingMeldarAndreSineEndringar() {
        const QString fil = nyFil();
        Lager lager(fil);
        QSignalSpy endra(&lager, &Lager::endra);
        QProcess skrivar;
        skrivar.start(QStringLiteral(LAGERSKRIVAR), {fil});
        QCOMPARE(lesLinje(skrivar), "lese tom");
        QVERIFY(lesLinje(skrivar).startsWith("skreiv "));
        skrivar.kill();
        QVERIFY(skrivar.waitForFinished(10000));
        QVERIFY(endra.isEmpty());

        QVERIFY(lager.set("eigen", 1));
        QStringList melde;
        for (const QList<QVariant> &signal : std::as_const(endra))
            melde.append(signal.first().toString());
        QVERIFY(melde.contains("eigen"));
        QVERIFY(melde.contains("nøkkel0"));
        QVERIFY(melde.contains("liste"));
        QCOMPARE(melde.size(), lager.nøklar().size());
        lager.lesPaaNytt();
        QCOMPARE(endra.size(), melde.size());
    }

    // A read that fails for a moment (no file descriptor left) keeps the last good values and
    // reports nothing; the next read that works reports what changed meanwhile, and a store
    // that failed retries by itself.
    void mislukkaLesingHeldSisteGodeVerdiar_data() {
        QTest::addColumn<bool>("sjølv");
        QTest::newRow("lesPaaNytt att") << false;
        QTest::newRow("prøver sjølv att") << true;
    }
    void mislukkaLesingHeldSisteGodeVerdiar() {
        QFETCH(bool, sjølv);
        const QString fil = nyFil();
        Lager lager(fil);
        QVERIFY(lager.skrivFleire({{"a", 1}, {"b", "x"}}));
        QSignalSpy endra(&lager, &Lager::endra);
        QTest::qWait(1100); // a new modification time
        skrivAnnanStad(fil, "[General]\na=2\nb=x\nc=3\n");
        {
            UtanFildeskriptorar utan;
            QVERIFY(!lager.lesPaaNytt());
        }
        QVERIFY(endra.isEmpty());
        QCOMPARE(lager.verdi("a"), QVariant(1));
        QCOMPARE(lager.nøklar(), QStringList({"a", "b"}));

        if (sjølv)
            QTRY_COMPARE(endra.size(), 2);
        else
            QVERIFY(lager.lesPaaNytt());
        QStringList melde;
        for (const QList<QVariant> &signal : std::as_const(endra))
            melde.append(signal.first().toString());
        melde.sort();
        QCOMPARE(melde, QStringList({"a", "c"}));
        QCOMPARE(lager.verdi("a").toInt(), 2);
    }

    void lagerSomIkkjeKanOpnastGjerIngenting() {
        const QString mappe = nyFil();
        QVERIFY(QDir().mkpath(mappe));
        Lager lager(mappe);
        QVERIFY(!lager.erOpen());
        QVERIFY(!lager.set("a", 1));
        QVERIFY(!lager.skrivFleire({{"a", 1}}, true));
        QVERIFY(!lager.har("a"));
        QVERIFY(lager.nøklar().isEmpty());
        QVERIFY(!Timeplanlager::lesDag(lager, "man"));
        SkjulteFagMirror skjulte(lager);
        QVERIFY(!skjulte.leggTil(testfag("Fag", {.id = "1"})));
    }

    void dagliste_data() {
        QTest::addColumn<QVariant>("lagra");
        QTest::addColumn<int>("tal"); // -1: no stored list
        const QByteArray godt = testfag("Fag", {.id = "1"}).koda();
        QTest::newRow("to fag") << QVariant(QVariantList{godt, testfag("Fag", {.id = "2"}).koda()})
                                << 2;
        QTest::newRow("tom liste") << QVariant(QVariantList()) << 0;
        QTest::newRow("eitt fag") << QVariant(QVariantList{godt}) << 1;
        QTest::newRow("tekst i lista")
            << QVariant(QVariantList{godt, QStringLiteral("tekst")}) << -1;
        QTest::newRow("ikkje ei liste") << QVariant(godt) << -1;
        QTest::newRow("øydelagt fag hoppast over")
            << QVariant(QVariantList{QByteArray("{\"fagnavn\":1}"), godt, QByteArray("ikkje json")})
            << 1;
        // A synced or damaged store with a day longer than a day may hold is not laid out.
        QTest::newRow("flest fag ein dag")
            << QVariant(QVariantList(Timeplanlager::flestPerDag, godt))
            << int(Timeplanlager::flestPerDag);
        QTest::newRow("eitt fag for mykje")
            << QVariant(QVariantList(Timeplanlager::flestPerDag + 1, godt)) << -1;
    }
    void dagliste() {
        QFETCH(QVariant, lagra);
        QFETCH(int, tal);
        Lager lager(nyFil());
        QVERIFY(lager.set(Timeplanlager::fagcelleNøkkel("tys"), lagra));
        const auto dag = Timeplanlager::lesDag(Lager(lager.filsti()), "tys");
        QCOMPARE(dag ? int(dag->size()) : -1, tal);
    }

    // A day is never stored longer than it can be read back: the 201st lesson is refused and
    // the 200 stay.
    void fullDagTekIkkjeFleire() {
        Lager lager(nyFil());
        QList<FagCelleData> dag(Timeplanlager::flestPerDag, testfag("Fag", {.id = "1"}));
        QVERIFY(Timeplanlager::skrivDag(lager, "ons", dag));
        dag.append(testfag("Fag", {.id = "2"}));
        QVERIFY(!Timeplanlager::skrivDag(lager, "ons", dag));
        const auto lagra = Timeplanlager::lesDag(Lager(lager.filsti()), "ons");
        QVERIFY(lagra);
        QCOMPARE(lagra->size(), Timeplanlager::flestPerDag);
    }

    void dagGaarRundtMedAlleFelt() {
        Lager lager(nyFil());
        FagCelleData f = testfag("Fag", {.id = "9"});
        f.lerarnavn = QStringLiteral("Ola");
        f.aksentfarge = Farge{0.1, 0.2, 0.3, 0.4};
        QVERIFY(Timeplanlager::skrivDag(lager, "fre", {f}));
        const auto dag = Timeplanlager::lesDag(Lager(lager.filsti()), "fre");
        QVERIFY(dag && dag->size() == 1);
        QCOMPARE(dag->first().tilJson(), f.tilJson());
    }

    void untiskonto() {
        Lager lager(nyFil());
        Innstillingar innstillingar(lager);
        QVERIFY(!innstillingar.untiskonto());
        const WebUntisKonto konto{"skule-id", 77, "ål vgs", "2B"};
        QVERIFY(innstillingar.setUntiskonto(konto));
        Lager annan(lager.filsti());
        QCOMPARE(Innstillingar(annan).untiskonto(), konto);
        QVERIFY(lager.set(Innstillingar::untiskontoNøkkel, QByteArray("{\"skule\":1}")));
        QVERIFY(!innstillingar.untiskonto());
        QVERIFY(innstillingar.fjernUntiskonto());
        QVERIFY(!lager.har(Innstillingar::untiskontoNøkkel));
    }

    void visSkjulteFagVekslar() {
        Lager lager(nyFil());
        Innstillingar innstillingar(lager);
        QVERIFY(!innstillingar.skalViseSkjulteFag());
        QVERIFY(innstillingar.vekslaSkalViseSkjulteFag());
        Lager annan(lager.filsti());
        QVERIFY(Innstillingar(annan).skalViseSkjulteFag());
        QVERIFY(innstillingar.vekslaSkalViseSkjulteFag());
        QVERIFY(!innstillingar.skalViseSkjulteFag());
    }

    void skjulteFag() {
        Lager lager(nyFil());
        SkjulteFagMirror skjulte(lager);
        QVERIFY(skjulte.hentSkjulte().isEmpty());

        // Until the first change the list is read from the store every time.
        QVERIFY(lager.set(Timeplanlager::skjulteFag, QStringList{"ute"}));
        QCOMPARE(skjulte.hentSkjulte(), QStringList{"ute"});
        QVERIFY(lager.fjern(Timeplanlager::skjulteFag));
        QVERIFY(skjulte.hentSkjulte().isEmpty());

        FagCelleData utanId = testfag("Fag", {.id = "x"});
        utanId.id.reset();
        QVERIFY(skjulte.leggTil(utanId));
        QVERIFY(!lager.har(Timeplanlager::skjulteFag));

        const FagCelleData a = testfag("Fag", {.id = "a"});
        QVERIFY(skjulte.leggTil(a));
        QVERIFY(skjulte.leggTil(a));
        QVERIFY(skjulte.leggTil(testfag("Fag", {.id = "b"})));
        QCOMPARE(SkjulteFagMirror(lager).hentSkjulte(), (QStringList{"a", "a", "b"}));
        QVERIFY(skjulte.erSkjult(a));
        QVERIFY(skjulte.fjern(a));
        QCOMPARE(skjulte.hentSkjulte(), QStringList{"b"});
        QVERIFY(!skjulte.erSkjult(a));

        // What a restart reads: the store, not the cache.
        QCOMPARE(SkjulteFagMirror(lager).hentSkjulte(), QStringList{"b"});
        QVERIFY(skjulte.fjern(testfag("Fag", {.id = "b"})));
        const auto lagra = Lager(lager.filsti()).liste(Timeplanlager::skjulteFag);
        QCOMPARE(lagra, std::optional(QVariantList()));

        // A non-text element is skipped.
        QVERIFY(lager.set(Timeplanlager::skjulteFag,
                          QVariantList{QByteArray("b"), QStringLiteral("c")}));
        QCOMPARE(SkjulteFagMirror(lager).hentSkjulte(), QStringList{"c"});
    }
};

QTEST_GUILESS_MAIN(TstLager)
#include "tst_lager.moc"
