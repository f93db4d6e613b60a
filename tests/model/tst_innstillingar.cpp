// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMiljo.h"
#include "model/Innstillingar.h"
#include "model/Lager.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

#include <functional>

namespace {

// One setting as the tests see it: its getter's value as a QVariant, one write through its
// setter, the keys and stored forms that write leaves in the file, and its signal.
struct Innstilling {
    // Names the test row only. The keys checked in the file come from `lagra`, so the row
    // skyEining can check the key skyMappe.
    const char *namn;
    std::function<QVariant(const Innstillingar &)> les;
    QVariant utgangspunkt;
    std::function<bool(Innstillingar &)> skriv;
    QVariant skriven;
    // Every key the write stores, with the stored form other readers of the file expect.
    QVariantMap lagra;
    // A pointer to a signal without arguments, so one QSignalSpy line in each test can watch
    // whichever signal the row names.
    void (Innstillingar::*signal)();
    // Takes the value away again, for the settings that can be removed.
    std::function<bool(Innstillingar &)> fjern = {};
};

// Its koda() serves as both the value read back and the stored form in the Untiskonto row. It
// lives at namespace scope, so the lambda there can use it without a capture.
const WebUntisKonto konto{QStringLiteral("ole-vig"), 42, QStringLiteral("ole vig"),
                          QStringLiteral("2STA"), QStringLiteral("https://nessa.webuntis.com")};

// Builds the whole table anew on each call. The lambdas outlive the call and therefore capture
// `skymappe` by value. Rows are picked by index across separate calls, so their order and number
// must not depend on the argument.
QList<Innstilling> innstillingar(const QString &skymappe) {
    // One string is the setter's input, the getter's element and the stored element. The getter
    // gives a QStringList, while the file is expected to hold a QVariantList.
    const QString eining = QStringLiteral(R"({"namn":"Telefon","hash":"ab","para":"2026"})");
    return {
        {"konsollAdresse",
         [](const Innstillingar &i) { return QVariant(i.konsollAdresse()); },
         QStringLiteral("http://127.0.0.1:8765/"),
         [](Innstillingar &i) { return i.setKonsollAdresse(QStringLiteral("http://10.0.0.2:1/")); },
         QStringLiteral("http://10.0.0.2:1/"),
         {{"konsollAdresse", QStringLiteral("http://10.0.0.2:1/")}},
         &Innstillingar::konsollAdresseEndra},
        {"untisAdresse",
         [](const Innstillingar &i) { return QVariant(i.untisAdresse()); },
         QStringLiteral("https://mese.webuntis.com"),
         [](Innstillingar &i) { return i.setUntisAdresse(QStringLiteral("https://a.example")); },
         QStringLiteral("https://a.example"),
         {{"untisAdresse", QStringLiteral("https://a.example")}},
         &Innstillingar::untisAdresseEndra},
        {"untisSokAdresse",
         [](const Innstillingar &i) { return QVariant(i.untisSokAdresse()); },
         QStringLiteral("https://schoolsearch.webuntis.com/schoolquery2"),
         [](Innstillingar &i) { return i.setUntisSokAdresse(QStringLiteral("https://s.example")); },
         QStringLiteral("https://s.example"),
         {{"untisSokAdresse", QStringLiteral("https://s.example")}},
         &Innstillingar::untisSokAdresseEndra},
        {"skyMappe",
         [](const Innstillingar &i) { return QVariant(i.skyMappe()); },
         QString(),
         [skymappe](Innstillingar &i) { return bool(i.velSkyMappe(skymappe)); },
         QDir(skymappe).canonicalPath(),
         {{"skyMappe", QDir(skymappe).canonicalPath()}},
         &Innstillingar::skyMappeEndra,
         [](Innstillingar &i) { return i.fjernSkyMappe(); }},
        // The device's id comes with its first sync folder.
        {"skyEining",
         [](const Innstillingar &i) { return QVariant(!QUuid(i.skyEining()).isNull()); },
         false,
         [skymappe](Innstillingar &i) { return bool(i.velSkyMappe(skymappe)); },
         true,
         {{"skyMappe", QDir(skymappe).canonicalPath()}},
         &Innstillingar::skyEiningEndra},
        {"klokkePort",
         [](const Innstillingar &i) { return QVariant(int(i.klokkePort())); },
         47474,
         [](Innstillingar &i) { return i.setKlokkePort(50000); },
         50000,
         {{"klokkePort", 50000}},
         &Innstillingar::klokkePortEndra},
        {"klokkeLokaltNett",
         [](const Innstillingar &i) { return QVariant(i.klokkeLokaltNett()); },
         false,
         [](Innstillingar &i) { return i.setKlokkeLokaltNett(true); },
         true,
         {{"klokkeLokaltNett", true}},
         &Innstillingar::klokkeLokaltNettEndra},
        {"klokkeEiningar",
         [](const Innstillingar &i) { return QVariant(i.klokkeEiningar()); },
         QStringList(),
         [eining](Innstillingar &i) { return i.setKlokkeEiningar({eining}); },
         QStringList{eining},
         {{"klokkeEiningar", QVariantList{eining}}},
         &Innstillingar::klokkeEiningarEndra,
         [](Innstillingar &i) { return i.fjernKlokkeEiningar(); }},
        {"Vindauge",
         [](const Innstillingar &i) {
             // Geometry and flag are packed into one list so that a single comparison covers both.
             // With no stored window the result is an invalid QVariant, which is what
             // `utgangspunkt` holds.
             const auto v = i.vindauge();
             return v ? QVariant(QVariantList{v->geometri, v->maksimert}) : QVariant();
         },
         QVariant(),
         [](Innstillingar &i) { return i.setVindauge(QRect(10, 20, 900, 700), true); },
         QVariantList{QRect(10, 20, 900, 700), true},
         {{"Vindauge",
           QStringLiteral(R"({"breidde":900,"hogd":700,"maksimert":true,"x":10,"y":20})")}},
         &Innstillingar::vindaugeEndra},
        {"altIkonNavn",
         [](const Innstillingar &i) { return QVariant(i.altIkonNavn()); },
         QString(),
         [](Innstillingar &i) { return i.setAltIkonNavn(QStringLiteral("Retro")); },
         QStringLiteral("Retro"),
         {{"altIkonNavn", QStringLiteral("Retro")}},
         &Innstillingar::altIkonNavnEndra,
         [](Innstillingar &i) { return i.setAltIkonNavn(QString()); }},
        {"currentLanguageKey",
         [](const Innstillingar &i) { return QVariant(i.språk().value_or(QStringLiteral("-"))); },
         QStringLiteral("-"),
         [](Innstillingar &i) { return i.setSpråk(QStringLiteral("nb")); },
         QStringLiteral("nb"),
         {{"currentLanguageKey", QStringLiteral("nb")}},
         &Innstillingar::spraakEndra},
        {"AppleLanguages",
         [](const Innstillingar &i) {
             // An unset preference becomes an invalid QVariant, which differs from an empty list,
             // so a getter that returned an empty list at the start would fail the row.
             const auto språk = i.foretrekteSpråk();
             return språk ? QVariant(*språk) : QVariant();
         },
         QVariant(),
         [](Innstillingar &i) { return i.setForetrekteSpråk({QStringLiteral("en")}); },
         QStringList{QStringLiteral("en")},
         {{"AppleLanguages", QVariantList{QStringLiteral("en")}}},
         &Innstillingar::foretrekteSpraakEndra},
        {"AppleTextDirection",
         [](const Innstillingar &i) { return QVariant(i.høgreTilVenstre()); },
         false,
         [](Innstillingar &i) { return i.setHøgreTilVenstre(true); },
         true,
         {{"AppleTextDirection", true}, {"NSForceRightToLeftWritingDirection", true}},
         &Innstillingar::hogreTilVenstreEndra},
        {"SkalViseSkjulteFag",
         [](const Innstillingar &i) { return QVariant(i.skalViseSkjulteFag()); },
         false,
         [](Innstillingar &i) { return i.vekslaSkalViseSkjulteFag(); },
         true,
         {{"SkalViseSkjulteFag", true}},
         &Innstillingar::skalViseSkjulteFagEndra,
         [](Innstillingar &i) { return i.vekslaSkalViseSkjulteFag(); }},
        {"Untiskonto",
         [](const Innstillingar &i) {
             // The account is compared in its encoded form, so the test needs no QVariant
             // comparison of WebUntisKonto itself; no account gives an invalid QVariant.
             const auto k = i.untiskonto();
             return k ? QVariant(k->koda()) : QVariant();
         },
         QVariant(),
         [](Innstillingar &i) { return i.setUntiskonto(konto); },
         konto.koda(),
         {{"Untiskonto", konto.koda()}},
         &Innstillingar::untiskontoEndra,
         [](Innstillingar &i) { return i.fjernUntiskonto(); }},
        {"Harsettoppsett",
         [](const Innstillingar &i) { return QVariant(i.harSettOppsett()); },
         false,
         [](Innstillingar &i) { return i.setHarSettOppsett(true); },
         true,
         {{"Harsettoppsett", true}},
         &Innstillingar::harSettOppsettEndra},
    };
}

} // namespace

