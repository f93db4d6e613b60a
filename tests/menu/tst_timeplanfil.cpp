#include "TestMiljo.h"
#include "menu/Timeplanfil.h"
#include "model/Lager.h"
#include "model/SkjulteFagMirror.h"
#include "model/Timeplanlager.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

FagCelleData fag(const QString &namn, const QString &start) {
    return FagCelleData::ny(start, "09:00", "K", "R", namn);
}

QByteArray innhaldAv(const QString &sti) {
    QFile fil(sti);
    return fil.open(QIODevice::ReadOnly) ? fil.readAll() : QByteArray();
}

} // namespace

class TstTimeplanfil : public QObject {
    Q_OBJECT
    TestMiljo m_miljø;

private slots:
    void eksportTekBerreLagraDagar() {
        Lager gruppe(m_miljø.nyMappe() + "/g.ini");
        QVERIFY(
            Timeplanlager::skrivDag(gruppe, "man", {fag("Matte", "08:00"), fag("Norsk", "07:00")}));
        QVERIFY(Timeplanlager::skrivDag(gruppe, "tys", {}));
        QVERIFY(gruppe.set("lør-Fagceller", QVariantList{fag("x", "08:00").koda()}));

        const QJsonObject fil = QJsonDocument::fromJson(Timeplanfil::eksporter(gruppe)).object();
        QCOMPARE(fil.keys(), (QStringList{"man", "tys"}));
        QCOMPARE(fil.value("tys").toArray().size(), 0);
        const QJsonArray man = fil.value("man").toArray();
        QCOMPARE(man.size(), 2);
        QCOMPARE(man.at(0).toObject().value("fagnavn").toString(), QStringLiteral("Matte"));
    }

    void importErstattarHeileGruppelageret() {
        Lager gruppe(m_miljø.nyMappe() + "/g.ini");
        SkjulteFagMirror skjulte(gruppe);
        const FagCelleData skjult = fag("Skjult", "08:00");
        QVERIFY(skjulte.leggTil(skjult));
        QVERIFY(Timeplanlager::skrivDag(gruppe, "fre", {skjult}));

        const auto innhald = Timeplanfil::tolk(
            R"({"man":[{"timestart":"08:00","timeslutt":"09:00","lerarkode":"K","romnummer":"R","fagnavn":"Matte","ekstra":1}],"lør":[]})");
        QVERIFY(innhald);
        QVERIFY(Timeplanfil::importer(gruppe, *innhald));

        const Lager lest(gruppe.filsti());
        QCOMPARE(lest.nøklar(), (QStringList{"lør-Fagceller", "man-Fagceller", "skalSyneTuut"}));
        QVERIFY(lest.boolVerdi(Timeplanlager::skalSyneTuut));
        QCOMPARE(Timeplanlager::lesDag(lest, "man")->first().fagnavn, QStringLiteral("Matte"));
        QCOMPARE(Timeplanlager::lesDag(lest, "lør"), std::optional(QList<FagCelleData>()));
        QVERIFY(!Timeplanlager::lesDag(lest, "fre"));
        QVERIFY(skjulte.hentSkjulte().isEmpty());
    }

    // A name with slashes is a day of its own, not one of the weekdays folded out of it.
    void namnMedSkraastrekErEigneDagar() {
        Lager gruppe(m_miljø.nyMappe() + "/g.ini");
        QJsonObject fil{{"/man", QJsonArray()},
                        {"man//", QJsonArray()},
                        {"a\\b", QJsonArray()},
                        {"50%", QJsonArray()}};
        fil.insert("man", QJsonArray{fag("Matte", "08:00").tilJson()});
        const auto innhald = Timeplanfil::tolk(QJsonDocument(fil).toJson());
        QVERIFY(innhald);
        QVERIFY(Timeplanfil::importer(gruppe, *innhald));
        const Lager lest(gruppe.filsti());
        QCOMPARE(Timeplanlager::lesDag(lest, "man")->size(), 1);
        for (const char *namn : {"/man", "man//", "a\\b", "50%"})
            QCOMPARE(Timeplanlager::lesDag(lest, namn), std::optional(QList<FagCelleData>()));
        QCOMPARE(lest.nøklar().size(), 6);
        QCOMPARE(Timeplanfil::eksporter(lest).count("Matte"), 1);
    }

