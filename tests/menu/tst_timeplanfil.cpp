// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMiljo.h"
#include "Testfag.h"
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

#include <sys/stat.h>

namespace {

// An unreadable file and an empty one both come back as an empty array, so a caller that checks
// for content catches either.
QByteArray innhaldAv(const QString &sti) {
    QFile fil(sti);
    return fil.open(QIODevice::ReadOnly) ? fil.readAll() : QByteArray();
}

} // namespace

// The tests drive Timeplanfil from both ends: they fill a Lager and compare its exported JSON, or
// parse JSON, import it and read the Lager back. Qt Test calls each private slot by itself; where
// a slot has a partner ending in _data, that partner fills a table first and the slot then runs
// once per row. m_miljø is shared by all of them and hands out the folders the stores and files
// are put in.
class TstTimeplanfil : public QObject {
    Q_OBJECT
    TestMiljo m_miljø;

private slots:
    // A saved day is exported even when it is empty, a day that was not saved gets no key, and a
    // Saturday entry in the store stays out of the file.
    void eksportTekBerreLagraDagar() {
        Lager gruppe(m_miljø.nyMappe() + "/g.ini");
        // The export keeps the order given here: Matte comes out at index 0, ahead of a Norsk that
        // starts at 07:00.
        QVERIFY(Timeplanlager::skrivDag(gruppe, "man",
                                        {testfag("Matte"), testfag("Norsk", {.start = "07:00"})}));
        QVERIFY(Timeplanlager::skrivDag(gruppe, "tys", {}));
        // The value has the form of a stored lesson list and is put in with set() directly, so it
        // is the day in the key that keeps it out of the export.
        QVERIFY(gruppe.set("lør-Fagceller", QVariantList{testfag("x").koda()}));

        const QJsonObject fil = QJsonDocument::fromJson(Timeplanfil::eksporter(gruppe)).object();
        // QJsonObject gives its keys sorted, so the expected list is alphabetical and says nothing
        // about the order days were written in.
        QCOMPARE(fil.keys(), (QStringList{"man", "tys"}));
        QCOMPARE(fil.value("tys").toArray().size(), 0);
        const QJsonArray man = fil.value("man").toArray();
        QCOMPARE(man.size(), 2);
        QCOMPARE(man.at(0).toObject().value("fagnavn").toString(), QStringLiteral("Matte"));
    }

    // Import is a replacement, not a merge: the Friday and the hidden lesson stored beforehand
    // must both be gone, though the imported file mentions neither.
    void importErstattarHeileGruppelageret() {
        Lager gruppe(m_miljø.nyMappe() + "/g.ini");
        // Built before the import and asked again after it, so the same object has to notice that
        // the hidden lessons were removed underneath it.
        SkjulteFagMirror skjulte(gruppe);
        const FagCelleData skjult = testfag("Skjult");
        QVERIFY(skjulte.leggTil(skjult));
        QVERIFY(Timeplanlager::skrivDag(gruppe, "fre", {skjult}));

        // The lesson carries the five text fields plus "ekstra", a key that is not needed; an
        // extra key inside a lesson does not get the file refused.
        const Timeplanfil::Lesing lesing = Timeplanfil::tolk(
            R"({"man":[{"timestart":"08:00","timeslutt":"09:00","lerarkode":"K","romnummer":"R","fagnavn":"Matte","ekstra":1}]})");
        // A Lesing tests true when the file was accepted. Check that before taking verdi(); a
        // refused one has its message in feil().
        QVERIFY(lesing);
        QVERIFY(Timeplanfil::importer(gruppe, lesing.verdi().innhald));

        // Read through a second Lager opened from the path rather than through the one the import
        // was given.
        const Lager lest(gruppe.filsti());
        // The full key list is compared, so leftovers would show. skalSyneTuut was not set by this
        // test: the import itself writes it, as true.
        QCOMPARE(lest.nøklar(), (QStringList{"man-Fagceller", "skalSyneTuut"}));
        QVERIFY(lest.boolVerdi(Timeplanlager::skalSyneTuut));
        QCOMPARE(Timeplanlager::lesDag(lest, "man")->first().fagnavn, QStringLiteral("Matte"));
        // lesDag gives an optional, which keeps a day without an entry apart from a day saved with
        // no lessons.
        QVERIFY(!Timeplanlager::lesDag(lest, "fre"));
        QVERIFY(skjulte.hentSkjulte().isEmpty());
    }