class TstInnstillingar : public QObject {
    Q_OBJECT
    TestMiljo m_miljø;

    // Rebuilds the table with the real sync folder and returns a copy of row `i`, since the list
    // is a temporary. The index must come from innstilling_data(), because at() does not accept
    // one out of range.
    Innstilling rad(int i) { return innstillingar(m_miljø.sti(QStringLiteral("sky"))).at(i); }

private slots:
    // Qt Test runs this before the other tests. The folder must exist by then, because
    // canonicalPath() gives an empty string for a missing path and the expected skyMappe values
    // would be wrong.
    void initTestCase() { QVERIFY(QDir().mkpath(m_miljø.sti(QStringLiteral("sky")))); }

    void innstilling_data() {
        // Only the index travels as test data; the std::function members and the signal pointer
        // stay in the table, and rad() looks them up again.
        QTest::addColumn<int>("i");
        // An empty path is enough here: only the names and the size are used, and none of the
        // lambdas run.
        const QList<Innstilling> alle = innstillingar(QString());
        for (int i = 0; i < alle.size(); ++i)
            QTest::newRow(alle.at(i).namn) << i;
    }

    // The default, the value written and read back in its stored form, and the setting's own
    // signal when another writer of the file has changed it.
    void innstilling() {
        QFETCH(int, i);
        const Innstilling r = rad(i);
        const QString fil = m_miljø.nyMappe() + QStringLiteral("/durmo.ini");
        // The store must be declared before the settings object that is built on it, so that it is
        // also destroyed after it.
        Lager lager(fil);
        Innstillingar innstillingar(lager);
        QCOMPARE(r.les(innstillingar), r.utgangspunkt);

        // A second store on the same file plays the other writer, so the first settings object has
        // to learn of the change by reading again.
        Lager annanLager(fil);
        Innstillingar annan(annanLager);
        QSignalSpy endra(&innstillingar, r.signal);
        QVERIFY(r.skriv(annan));
        QCOMPARE(r.les(annan), r.skriven);
        // Checks the raw stored values behind the getter, since a setter and getter could agree
        // with each other on a form other readers don't expect. AppleTextDirection has two keys to
        // check here.
        for (auto it = r.lagra.cbegin(); it != r.lagra.cend(); ++it)
            QCOMPARE(annanLager.verdi(it.key()), it.value());

        QVERIFY(lager.lesPaaNytt());
        // One change gives exactly one signal, even where the write stores several keys: the two
        // behind AppleTextDirection must still count as 1.
        QCOMPARE(endra.count(), 1);
        QCOMPARE(r.les(innstillingar), r.skriven);

        // An empty std::function tests false, so settings without a way to remove them end here.
        if (r.fjern) {
            QVERIFY(r.fjern(annan));
            // Removal must lead back to the default: SkalViseSkjulteFag goes false, true, false
            // through two toggles, and the signal count goes from 1 to 2.
            QCOMPARE(r.les(annan), r.utgangspunkt);
            QVERIFY(lager.lesPaaNytt());
            QCOMPARE(endra.count(), 2);
        }
    }

