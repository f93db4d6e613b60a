// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Dagoppsett.h"
#include "TestMiljo.h"
#include "Testfag.h"
#include "day/TimeplanController.h"
#include "model/Innstillingar.h"
#include "model/Lager.h"
#include "model/SkjulteFagMirror.h"
#include "model/Tidskjelde.h"
#include "model/Timeplanlager.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {

// Keeps the list's own order, so a comparison on the result checks both which lessons are there
// and how they are sorted, but no other field.
QStringList namn(const QList<FagCelleData> &liste) {
    QStringList ut;
    for (const FagCelleData &f : liste)
        ut.append(f.fagnavn);
    return ut;
}

} // namespace

// Drives one weekday's controller through real stores on disk. Tests write a day with skrivDag or
// the controller's own calls, then compare two orders: celler() gives the lessons as shown, sorted
// by start, while lagraNamn() gives them as stored. The two differ on purpose, and many tests
// check that showing, hiding or editing lessons never leaks the shown order into the store. Stored
// changes reach the controller without a call to lastInn, so several tests leave that call out.
class TstTimeplanController : public QObject {
    Q_OBJECT
    TestMiljo m_miljø;

    // Each test builds its own setup on its own folder, and the unique_ptr keeps the stores and
    // the controller alive until the test returns.
    std::unique_ptr<Dagoppsett> nyDag() { return std::make_unique<Dagoppsett>(m_miljø.nyMappe()); }

private slots:
    // 15 December 2026 is a Tuesday, which is why the tests store under "tys". The clock is shared
    // by the whole process, so a test that moves it sets it back to this moment before it ends.
    void initTestCase() { Tidskjelde::set(QDateTime(QDate(2026, 12, 15), QTime(9, 30))); }

    void ordningOgGruppering_data() {
        QTest::addColumn<QStringList>("startar"); // stored order, lessons named by position
        QTest::addColumn<QStringList>("vist");
        QTest::addColumn<TimeplanController::MultiCeller>("multi");
        QTest::addColumn<int>("radar");
        using M = TimeplanController::MultiCeller;
        // Lesson 0 starts at 10:00, 1 at 08:00 and 2 at 09:15, so they show as 1, 2, 0. With no
        // start in common, each is a group of one and has its own row.
        QTest::newRow("i tidsrekkjefølgje")
            << QStringList{"10:00", "08:00", "09:15"} << QStringList{"1", "2", "0"}
            << M{{1, true}, {1, true}, {1, true}} << 3;
        // Lessons with the same start show in the reverse of their stored order, so 1 comes before
        // 0. In each pair the number is the size of the group, and the flag is true just for the
        // group's last lesson. The two at 08:00 share a row, which makes two rows for three
        // lessons.
        QTest::newRow("like start snur")
            << QStringList{"08:00", "08:00", "09:00"} << QStringList{"1", "0", "2"}
            << M{{2, false}, {2, true}, {1, true}} << 2;
        QTest::newRow("tre like") << QStringList{"08:00", "08:00", "08:00"}
                                  << QStringList{"2", "1", "0"}
                                  << M{{3, false}, {3, false}, {3, true}} << 1;
        // Both texts mean a quarter past eight, so they tie and are reversed like other ties. They
        // still make two groups and two rows, so a tie in the sorting is not enough to share a
        // row.
        QTest::newRow("eitt siffer sorterer likt, men grupperast ikkje")
            << QStringList{"08:15", "8:15"} << QStringList{"1", "0"} << M{{1, true}, {1, true}}
            << 2;
        // Lesson 0 has a start that is no time, so it counts as the clock's 09:30 and lands
        // between 09:00 and 10:00. Counting as the same time does not group lessons either: four
        // lessons give four rows.
        QTest::newRow("ugyldig start er no (09:30)")
            << QStringList{"snart", "10:00", "", "09:00"} << QStringList{"3", "2", "0", "1"}
            << M{{1, true}, {1, true}, {1, true}, {1, true}} << 4;
    }
    void ordningOgGruppering() {
        QFETCH(QStringList, startar);
        QFETCH(QStringList, vist);
        QFETCH(TimeplanController::MultiCeller, multi);
        QFETCH(int, radar);
        auto d = nyDag();
        QList<FagCelleData> liste;
        // Each lesson is named by its stored position, so the expected names read directly as
        // indexes into the start column.
        for (int i = 0; i < startar.size(); ++i)
            liste.append(testfag(QString::number(i), {.start = startar[i]}));
        d->dag.setCeller(liste);
        QCOMPARE(namn(d->dag.celler()), vist);
        QCOMPARE(d->dag.multiCeller(), multi);
        QCOMPARE(d->dag.talRadar(), radar);
    }