    void ugyldigeFilerVertAvviste_data() {
        QTest::addColumn<QByteArray>("json");
        const QByteArray godt =
            R"({"timestart":"08:00","timeslutt":"09:00","lerarkode":"K","romnummer":"R","fagnavn":"F"})";
        QTest::newRow("liste") << "[" + godt + "]";
        QTest::newRow("avkorta") << "{\"man\":[" + godt.left(30);
        QTest::newRow("ikkje json") << QByteArray("man: Matte 08:00");
        QTest::newRow("tom fil") << QByteArray();
        QTest::newRow("dag er objekt") << "{\"man\":" + godt + "}";
        QTest::newRow("fag manglar nøkkel") << QByteArray(R"({"man":[{"timestart":"08:00"}]})");
        QTest::newRow("fag med tal") << QByteArray(
            R"({"man":[{"timestart":8,"timeslutt":"09:00","lerarkode":"K","romnummer":"R","fagnavn":"F"}]})");
        QTest::newRow("eitt godt og eitt dårleg") << "{\"man\":[" + godt + "],\"tys\":[null]}";
    }
    void ugyldigeFilerVertAvviste() {
        QFETCH(QByteArray, json);
        const QString mappe = m_miljø.nyMappe();
        const QString sti = mappe + "/veke.json";
        QFile fil(sti);
        QVERIFY(fil.open(QIODevice::WriteOnly));
        fil.write(json);
        fil.close();
        QVERIFY(!Timeplanfil::lesFil(sti));
    }

    void forStorFilVertAvvistUlesen() {
        const QString sti = m_miljø.nyMappe() + "/stor.json";
        QFile fil(sti);
        QVERIFY(fil.open(QIODevice::WriteOnly));
        QVERIFY(fil.resize(100LL * 1024 * 1024));
        fil.close();
        QVERIFY(!Timeplanfil::lesFil(sti));
        QVERIFY(!Timeplanfil::lesFil(m_miljø.nyMappe() + "/finst-ikkje.json"));
        QVERIFY(!Timeplanfil::lesFil(m_miljø.nyMappe()));
    }

    void mislukkaImportRorIngenting() {
        const QString mappe = m_miljø.nyMappe();
        QDir().mkpath(mappe + "/g.ini");
        Lager stengd(mappe + "/g.ini");
        QVERIFY(!Timeplanfil::importer(stengd, {{"man", {fag("A", "08:00")}}}));
        QVERIFY(!Timeplanfil::tømVeka(stengd));
    }

    void nullstillingGirFemTommeDagar() {
        Lager gruppe(m_miljø.nyMappe() + "/g.ini");
        SkjulteFagMirror skjulte(gruppe);
        QVERIFY(skjulte.leggTil(fag("S", "08:00")));
        QVERIFY(Timeplanlager::skrivDag(gruppe, "ons", {fag("A", "08:00")}));
        QVERIFY(Timeplanfil::tømVeka(gruppe));
        const QByteArray forventa = R"({"fre":[],"man":[],"ons":[],"tor":[],"tys":[]})";
        QCOMPARE(Timeplanfil::eksporter(Lager(gruppe.filsti())), forventa);
        QCOMPARE(SkjulteFagMirror(gruppe).hentSkjulte().size(), 1);
    }

    void eksportOgImportGirSameFaga() {
        Lager frå(m_miljø.nyMappe() + "/g.ini");
        FagCelleData full = fag("Kunst", "12:00");
        full.lerarnavn = QStringLiteral("Åse");
        full.aksentfarge = Farge{1, 0.5, 0, 1};
        QVERIFY(Timeplanlager::skrivDag(frå, "tor", {full, fag("Gym", "08:00")}));
        const QByteArray eksport = Timeplanfil::eksporter(frå);

        Lager til(m_miljø.nyMappe() + "/g.ini");
        QVERIFY(Timeplanfil::importer(til, *Timeplanfil::tolk(eksport)));
        QCOMPARE(Timeplanfil::eksporter(til), eksport);
        QVERIFY(!innhaldAv(til.filsti()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstTimeplanfil)
#include "tst_timeplanfil.moc"