    void misslukkaSkriving_data() { innstilling_data(); }

    // A write the file cannot take says so and leaves the setting as it was. A folder standing
    // where the file must go makes writes fail, for root as well.
    void misslukkaSkriving() {
        QFETCH(int, i);
        const Innstilling r = rad(i);
        const QString fil = m_miljø.nyMappe() + QStringLiteral("/durmo.ini");
        Lager lager(fil);
        Innstillingar innstillingar(lager);
        // Writes an unrelated key first so that the file exists; without it the rename below would
        // have nothing to move.
        QVERIFY(lager.set(QStringLiteral("anna"), 1));
        QVERIFY(QFile::rename(fil, fil + QStringLiteral(".borte")));
        QVERIFY(QDir().mkdir(fil));
        // The spy starts after the successful write and the swap, so anything it counts comes from
        // the failed write.
        QSignalSpy endra(&innstillingar, r.signal);

        // This time the write goes through the same object that is read and watched, so a value
        // changed in memory before the file was written would show up below.
        QVERIFY(!r.skriv(innstillingar));
        QCOMPARE(r.les(innstillingar), r.utgangspunkt);
        QCOMPARE(endra.count(), 0);
    }

    // The device keeps its id in the sync folder through a new folder and through stopping.
    void skyEiningaVerer() {
        Lager lager(m_miljø.nyMappe() + QStringLiteral("/durmo.ini"));
        Innstillingar innstillingar(lager);
        QCOMPARE(innstillingar.velSkyMappe(m_miljø.sti(QStringLiteral("finst-ikkje"))).feil(),
                 Innstillingar::SkyMappeFeil::IkkjeMappe);
        // A refused folder must not hand out an id either; the first one comes with the first
        // folder accepted.
        QVERIFY(innstillingar.skyEining().isEmpty());
        QVERIFY(innstillingar.velSkyMappe(m_miljø.sti(QStringLiteral("sky"))));
        const QString eining = innstillingar.skyEining();
        QVERIFY(innstillingar.fjernSkyMappe());
        // A different folder from the first, chosen after stopping, so the single comparison below
        // covers both steps.
        QVERIFY(innstillingar.velSkyMappe(m_miljø.konfigMappe()));
        QCOMPARE(innstillingar.skyEining(), eining);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TstInnstillingar)
#include "tst_innstillingar.moc"