    void kopiarAvSameFagetGaarIkkjeTapt() {
        auto d = nyDag();
        const FagCelleData a = testfag("Matte", {.start = "10:00"});
        // The copy differs from the first lesson only in start and room, so code that took them
        // for one lesson would drop one or mix up their fields. The room and the start checked
        // below tell them apart.
        FagCelleData kopi = a;
        kopi.timestart = QStringLiteral("08:00");
        kopi.romnummer = QStringLiteral("Kopi");
        d->dag.setCeller({a, kopi});
        QCOMPARE(d->dag.celler().size(), 2);
        QCOMPARE(d->dag.celler()[0].romnummer, QStringLiteral("Kopi"));
        QCOMPARE(d->dag.celler()[1].timestart, QStringLiteral("10:00"));

        // Two copies starting together never join each other's group.
        d->dag.setCeller({a, a});
        // An equal start is not enough to form a group: the same lesson twice gives two groups of
        // one, where two different lessons at 08:00 give one group of two.
        QCOMPARE(d->dag.multiCeller(), (TimeplanController::MultiCeller{{1, true}, {1, true}}));
        QCOMPARE(d->dag.talRadar(), 2);
    }

    void skjulteFagHaldastAttendeMenLagrast() {
        auto d = nyDag();
        const FagCelleData skjult = testfag("Skjult", {.id = "s"});
        // The hidden lesson is stored between the two others, so the test can see whether it
        // returns to the middle after a save.
        QVERIFY(Timeplanlager::skrivDag(
            d->gruppe, "tys",
            {testfag("Norsk", {.start = "10:00"}), skjult, testfag("Matte", {.start = "09:00"})}));
        QVERIFY(d->skjulte.leggTil(skjult));

        d->dag.lastInn();
        QCOMPARE(namn(d->dag.celler()), (QStringList{"Matte", "Norsk"}));
        QCOMPARE(namn(d->dag.haldneAttende()), QStringList{"Skjult"});

        // This is a copy, so the new room reaches the controller through setCeller and the file
        // through lagre. Index 0 is Matte, which starts at 09:00 and shows first although it is
        // stored last.
        QList<FagCelleData> endra = d->dag.celler();
        endra[0].romnummer = QStringLiteral("B12");
        d->dag.setCeller(endra);
        QVERIFY(d->dag.lagre());
        // Saving merges the lesson held back into the shown ones at its stored place. Writing just
        // the shown list would delete Skjult, and writing it in shown order would put Matte first.
        QCOMPARE(d->lagraNamn(), (QStringList{"Norsk", "Skjult", "Matte"}));
        QCOMPARE(d->lagra().last().romnummer, QStringLiteral("B12"));

        QVERIFY(d->innstillingar.vekslaSkalViseSkjulteFag());
        d->dag.lastInn();
        // With hidden lessons shown, nothing is held back. Skjult comes first because the start
        // testfag gives by default is earlier than 09:00.
        QCOMPARE(namn(d->dag.celler()), (QStringList{"Skjult", "Matte", "Norsk"}));
        QVERIFY(d->dag.haldneAttende().isEmpty());
    }

    void fagUtanIdVertAldriSkjulte() {
        auto d = nyDag();
        FagCelleData utanId = testfag("Utan", {.id = "x"});
        QVERIFY(d->skjulte.leggTil(utanId));
        // The lesson was hidden while it had an id. Taking the id away leaves the name and all
        // else alike, so this shows that a lesson is not hidden by its name.
        utanId.id.reset();
        d->dag.setCeller({utanId});
        QCOMPARE(d->dag.celler().size(), 1);
    }