    // Only the five weekday keys are read. A file without any of them is refused; other keys
    // beside them are left out, whatever they hold, and the rest imports and exports as it was.
    void tolkTekBerreVekedagar_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("dagar");
        QTest::addColumn<QStringList>("utelatne");
        const QJsonArray fag1{testfag("Matte").tilJson()};
        const auto json = [](const QJsonObject &fil) { return QJsonDocument(fil).toJson(); };
        // An empty day list marks a row whose file must be refused; the test then checks the
        // message and ignores the left-out names.
        const QStringList avvist;

        QTest::newRow("tomt objekt") << QByteArray("{}") << avvist << QStringList();
        // Keys are matched with exact case. Neither "Man" nor "TYS" counts as a weekday, so
        // nothing is left to import and the file is refused.
        QTest::newRow("stor forbokstav")
            << json({{"Man", fag1}, {"TYS", QJsonArray()}}) << avvist << QStringList();
        QTest::newRow("engelske namn") << json({{"monday", fag1}}) << avvist << QStringList();
        QTest::newRow("berre andre verdiar")
            << QByteArray(R"({"merknad":"veke 3","lør":5})") << avvist << QStringList();
        // One real weekday is enough to accept the file. The left-out names are expected in sorted
        // order, where capitals go first: "Tys" before "lør".
        QTest::newRow("vekedag og ukjende")
            << json({{"man", fag1}, {"Tys", fag1}, {"lør", QJsonArray()}}) << QStringList{"man"}
            << QStringList{"Tys", "lør"};
        // A left-out key may hold something other than a list, here an object. Under a weekday key
        // the same thing would refuse the file.
        QTest::newRow("ukjend som ikkje er liste")
            << json({{"ons", QJsonArray()}, {"merknad", QJsonObject{{"veke", 3}}}})
            << QStringList{"ons"} << QStringList{"merknad"};
        // Names with slashes are not folded into the weekday they contain.
        QTest::newRow("namn med skråstrek")
            << json({{"/man", fag1},
                     {"man//", QJsonArray()},
                     {"a\\b", fag1},
                     {"50%", fag1},
                     {"man", fag1}})
            << QStringList{"man"} << QStringList{"/man", "50%", "a\\b", "man//"};
        // A weekday with an empty list still counts as a weekday, so a file without a single
        // lesson is accepted. The expected names are alphabetical, not in week order.
        QTest::newRow("alle fem tomme")
            << json({{"man", QJsonArray()},
                     {"tys", QJsonArray()},
                     {"ons", QJsonArray()},
                     {"tor", QJsonArray()},
                     {"fre", QJsonArray()}})
            << QStringList{"fre", "man", "ons", "tor", "tys"} << QStringList();