    void tomDagOgFjernaNokkel() {
        auto d = nyDag();
        QSignalSpy lastaOm(&d->dag, &TimeplanController::listeLastaOm);
        QVERIFY(Timeplanlager::skrivDag(d->gruppe, "tys", {testfag("A"), testfag("B")}));
        d->dag.lastInn();
        QCOMPARE(d->dag.celler().size(), 2);
        // wait() succeeds only if the signal comes while the event loop runs, so for a day with
        // lessons the signal is still to come when lastInn returns. The empty day below has its
        // signal counted at once, with no wait.
        QVERIFY(lastaOm.wait());

        QVERIFY(d->gruppe.fjern(Timeplanlager::fagcelleNøkkel("tys")));
        // Drops what the removal itself may have emitted, so the count of one below belongs to the
        // lastInn call alone.
        lastaOm.clear();
        d->dag.lastInn();
        QVERIFY(d->dag.celler().isEmpty());
        QVERIFY(d->dag.multiCeller().isEmpty());
        QCOMPARE(d->dag.talRadar(), 0);
        QCOMPARE(lastaOm.count(), 1);
    }

    // Each refresh of a day with stored lessons reports the lessons shown, all hidden ones
    // too; an empty day reports nothing.
    void oppfriskaMeldarDagMedFag() {
        auto d = nyDag();
        QSignalSpy oppfriska(&d->dag, &TimeplanController::oppfriska);
        d->dag.lastInn();
        QCOMPARE(oppfriska.count(), 0);

        const FagCelleData skjult = testfag("Skjult", {.id = "s"});
        const FagCelleData norsk = testfag("Norsk", {.start = "10:00", .id = "n"});
        QVERIFY(Timeplanlager::skrivDag(d->gruppe, "tys", {norsk, skjult}));
        // No lastInn is called here: writing the day makes the controller refresh and report by
        // itself.
        QCOMPARE(oppfriska.count(), 1);
        QCOMPARE(oppfriska.last().at(0).toString(), QStringLiteral("tys"));
        QCOMPARE(namn(oppfriska.last().at(1).value<QList<FagCelleData>>()),
                 (QStringList{"Skjult", "Norsk"}));

        QVERIFY(d->skjulte.leggTil(skjult));
        // Hiding Skjult gave the second report and this removal gives the third. The last report
        // has an empty list, yet it is still sent, because the day still has the hidden lesson in
        // the store.
        QVERIFY(d->dag.fjernFag(norsk));
        QCOMPARE(oppfriska.count(), 3);
        QCOMPARE(oppfriska.last().at(1).value<QList<FagCelleData>>(), QList<FagCelleData>());
    }

    void leggTilFagLagrarHeileLista() {
        auto d = nyDag();
        d->dag.lastInn();
        d->dag.leggTilFag(testfag("Norsk", {.start = "10:00"}));
        d->dag.leggTilFag(testfag("Matte", {.start = "08:15"}));
        QCOMPARE(namn(d->dag.celler()), (QStringList{"Matte", "Norsk"}));
        // A new lesson goes to the end of the store whatever its start, so Matte at 08:15 is
        // stored after Norsk but shown before it.
        QCOMPARE(d->lagraNamn(), (QStringList{"Norsk", "Matte"}));
        QCOMPARE(Lager(d->gruppe.filsti()).nøklar(), QStringList{"tys-Fagceller"});
    }

    // A full day takes no more lessons, and says so; the day stays as stored.
    void fullDagTekIkkjeFleire() {
        auto d = nyDag();
        QList<FagCelleData> full;
        for (qsizetype i = 0; i < Timeplanlager::flestPerDag; ++i)
            full.append(testfag(QStringLiteral("Fag %1").arg(i)));
        QVERIFY(Timeplanlager::skrivDag(d->gruppe, "tys", full));
        d->dag.lastInn();
        // Created after the day is filled and loaded, so it counts the refusal alone.
        QSignalSpy feil(&d->dag, &TimeplanController::visFeil);
        QVERIFY(!d->dag.leggTilFag(testfag("Ein til")));
        QCOMPARE(feil.count(), 1);
        // The second argument is the message text. It is compared with a literal and not with
        // flestPerDag, so another number in the message needs a change here too.
        QVERIFY2(feil.first().at(1).toString().contains("200"),
                 qPrintable(feil.first().at(1).toString()));
        QCOMPARE(d->lagra().size(), Timeplanlager::flestPerDag);
        QVERIFY(!d->lagraNamn().contains("Ein til"));
    }

    // The store keeps its order through any number of loads, refreshes and stores, so lessons
    // that start together always show the same way.
    void likeStartarByttarIkkjePlass() {
        auto d = nyDag();
        QVERIFY(Timeplanlager::skrivDag(d->gruppe, "tys",
                                        {testfag("Tysk"), testfag("Spansk"), testfag("Engelsk")}));
        QCOMPARE(namn(d->dag.celler()), (QStringList{"Engelsk", "Spansk", "Tysk"}));

        d->dag.leggTilFag(testfag("Matte", {.start = "10:00"}));
        const QStringList lagra{"Tysk", "Spansk", "Engelsk", "Matte"};
        QCOMPARE(d->lagraNamn(), lagra);
        // The check is made in each round, not just at the end: a save that wrote the shown order
        // would reverse the three lessons in round one and turn them back in round two.
        for (int i = 0; i < 2; ++i) {
            d->dag.lastInn();
            d->dag.oppfrisk();
            // Hands the shown, reversed order straight back, as an editor that changed nothing
            // would. The controller has to find the stored order again from this list.
            d->dag.setCeller(d->dag.celler());
            QVERIFY(d->dag.lagre());
            QCOMPARE(d->lagraNamn(), lagra);
            QCOMPARE(namn(d->dag.celler()), (QStringList{"Engelsk", "Spansk", "Tysk", "Matte"}));
        }

        // Copies of one lesson starting together keep their order too.
        const FagCelleData a = testfag("Kjemi", {.rom = "A"});
        FagCelleData b = a;
        b.romnummer = QStringLiteral("B");
        QVERIFY(Timeplanlager::skrivDag(d->gruppe, "tys", {a, b}));
        d->dag.setCeller(d->dag.celler());
        QVERIFY(d->dag.lagre());
        QCOMPARE(d->lagra().first().romnummer, QStringLiteral("A"));
    }

    // An editor takes a lesson out and puts the changed copy back: it keeps its place in the
    // store, renamed too. A deleted lesson leaves and a new one goes to the end.
    void endringarHeldPlassenILageret() {
        auto d = nyDag();
        QVERIFY(Timeplanlager::skrivDag(
            d->gruppe, "tys",
            {testfag("Tysk"), testfag("Spansk"), testfag("Norsk", {.start = "09:00"})}));
        QList<FagCelleData> liste = d->dag.celler();
        QCOMPARE(namn(liste), (QStringList{"Spansk", "Tysk", "Norsk"}));

        // Index 1 is Tysk, shown second but stored first. The controller must remember that first
        // place through a setCeller without the lesson and another with it back, since nothing is
        // saved in between.
        FagCelleData endra = liste.takeAt(1);
        d->dag.setCeller(liste);
        // Both name and start change, so neither can be what ties the changed copy to its old
        // place in the store.
        endra.fagnavn = QStringLiteral("Fransk");
        endra.timestart = QStringLiteral("07:45");
        liste.insert(1, endra);
        d->dag.setCeller(liste);
        QVERIFY(d->dag.lagre());
        QCOMPARE(d->lagraNamn(), (QStringList{"Fransk", "Spansk", "Norsk"}));
        QCOMPARE(namn(d->dag.celler()), (QStringList{"Fransk", "Spansk", "Norsk"}));

        liste = d->dag.celler();
        liste.removeAt(1);
        // Kjemi is put first in the list and starts earliest, but as a new lesson it is still
        // stored last. Spansk, removed from index 1, leaves no gap.
        liste.prepend(testfag("Kjemi", {.start = "07:00"}));
        d->dag.setCeller(liste);
        QVERIFY(d->dag.lagre());
        QCOMPARE(d->lagraNamn(), (QStringList{"Fransk", "Norsk", "Kjemi"}));
    }