        // The last row takes its bytes from eksporter, so whatever the export writes must be
        // accepted by tolk with nothing left out.
        Lager eksportert(m_miljø.nyMappe() + "/g.ini");
        QVERIFY(Timeplanlager::skrivDag(eksportert, "man",
                                        {testfag("Matte"), testfag("Norsk", {.start = "07:00"})}));
        QVERIFY(Timeplanlager::skrivDag(eksportert, "tys", {}));
        QTest::newRow("eksport") << Timeplanfil::eksporter(eksportert) << QStringList{"man", "tys"}
                                 << QStringList();
    }
    // Each accepted row goes the whole way round: parsed, imported into a store, checked key by
    // key there, and exported again to be compared with the input.
    void tolkTekBerreVekedagar() {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, dagar);
        QFETCH(QStringList, utelatne);
        const Timeplanfil::Lesing lesing = Timeplanfil::tolk(json);
        if (dagar.isEmpty()) {
            QVERIFY(!lesing);
            QCOMPARE(lesing.feil(),
                     QStringLiteral("Fila har ingen vekedagar. Ein timeplan har lister under "
                                    "«man», «tys», «ons», «tor» og «fre». Rett namna på dagane "
                                    "i fila, eller vel ei anna fil."));
            return;
        }
        QVERIFY(lesing);
        QCOMPARE(lesing.verdi().innhald.keys(), dagar);
        QCOMPARE(lesing.verdi().utelatne, utelatne);

        Lager gruppe(m_miljø.nyMappe() + "/g.ini");
        QVERIFY(Timeplanfil::importer(gruppe, lesing.verdi().innhald));
        // The store should hold one lesson key per accepted day plus skalSyneTuut. For the row
        // with "man", "Tys" and "lør" that is man-Fagceller and skalSyneTuut.
        QStringList nøklar{Timeplanlager::skalSyneTuut};
        for (const QString &dag : dagar)
            nøklar.append(Timeplanlager::fagcelleNøkkel(dag));
        // skalSyneTuut was put in first, while nøklar() is expected in sorted order; unsorted, the
        // comparison would fail for "man".
        nøklar.sort();
        QCOMPARE(Lager(gruppe.filsti()).nøklar(), nøklar);
        // Compared as parsed objects, not as bytes, because QJsonDocument::toJson indents the
        // input rows by default and spacing is not what is tested. The left-out keys are taken
        // away first, since they must not come back.
        QJsonObject venta = QJsonDocument::fromJson(json).object();
        for (const QString &nøkkel : utelatne)
            venta.remove(nøkkel);
        QCOMPARE(QJsonDocument::fromJson(Timeplanfil::eksporter(gruppe)).object(), venta);
    }

    // The note names the left-out keys as they are, a few of them, each on one short line.
    void utelatneMelding_data() {
        // An empty `namn` stands for an empty message: with nothing left out there is no note at
        // all.
        QTest::addColumn<QStringList>("utelatne");
        QTest::addColumn<QString>("namn");
        QTest::newRow("ingen") << QStringList() << QString();
        QTest::newRow("ein") << QStringList{"lør"} << "«lør»";
        // Names that look like QString::arg place markers must come through unchanged and in the
        // order given. Filling in the names with chained arg() calls would replace the markers
        // inside them.
        QTest::newRow("prosentteikn") << QStringList{"%2", "%1"} << "«%2», «%1»";
        // Five names are written out and the rest counted: 7 - 5 = 2.
        QTest::newRow("sju") << QStringList{"a", "b", "c", "d", "e", "f", "g"}
                             << "«a», «b», «c», «d», «e» og 2 til";
        // The newline and the tab each become one space, and the last space is kept, not trimmed.
        QTest::newRow("linjeskift") << QStringList{"man\ntys\t"} << "«man tys »";
        // A long name is cut to 23 characters and an ellipsis, so the emoji after the thirty x's
        // is gone.
        QTest::newRow("lang") << QStringList{QString(30, u'x') + "😀"}
                              << "«" + QString(23, u'x') + "…»";
        // The emoji takes two UTF-16 units in a QString; in a name short enough to stay uncut both
        // must survive.
        QTest::newRow("emoji") << QStringList{"😀dag"} << "«😀dag»";
    }
    void utelatneMelding() {
        QFETCH(QStringList, utelatne);
        QFETCH(QString, namn);
        const QString melding = Timeplanfil::utelatneMelding(utelatne);
        if (namn.isEmpty()) {
            QCOMPARE(melding, QString());
            return;
        }
        QCOMPARE(melding, "Hoppa over det som ikkje er vekedagar: " + namn +
                              ". Ein timeplan har lister under «man», «tys», «ons», «tor» og "
                              "«fre».");
    }

    void ugyldigeFilerVertAvviste_data() {
        QTest::addColumn<QByteArray>("json");
        // A lesson that is accepted as it stands, so the rows built on it fail because of what is
        // around it.
        const QByteArray godt =
            R"({"timestart":"08:00","timeslutt":"09:00","lerarkode":"K","romnummer":"R","fagnavn":"F"})";
        QTest::newRow("liste") << "[" + godt + "]";
        // The first 30 bytes end inside the second key, after "timeslut, as in a file that was
        // only partly written.
        QTest::newRow("avkorta") << "{\"man\":[" + godt.left(30);
        QTest::newRow("ikkje json") << QByteArray("man: Matte 08:00");
        QTest::newRow("tom fil") << QByteArray();
        // The weekday is known but holds a lesson directly instead of a list of lessons.
        QTest::newRow("dag er objekt") << "{\"man\":" + godt + "}";
        QTest::newRow("fag manglar nøkkel") << QByteArray(R"({"man":[{"timestart":"08:00"}]})");
        QTest::newRow("fag med tal") << QByteArray(
            R"({"man":[{"timestart":8,"timeslutt":"09:00","lerarkode":"K","romnummer":"R","fagnavn":"F"}]})");
        // One bad entry refuses the whole file; the good Monday is not imported alone.
        QTest::newRow("eitt godt og eitt dårleg") << "{\"man\":[" + godt + "],\"tys\":[null]}";
    }
    // The bytes are written to disk and read with lesFil, not handed to tolk, so reading and
    // parsing are tested together. All rows expect the same general message.
    void ugyldigeFilerVertAvviste() {
        QFETCH(QByteArray, json);
        const QString mappe = m_miljø.nyMappe();
        const QString sti = mappe + "/veke.json";
        QFile fil(sti);
        QVERIFY(fil.open(QIODevice::WriteOnly));
        fil.write(json);
        // QFile buffers what is written. Closing flushes it, so that lesFil, which opens the path
        // itself, sees all the bytes.
        fil.close();
        const Timeplanfil::Lesing lesing = Timeplanfil::lesFil(sti);
        QVERIFY(!lesing);
        QCOMPARE(lesing.feil(), QStringLiteral("Denne fila kan ikkje importerast."));
    }

    void forStorFilVertAvvistUlesen() {
        const QString sti = m_miljø.nyMappe() + "/stor.json";
        QFile fil(sti);
        QVERIFY(fil.open(QIODevice::WriteOnly));
        // Sets the length to 104857600 bytes without writing any content, well past the 16 MB
        // limit.
        QVERIFY(fil.resize(100LL * 1024 * 1024));
        fil.close();
        QVERIFY(!Timeplanfil::lesFil(sti));
        QVERIFY(!Timeplanfil::lesFil(m_miljø.nyMappe() + "/finst-ikkje.json"));
        QVERIFY(!Timeplanfil::lesFil(m_miljø.nyMappe()));
    }

    // What is not a regular file is refused at once, never opened for a read that would wait
    // on a FIFO no program writes into; each refusal tells the pupil what is wrong.
    void ikkjeVanlegFilVertAvvistStraks_data() {
        QTest::addColumn<QString>("kva");
        QTest::addColumn<QString>("melding");
        const QString ikkjeVanleg = "Dette er ikkje ei vanleg fil, og ho kan ikkje importerast. "
                                    "Vel ei fil du har eksportert frå ein timeplan.";
        QTest::newRow("fifo") << "fifo" << ikkjeVanleg;
        QTest::newRow("lenkje til fifo") << "lenkje" << ikkjeVanleg;
        QTest::newRow("mappe") << "mappe" << ikkjeVanleg;
        QTest::newRow("finst ikkje") << "ingen"
                                     << "Fann inga fil der. Vel fila på nytt.";
        QTest::newRow("over 16 MB")
            << "stor"
            << "Fila er større enn 16 MB og kan ikkje vere ein timeplan; ei veke er nokre få "
               "kilobyte. Vel ei anna fil.";
    }
    void ikkjeVanlegFilVertAvvistStraks() {
        QFETCH(QString, kva);
        QFETCH(QString, melding);
        const QString mappe = m_miljø.nyMappe();
        const QString sti = mappe + "/veke.json";
        // The object is made at `sti`, the path lesFil is given. "ingen" matches no branch, so
        // nothing exists there.
        if (kva == "fifo" || kva == "lenkje") {
            // For the link row the FIFO gets another name and `sti` becomes a link to it, so the
            // check has to look at what the link leads to.
            const QString fifo = kva == "lenkje" ? mappe + "/røyr" : sti;
            // encodeName turns the path into the bytes the file system uses, which the "ø" in the
            // name needs. mkfifo returns 0 when it succeeds.
            QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
            if (kva == "lenkje")
                QVERIFY(QFile::link(fifo, sti));
        } else if (kva == "mappe") {
            QVERIFY(QDir().mkpath(sti));
        } else if (kva == "stor") {
            QFile fil(sti);
            QVERIFY(fil.open(QIODevice::WriteOnly));
            // One byte over the limit is the smallest size that must be refused.
            QVERIFY(fil.resize(Timeplanfil::størsteFil + 1));
        }
        const Timeplanfil::Lesing lesing = Timeplanfil::lesFil(sti);
        QVERIFY(!lesing);
        QCOMPARE(lesing.feil(), melding);
    }

    // A day may hold as many lessons as a real one could, and no more: a file past that is
    // refused whole, with the count and the day.
    void forMangeTimarVertAvviste_data() {
        QTest::addColumn<int>("tal");
        QTest::addColumn<QString>("melding");
        // The limit is per day, not per file: five days of 200 make 1000 lessons and are accepted.
        // An empty message stands for acceptance.
        QTest::newRow("200 kvar dag") << 200 << QString();
        QTest::newRow("201 ein dag")
            << 201
            << "Fila har 201 timar på «ons». Ein dag kan ha høgst 200 timar, så fila er truleg "
               "skadd. Vel ei anna fil.";
        QTest::newRow("180 000 ein dag")
            << 180000
            << "Fila har 180000 timar på «ons». Ein dag kan ha høgst 200 timar, så fila er "
               "truleg skadd. Vel ei anna fil.";
    }
    void forMangeTimarVertAvviste() {
        QFETCH(int, tal);
        QFETCH(QString, melding);
        const QJsonValue fag = testfag("Matte").tilJson();
        // The other four days are filled exactly to the limit, so a refusal can come from
        // Wednesday alone, and full days are shown to be allowed.
        QJsonArray full;
        for (int i = 0; i < Timeplanlager::flestPerDag; ++i)
            full.append(fag);
        QJsonArray onsdag;
        for (int i = 0; i < tal; ++i)
            onsdag.append(fag);
        const QJsonObject fil{
            {"man", full}, {"tys", full}, {"ons", onsdag}, {"tor", full}, {"fre", full}};
        const Timeplanfil::Lesing lesing = Timeplanfil::tolk(QJsonDocument(fil).toJson());
        // One comparison covers both outcomes: an accepted file gives an empty string, which is
        // what its row expects, and a refused one gives its message.
        QCOMPARE(lesing ? QString() : lesing.feil(), melding);
        if (lesing)
            QCOMPARE(lesing.verdi().innhald.value("ons").size(), tal);
    }

    void mislukkaImportRorIngenting() {
        const QString mappe = m_miljø.nyMappe();
        // A folder standing where the store's file should be keeps the store from being saved.
        // Import and clearing must then both report false.
        QDir().mkpath(mappe + "/g.ini");
        Lager stengd(mappe + "/g.ini");
        QVERIFY(!Timeplanfil::importer(stengd, {{"man", {testfag("A")}}}));
        QVERIFY(!Timeplanfil::tømVeka(stengd));
    }

    // Clearing the week differs from importing: the hidden lessons stay, while an import removes
    // them.
    void nullstillingGirFemTommeDagar() {
        Lager gruppe(m_miljø.nyMappe() + "/g.ini");
        SkjulteFagMirror skjulte(gruppe);
        QVERIFY(skjulte.leggTil(testfag("S")));
        QVERIFY(Timeplanlager::skrivDag(gruppe, "ons", {testfag("A")}));
        QVERIFY(Timeplanfil::tømVeka(gruppe));
        // All five days appear, though Wednesday was the only one written before. The comparison
        // is byte for byte, so it also fixes the compact form and the sorted keys.
        const QByteArray forventa = R"({"fre":[],"man":[],"ons":[],"tor":[],"tys":[]})";
        QCOMPARE(Timeplanfil::eksporter(Lager(gruppe.filsti())), forventa);
        QCOMPARE(SkjulteFagMirror(gruppe).hentSkjulte().size(), 1);
    }

    // Sets the optional teacher name and accent colour on one lesson and leaves them out on the
    // other, so both forms make the trip.
    void eksportOgImportGirSameFaga() {
        Lager frå(m_miljø.nyMappe() + "/g.ini");
        FagCelleData full = testfag("Kunst", {.start = "12:00"});
        full.lerarnavn = QStringLiteral("Åse");
        full.aksentfarge = Farge{1, 0.5, 0, 1};
        QVERIFY(Timeplanlager::skrivDag(frå, "tor", {full, testfag("Gym")}));
        const QByteArray eksport = Timeplanfil::eksporter(frå);

        Lager til(m_miljø.nyMappe() + "/g.ini");
        QVERIFY(Timeplanfil::importer(til, Timeplanfil::tolk(eksport).verdi().innhald));
        // Comparing the two exports as bytes catches a field that the import drops or changes, and
        // a change in the order of the lessons.
        QCOMPARE(Timeplanfil::eksporter(til), eksport);
        QVERIFY(!innhaldAv(til.filsti()).isEmpty());
    }
};

// Runs the tests under a QCoreApplication, without a GUI. The .moc file included below is needed
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TstTimeplanfil)
#include "tst_timeplanfil.moc"