    void addKnappenOpnarSkjemaUtanWebUntis() {
        auto d = nyDag();
        QSignalSpy opne(&d->dag, &TimeplanController::opneNyttFag);
        QSignalSpy skjult(&d->dag, &TimeplanController::addKnappSkjultEndra);
        d->dag.trykktePaAdd();
        QCOMPARE(opne.count(), 1);
        QVERIFY(!d->dag.addKnappSkjult());

        // The button follows the link both ways, as soon as it is stored or removed.
        QVERIFY(d->innstillingar.setUntiskonto(WebUntisKonto{"s", 1, "skule", "1A"}));
        QVERIFY(d->dag.addKnappSkjult());
        d->dag.trykktePaAdd();
        // The count is still one: while the button is hidden, a press opens no form.
        QCOMPARE(opne.count(), 1);
        QVERIFY(d->innstillingar.fjernUntiskonto());
        QVERIFY(!d->dag.addKnappSkjult());
        QCOMPARE(skjult.count(), 2);
        d->dag.trykktePaAdd();
        QCOMPARE(opne.count(), 2);
    }

    void lenkjaDagStartarMedSkjultKnapp() {
        const QString mappe = m_miljø.nyMappe();
        Lager standard(mappe + "/standard.ini");
        // The link is stored before the controller exists, so no change signal can tell it. The
        // hidden button must come from what the controller reads as it is built.
        QVERIFY(Innstillingar(standard).setUntiskonto(WebUntisKonto{"s", 1, "skule", "1A"}));
        Dagoppsett d(mappe);
        QVERIFY(d.dag.addKnappSkjult());
    }

    // The page reloads on every change of what it shows, whoever wrote it, and on nothing else.
    void sidaFylgjerLageret() {
        auto d = nyDag();
        const FagCelleData matte = testfag("Matte", {.start = "08:15", .id = "m"});
        QVERIFY(Timeplanlager::skrivDag(d->gruppe, "tys",
                                        {testfag("Norsk", {.start = "10:00"}), matte}));
        QCOMPARE(namn(d->dag.celler()), (QStringList{"Matte", "Norsk"}));

        // tittelEndra stands in for a reload here. Neither another day's lessons nor an unrelated
        // setting in the same store may set it off.
        QSignalSpy lasta(&d->dag, &TimeplanController::tittelEndra);
        QVERIFY(Timeplanlager::skrivDag(d->gruppe, "man", {testfag("Tysk")}));
        QVERIFY(d->gruppe.set(Timeplanlager::skalSyneTuut, true));
        QCOMPARE(lasta.count(), 0);

        QVERIFY(d->skjulte.leggTil(matte));
        QCOMPARE(namn(d->dag.celler()), QStringList{"Norsk"});
        QVERIFY(d->innstillingar.vekslaSkalViseSkjulteFag());
        QCOMPARE(namn(d->dag.celler()), (QStringList{"Matte", "Norsk"}));
        QVERIFY(d->innstillingar.vekslaSkalViseSkjulteFag());
        QCOMPARE(namn(d->dag.celler()), QStringList{"Norsk"});

        // Replacing the whole store (a file import) is seen too, the hidden list included.
        QVERIFY(d->gruppe.skrivFleire(
            {{Timeplanlager::fagcelleNøkkel("tys"), Timeplanlager::kodaDag({matte})}}, true));
        // Matte was hidden just before, but the hidden list was in the store that got replaced, so
        // the lesson shows again, and Norsk is gone.
        QCOMPARE(namn(d->dag.celler()), QStringList{"Matte"});
        QCOMPARE(d->skjulte.hentSkjulte(), QStringList());
        // Hidden lessons stored with the rest come back after a reload.
        QVERIFY(d->skjulte.leggTil(matte));
        // Matte is hidden again, so the page shows no trace of it while Engelsk is added. The save
        // must still write it, in its first place.
        d->dag.leggTilFag(testfag("Engelsk", {.start = "12:00"}));
        QCOMPARE(d->lagraNamn(), (QStringList{"Matte", "Engelsk"}));
    }

    void tomDagVisarDagensNokkel() {
        // A Saturday. With no day key set, vilVise picks one from the clock, and at the weekend
        // that is Friday.
        Tidskjelde::set(QDateTime(QDate(2026, 12, 19), QTime(10, 0)));
        auto d = nyDag();
        d->dag.setDag(QString());
        d->dag.vilVise();
        QCOMPARE(d->dag.dag(), QStringLiteral("fre"));
        Tidskjelde::set(QDateTime(QDate(2026, 12, 15), QTime(9, 30)));
    }

    // Only today's page marks, and only on a school day.
    void merketFylgjerKlokka() {
        auto d = nyDag();
        FagCelleData norsk = testfag("Norsk", {.start = "09:00"});
        norsk.timeslutt = "09:45";
        d->dag.setCeller({norsk});
        // The marker may learn that this is today's page a little after the lessons are set, so
        // this check waits for it.
        QTRY_VERIFY(d->dag.merke()->erIdag());
        // The number is an index into celler(). At 09:30 the lesson from 09:00 to 09:45 is going
        // on, so it is marked as now.
        QCOMPARE(d->dag.merke()->markerte(), QList<int>{0});
        QVERIFY(d->dag.merke()->markerteErNo());
        QSignalSpy endra(d->dag.merke(), &Nomerke::endra);
        Tidskjelde::set(QDateTime(QDate(2026, 12, 15), QTime(9, 50)));
        d->dag.merke()->oppdater();
        // At 09:50 the lesson is over and no later one follows, so nothing is marked, and the
        // change is signalled once.
        QCOMPARE(d->dag.merke()->markerte(), QList<int>());
        QCOMPARE(endra.count(), 1);
        Tidskjelde::set(QDateTime(QDate(2026, 12, 16), QTime(9, 30)));
        d->dag.merke()->oppdater();
        QVERIFY(!d->dag.merke()->erIdag());
        Tidskjelde::set(QDateTime(QDate(2026, 12, 15), QTime(9, 30)));
    }

    // A change the store cannot take (a folder where its file must go) is said, and the page
    // still shows what the store holds.
    void mislukkaLagringVertSagt_data() {
        // The number picks the call in the chain of conditions below; 3 is what is left when 0, 1
        // and 2 do not match.
        QTest::addColumn<int>("handling");
        QTest::newRow("legg til") << 0;
        QTest::newRow("endre") << 1;
        QTest::newRow("fjern") << 2;
        QTest::newRow("skjul") << 3;
    }
    void mislukkaLagringVertSagt() {
        QFETCH(int, handling);
        auto d = nyDag();
        const FagCelleData norsk = testfag("Norsk", {.start = "10:00", .id = "n"});
        QVERIFY(Timeplanlager::skrivDag(d->gruppe, "tys",
                                        {norsk, testfag("Matte", {.start = "08:15", .id = "m"})}));
        const QString fil = d->gruppe.filsti();
        // The real file is kept under another name, so the end of the test can put it back and
        // check that the failed call left its content alone.
        QVERIFY(QFile::rename(fil, fil + ".borte"));
        QVERIFY(QDir().mkdir(fil));
        QSignalSpy feil(&d->dag, &TimeplanController::visFeil);

        FagCelleData endra = norsk;
        endra.fagnavn = "Tysk";
        const bool lagra = handling == 0   ? d->dag.leggTilFag(testfag("Kjemi", {.start = "12:00"}))
                           : handling == 1 ? d->dag.endreFag(norsk, endra)
                           : handling == 2 ? d->dag.fjernFag(norsk)
                                           : d->dag.vekslaSkjult(norsk);
        QVERIFY(!lagra);
        QCOMPARE(feil.count(), 1);
        QCOMPARE(feil.first().first().toString(), QStringLiteral("Whoops,"));
        QCOMPARE(namn(d->dag.celler()), (QStringList{"Matte", "Norsk"}));
        // A removal that was not stored must not offer an undo, or the undo could put in a lesson
        // that never left.
        QVERIFY(d->dag.fjernaFag().isEmpty());
        // rmdir removes only an empty folder, so this also shows that the failed save left nothing
        // inside.
        QVERIFY(QDir().rmdir(fil));
        QVERIFY(QFile::rename(fil + ".borte", fil));
        QCOMPARE(d->lagraNamn(), (QStringList{"Norsk", "Matte"}));
        QCOMPARE(d->skjulte.hentSkjulte(), QStringList());
    }

    // A page that has not yet heard of another program's change to its day (its file watcher
    // has not run) changes the day as stored, never the day it last read.
    void endringGaarPaaDagenSomLagra() {
        auto d = nyDag();
        const FagCelleData norsk = testfag("Norsk", {.start = "10:00", .id = "n"});
        QVERIFY(Timeplanlager::skrivDag(d->gruppe, "tys", {norsk}));
        {
            // Another program writes the file. Store objects of one process share what they
            // read, so its write is made on another file and copied over.
            Lager annan(m_miljø.nyMappe() + "/annan.ini");
            QVERIFY(Timeplanlager::skrivDag(
                annan, "tys", {norsk, testfag("Kjemi", {.start = "12:00", .id = "k"})}));
            // QFile::copy does not overwrite, so the old file has to go first. No event loop runs
            // from here to endreFag, so the file watcher cannot tell the page about Kjemi.
            QFile::remove(d->gruppe.filsti());
            QVERIFY(QFile::copy(annan.filsti(), d->gruppe.filsti()));
        }
        FagCelleData endra = norsk;
        endra.romnummer = "B12";
        QVERIFY(d->dag.endreFag(norsk, endra));
        // Writing back the day as last read, which held only Norsk, would have lost Kjemi.
        QCOMPARE(d->lagraNamn(), (QStringList{"Norsk", "Kjemi"}));
        QCOMPARE(d->lagra().first().romnummer, QStringLiteral("B12"));
        QVERIFY(d->dag.leggTilFag(testfag("Engelsk", {.start = "13:00"})));
        QCOMPARE(d->lagraNamn(), (QStringList{"Norsk", "Kjemi", "Engelsk"}));
    }

    // A deleted lesson can be put back in its place for a few seconds, then no longer.
    void fjerningKanAngrast() {
        auto d = nyDag();
        const FagCelleData norsk = testfag("Norsk", {.start = "10:00", .id = "n"});
        QVERIFY(Timeplanlager::skrivDag(d->gruppe, "tys",
                                        {testfag("Matte", {.start = "08:15", .id = "m"}), norsk,
                                         testfag("Kjemi", {.start = "12:00", .id = "k"})}));
        QSignalSpy fjerna(&d->dag, &TimeplanController::fjernaFagEndra);
        QVERIFY(d->dag.fjernFag(norsk));
        QCOMPARE(d->dag.fjernaFag(), QStringLiteral("Norsk"));
        QCOMPARE(d->lagraNamn(), (QStringList{"Matte", "Kjemi"}));
        QVERIFY(d->dag.angreFjerning());
        QCOMPARE(d->lagraNamn(), (QStringList{"Matte", "Norsk", "Kjemi"}));
        // Comparing the JSON checks the whole lesson, its id included, and not just the name.
        QCOMPARE(d->lagra().at(1).tilJson(), norsk.tilJson());
        QVERIFY(d->dag.fjernaFag().isEmpty());
        QVERIFY(!d->dag.angreFjerning());

        QVERIFY(d->dag.fjernFag(norsk));
        // One signal each for the first removal, the undo and the second removal. The refused undo
        // in between gives none.
        QCOMPARE(fjerna.count(), 3);
        // Waits out the real undo time, with two seconds to spare for a slow machine. After that
        // the undo is refused and the store keeps the removal.
        QTRY_VERIFY_WITH_TIMEOUT(d->dag.fjernaFag().isEmpty(), TimeplanController::angreMs + 2000);
        QVERIFY(!d->dag.angreFjerning());
        QCOMPARE(d->lagraNamn(), (QStringList{"Matte", "Kjemi"}));
    }

    void gruppelagerSomIkkjeKanOpnast() {
        const QString mappe = m_miljø.nyMappe();
        // A folder stands where the group store's file belongs, so the store cannot be opened.
        // Loading then keeps the lessons already set instead of clearing the page, and saving
        // reports failure.
        QDir().mkpath(mappe + "/gruppe.ini");
        Dagoppsett d(mappe);
        d.dag.setCeller({testfag("A")});
        d.dag.lastInn();
        QCOMPARE(namn(d.dag.celler()), QStringList{"A"});
        QVERIFY(!d.dag.lagre());
    }
};

// No test here needs a window, but the waits, the file watcher and the undo time need the event
// loop this main sets up.
QTEST_GUILESS_MAIN(TstTimeplanController)
#include "tst_timeplancontroller.moc"
