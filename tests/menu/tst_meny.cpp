// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMiljo.h"
#include "Testfag.h"
#include "UntisTestTenar.h"
#include "Vekesvar.h"
#include "brakvel/ModalActionsheetKontroller.h"
#include "day/TimeplanController.h"
#include "menu/KlokkeKontroller.h"
#include "menu/MenyController.h"
#include "menu/Timeplanfil.h"
#include "model/Innstillingar.h"
#include "model/Lager.h"
#include "model/Tidskjelde.h"
#include "model/Timeplanlager.h"
#include "shell/Tenester.h"
#include "sync/LanguageManager.h"
#include "sync/Omsetjing.h"
#include "views/LoadingKontroller.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <memory>

namespace {

// Drives the menu controller without a window: the tests press entries or call its actions, then
// read the stored settings and week, the entry texts and the signals that would open dialogs. init
// builds a new environment, services and language manager for every test row, and meny() puts a
// controller on top of them, so two menus in one test share the same stores. Tests of refused or
// failed actions also check that what was stored before is still there. Class changes run against
// a local test server, and ventetid is the longest wait for it, in milliseconds.
constexpr int ventetid = 20000;

// Reads the titles in the order the menu lists its cells, so a comparison covers both which
// entries there are and their order.
QStringList titlar(const MenyController &meny) {
    QStringList ut;
    for (const MenyCelleData *celle : meny.celler())
        ut.append(celle->tittel());
    return ut;
}

// The entry whose button runs `handling`.
MenyCelleData *rad(const MenyController &meny, const QString &handling) {
    // Looks up by handler name, so the test does not depend on the entry's position or on its
    // translated button text. Gives null when no entry has that handler.
    for (MenyCelleData *celle : meny.celler()) {
        if (celle->knappHandling() == handling)
            return celle;
    }
    return nullptr;
}

} // namespace

// The menu's entries and actions, on the services of a process over a fresh XDG folder.
class TstMeny : public QObject {
    Q_OBJECT
    std::unique_ptr<TestMiljo> m_miljø;
    std::unique_ptr<Tenester> m_tenester;
    // Declared after the services whose settings it is built on, so that default destruction also
    // takes it down before them.
    std::unique_ptr<LanguageManager> m_språk;

    // Makes a new controller on every call, over the same services. A test can therefore ask a
    // second menu what the first one left in the store.
    std::unique_ptr<MenyController> meny() {
        return std::make_unique<MenyController>(m_tenester->gruppe(), m_tenester->innstillingar(),
                                                m_tenester->untis(), m_tenester->oppdatering(),
                                                *m_språk, m_tenester->klokke());
    }
    // Links the stored account to a class before the menu is used. The defaults, class 31 named
    // 2STA, are what the class tests expect to find unchanged after a failed change. A failing
    // QVERIFY here returns from this helper only, and the calling test runs on, marked as failed.
    void kople(qint64 klasse = 31) {
        QVERIFY(m_tenester->innstillingar().setUntiskonto(
            WebUntisKonto{"\"c2t1bGU=\"", klasse, "skule", "2STA"}));
    }
    // Gives the path of the written file, or an empty string when it cannot be opened. The QFile
    // closes as the function returns, so the bytes are on file before the caller imports them.
    QString skriv(const QString &namn, const QByteArray &innhald) {
        const QString sti = m_miljø->sti(namn);
        QFile fil(sti);
        if (!fil.open(QIODevice::WriteOnly))
            return {};
        fil.write(innhald);
        return sti;
    }

private slots:
    // Runs before every test and every data row. The environment comes first, then the port
    // setting is written to the store, and only then are the services built, so that they find the
    // setting there from the start.
    void init() {
        m_miljø = std::make_unique<TestMiljo>();
        // The watch channel takes a free port when a test activates it.
        QVERIFY(Lager(Lager::standardSti()).set(Innstillingar::klokkePortNøkkel, 0));
        m_tenester = std::make_unique<Tenester>();
        m_språk = std::make_unique<LanguageManager>(m_tenester->innstillingar());
    }
    // Takes things down in the opposite order of init: the language manager uses settings owned by
    // the services, and the services use files in the environment's folder.
    void cleanup() {
        m_språk.reset();
        m_tenester.reset();
        m_miljø.reset();
    }

    // A link to WebUntis changes which entries there are: "Kople til WebUntis", import and reset
    // go, while changing class and removing the link come in. That takes the list from ten entries
    // to nine.
    void radene_data() {
        QTest::addColumn<bool>("kopla");
        QTest::addColumn<QStringList>("titlar");
        QTest::newRow("utan kopling") << false
                                      << QStringList{"Språk",
                                                     "Appikon",
                                                     "Vis skjulte fag",
                                                     "Kople til WebUntis",
                                                     "Importer Timeplan",
                                                     "Eksporter Timeplan",
                                                     "Reset Timeplan",
                                                     "Klokke",
                                                     "Synkronisering",
                                                     "Påminningar"};
        QTest::newRow("kopla") << true
                               << QStringList{"Språk",
                                              "Appikon",
                                              "Vis skjulte fag",
                                              "Endre klasse",
                                              "Fjern kopling til WebUntis",
                                              "Eksporter Timeplan",
                                              "Klokke",
                                              "Synkronisering",
                                              "Påminningar"};
    }
    void radene() {
        QFETCH(bool, kopla);
        QFETCH(QStringList, titlar);
        // The account is stored before the menu is made, so the list is the one a menu opens with
        // and not one updated afterwards.
        if (kopla)
            kople();
        const auto m = meny();
        // The leading :: is needed, since the fetched column of the same name hides the helper
        // function in this scope.
        QCOMPARE(::titlar(*m), titlar);
        // The class entry can be asked for even when the list leaves it out; without an account
        // its subtitle simply ends after the colon.
        QCOMPARE(m->webUntisEndreKlasseMeny()->undertittel(),
                 kopla ? QStringLiteral("Noverande klasse: 2STA")
                       : QStringLiteral("Noverande klasse: "));
        // The index is taken from the expected list. That is valid because the comparison above
        // has shown both lists to be equal.
        QCOMPARE(m->celler().at(titlar.indexOf("Eksporter Timeplan"))->knappTittel(),
                 QStringLiteral("Eksporter"));
        QCOMPARE(m->klokkeMeny()->undertittel(),
                 QStringLiteral("Vis timeplanen på telefonen eller klokka di."));
        QCOMPARE(m->synkroniseringMeny()->undertittel(),
                 QStringLiteral("Ingen synkroniseringsmappe er vald."));
        QCOMPARE(m->synkroniseringMeny()->knappTittel(), QStringLiteral("Vel mappe"));
    }

    // "Vis" shows hidden lessons: the store, the subtitle and the button follow at once.
    void visSkjulteFag() {
        const auto m = meny();
        MenyCelleData *rad = m->visSkjulteFagMeny();
        QCOMPARE(rad->undertittel(), QStringLiteral("Viser skjulte fag: Nei"));
        QCOMPARE(rad->knappTittel(), QStringLiteral("Vis"));
        QSignalSpy endra(rad, &MenyCelleData::endra);
        rad->trykk();
        // One press changes both the subtitle and the button text, yet the row reports a single
        // change.
        QCOMPARE(endra.count(), 1);
        QVERIFY(m_tenester->innstillingar().skalViseSkjulteFag());
        QCOMPARE(rad->undertittel(), QStringLiteral("Viser skjulte fag: Ja"));
        QCOMPARE(rad->knappTittel(), QStringLiteral("Skjul"));
    }

    // With no icon chosen the entry names the first; a choice refreshes the row.
    void appikon() {
        const auto m = meny();
        MenyCelleData *rad = m->nyttIkonMeny();
        QCOMPARE(rad->undertittel(), QStringLiteral("Vald appikon: Standard"));
        QSignalSpy endra(rad, &MenyCelleData::endra);
        // The choice is made on the icon controller and not on the menu, so the signal and the new
        // subtitle show that the menu listens to it. Icon 8 is the one named Retro.
        QVERIFY(m->appikon()->valdeIkon(8));
        QCOMPARE(endra.count(), 1);
        QCOMPARE(rad->undertittel(), QStringLiteral("Vald appikon: Retro"));
    }

    void spraakvalLagrarOgLukkar() {
        const auto m = meny();
        QSignalSpy val(m.get(), &MenyController::visSpraakval);
        QSignalSpy lukk(m.get(), &MenyController::lukk);
        // The language entry is the first cell. Pressing it only asks for the chooser, with the
        // three languages as the signal's first argument; nothing is saved before spraakValt gets
        // an index.
        m->celler().at(0)->trykk();
        QCOMPARE(val.count(), 1);
        QCOMPARE(val.at(0).at(0).toStringList().size(), 3);
        m->spraakValt(0);
        QCOMPARE(m_tenester->standard().tekst("currentLanguageKey"), std::optional<QString>("en"));
        QCOMPARE(lukk.count(), 1);
        // Index 0 switched the running process to English. Index 2 is Nynorsk, and it is put back
        // because other tests compare Nynorsk texts.
        m_språk->saveLanguageByIndex(2);
    }

    // The language chooser marks the language the texts are in: the saved one, or where none
    // of the three is saved, the one the system's languages or the Nynorsk fallback gave.
    void spraakvalMerkjerSpraaketIBruk_data() {
        // The rows hold no expected index. The test compares the marked language with the texts
        // actually in use, so a row such as "de-DE, fr", where neither code is one of the three
        // languages, needs no answer of its own.
        QTest::addColumn<QString>("lagra");
        QTest::addColumn<QStringList>("system");
        QTest::newRow("lagra nb") << "nb" << QStringList();
        QTest::newRow("lagra en") << "en" << QStringList();
        QTest::newRow("regional systemkode") << QString() << QStringList{"nn-NO"};
        QTest::newRow("ukjent systemkode") << QString() << QStringList{"de-DE", "fr"};
        QTest::newRow("ingenting lagra") << QString() << QStringList();
    }
    void spraakvalMerkjerSpraaketIBruk() {
        QFETCH(QString, lagra);
        QFETCH(QStringList, system);
        if (!lagra.isEmpty())
            QVERIFY(m_tenester->standard().set(Innstillingar::språkNøkkel, lagra));
        if (!system.isEmpty())
            QVERIFY(m_tenester->standard().set(Innstillingar::foretrekteSpråkNøkkel, system));
        // The values above go straight to the store, so the language manager must be told to read
        // them. With nothing stored, setLanguage is given no language and the fallback is tested
        // directly.
        if (lagra.isEmpty() && system.isEmpty())
            m_språk->setLanguage(std::nullopt);
        else
            m_språk->setupCurrentLanguage();
        const auto m = meny();
        QSignalSpy val(m.get(), &MenyController::visSpraakval);
        m->velNyttSprak();
        QCOMPARE(val.count(), 1);
        // The signal's second argument is the index to mark. It is checked against the range
        // first, since it is used below to look up in two lists.
        const int merkt = val.at(0).at(1).toInt();
        QVERIFY(merkt >= 0 && merkt < 3);
        const QStringList importfeil{"This file can't be imported.",
                                     "Denne filen kan ikke importeres.",
                                     "Denne fila kan ikkje importerast."};
        // Ties the mark to the installed translation. With "nb" saved the mark must be 1, because
        // the same source text then reads "Denne filen kan ikke importeres.", which is entry 1 in
        // the list.
        QCOMPARE(QCoreApplication::translate("Timeplanfil", "Denne fila kan ikkje importerast."),
                 importfeil.at(merkt));
        QCOMPARE(m->celler().at(0)->undertittel(),
                 QCoreApplication::translate("MenyController", "Vald språk") + ": " +
                     m_språk->languageStrings().at(merkt));
        // The translation in use outlives this row's objects, so Nynorsk is put back for the tests
        // that follow.
        m_språk->saveLanguageByIndex(2);
    }

    // A finished export says which file it went to for a while, and the next dialogs start in
    // its folder, in this menu and the next; a folder that has gone gives the documents folder.
    void eksportSeiFraOgHuggarMappa() {
        const auto m = meny();
        QSignalSpy melding(m.get(), &MenyController::eksportMeldingEndra);
        // The folder is made beforehand, as export does not create missing folders; the failing
        // export further down relies on just that.
        QVERIFY(QDir().mkpath(m_miljø->sti("skule/veke")));
        const QString ut = m_miljø->sti("skule/veke/mi veke.json");
        m->eksporterTil(QUrl::fromLocalFile(ut));
        QVERIFY(QFile::exists(ut));
        // The note names the file alone, "mi veke.json", and not the path to it.
        QCOMPARE(m->eksportMelding(),
                 QCoreApplication::translate("MenyController", "Timeplanen er lagra i «%1».")
                     .arg("mi veke.json"));
        QCOMPARE(melding.count(), 1);
        QCOMPARE(m->dialogmappe(), QUrl::fromLocalFile(m_miljø->sti("skule/veke")));
        // A second menu proposes timeplan.json in the remembered folder: the folder carries over
        // from the last export, but the file name does not.
        QCOMPARE(meny()->eksportforslag(),
                 QUrl::fromLocalFile(m_miljø->sti("skule/veke/timeplan.json")));
        QCOMPARE(Lager(Lager::standardSti()).tekst(Innstillingar::eksportMappeNøkkel),
                 std::optional(m_miljø->sti("skule/veke")));
        m->eksporterTil(QUrl::fromLocalFile(ut));
        // The note has to go away by itself after eksportMeldingMs. The extra five seconds are
        // slack for a slow machine; the wait ends as soon as the text is empty.
        QTRY_COMPARE_WITH_TIMEOUT(m->eksportMelding(), QString(),
                                  MenyController::eksportMeldingMs + 5000);
        m->eksporterTil(QUrl::fromLocalFile(ut));
        QVERIFY(!m->eksportMelding().isEmpty());
        // A failed export takes the note away at once and keeps the folder.
        m->eksporterTil(QUrl::fromLocalFile(m_miljø->sti("finst/ikkje/ut.json")));
        QCOMPARE(m->eksportMelding(), QString());
        QCOMPARE(m->dialogmappe(), QUrl::fromLocalFile(m_miljø->sti("skule/veke")));

        // Removes the parent folder too, so the stored path now points at nothing and a new menu
        // must fall back.
        QVERIFY(QDir(m_miljø->sti("skule")).removeRecursively());
        const QString dokument =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The expected value has the same two steps as the fallback: the documents folder if it
        // exists, otherwise the home folder. A fresh environment may have no documents folder.
        QCOMPARE(meny()->dialogmappe(),
                 QUrl::fromLocalFile(QFileInfo(dokument).isDir() ? dokument : QDir::homePath()));
    }

    // A choice the store cannot keep (a folder where its file goes) says "Oisann," and leaves the
    // menu open with the setting as it was.
    void mislukkaValVertSagt_data() {
        QTest::addColumn<QString>("val");
        QTest::newRow("språk") << "språk";
        QTest::newRow("appikon") << "appikon";
        QTest::newRow("skjulte fag") << "skjulte";
    }
    void mislukkaValVertSagt() {
        QFETCH(QString, val);
        Lager sperra(m_miljø->nyMappe());
        // Only the settings and the language manager sit on the blocked store. The other services
        // are the working ones, so what fails here is the saving of the choice.
        Innstillingar innstillingar(sperra);
        LanguageManager språk(innstillingar);
        MenyController m(m_tenester->gruppe(), innstillingar, m_tenester->untis(),
                         m_tenester->oppdatering(), språk, m_tenester->klokke());
        QSignalSpy feil(&m, &MenyController::visFeil);
        QSignalSpy lukk(&m, &MenyController::lukk);
        const QString tekstFør = m.nyttIkonMeny()->undertittel();
        // The language in use is noted before the choice, because a language that could not be
        // saved must not be switched to either.
        const QString språkFør = Omsetjing::iBruk();
        if (val == "språk")
            m.spraakValt(0);
        else if (val == "appikon")
            m.ikonValt(8);
        else
            m.toggleSkjulteFag();
        // Exactly one alert, with its title as the signal's first argument, and no request to
        // close the menu.
        QCOMPARE(feil.count(), 1);
        QCOMPARE(feil.at(0).at(0).toString(), QStringLiteral("Oisann,"));
        QCOMPARE(lukk.count(), 0);
        QCOMPARE(Omsetjing::iBruk(), språkFør);
        QCOMPARE(m.nyttIkonMeny()->undertittel(), tekstFør);
        QVERIFY(!innstillingar.skalViseSkjulteFag());
        QCOMPARE(m.visSkjulteFagMeny()->knappTittel(), QStringLiteral("Vis"));
    }

    // Export, import and reset write through the same code as the command line, and an open
    // page shows what they stored at once.
    void filerOgReset() {
        // Monday has a lesson and Tuesday is stored as an empty list, while Friday has nothing
        // stored. The import below must therefore both add a day and take days away.
        QVERIFY(Timeplanlager::skrivDag(m_tenester->gruppe(), "man", {testfag("Matte")}));
        QVERIFY(Timeplanlager::skrivDag(m_tenester->gruppe(), "tys", {}));
        TimeplanController fredag(m_tenester->gruppe(), m_tenester->innstillingar(),
                                  m_tenester->skjulte());
        fredag.setDag("fre");
        // The Friday page is loaded once here and never again by the test. Its cell count further
        // down changes only if the page follows the store by itself.
        fredag.lastInn();
        const auto m = meny();
        QSignalSpy feil(m.get(), &MenyController::visFeil);
        QSignalSpy lukk(m.get(), &MenyController::lukk);

        const QString ut = m_miljø->sti("ut.json");
        m->eksporterTil(QUrl::fromLocalFile(ut));
        QFile fil(ut);
        QVERIFY(fil.open(QIODevice::ReadOnly));
        const QByteArray eksport = fil.readAll();
        QCOMPARE(eksport, Timeplanfil::eksporter(m_tenester->gruppe()));
        // The folders in this path do not exist, so the file cannot be opened for writing. The
        // alert carries its message as the second argument.
        m->eksporterTil(QUrl::fromLocalFile(m_miljø->sti("finst/ikkje/ut.json")));
        QCOMPARE(feil.count(), 1);
        QCOMPARE(feil.at(0).at(1).toString(),
                 QStringLiteral("Ein feil oppstod med eksporteringa."));

        const QByteArray før = Timeplanfil::eksporter(m_tenester->gruppe());
        // "[]" is valid JSON but an array where a timetable is an object. It is refused, and the
        // exported week must come out byte for byte as before.
        m->importerFra(QUrl::fromLocalFile(skriv("liste.json", "[]")));
        QCOMPARE(feil.count(), 2);
        QCOMPARE(feil.at(1).at(1).toString(), QStringLiteral("Denne fila kan ikkje importerast."));
        QCOMPARE(Timeplanfil::eksporter(m_tenester->gruppe()), før);
        QCOMPARE(lukk.count(), 0);

        m->importerFra(QUrl::fromLocalFile(
            skriv("fre.json", R"({"fre":[{"timestart":"09:00","timeslutt":"09:45",)"
                              R"("lerarkode":"OH","romnummer":"B2","fagnavn":"Norsk"}]})")));
        QCOMPARE(lukk.count(), 1);
        // The import replaces the week and does not merge into it: the file has only "fre", so
        // Monday's lesson stored above is gone and the day has no value.
        QVERIFY(!Timeplanlager::lesDag(m_tenester->gruppe(), "man"));
        QCOMPARE(Timeplanlager::lesDag(m_tenester->gruppe(), "fre")->at(0).fagnavn,
                 QStringLiteral("Norsk"));
        QCOMPARE(fredag.celler().size(), 1);

        QSignalSpy reset(m.get(), &MenyController::visReset);
        // Pressing reset only asks for confirmation. The week is emptied by tomVeka, which the
        // test calls as the confirmed answer.
        rad(*m, "resetTimeplan")->trykk();
        QCOMPARE(reset.count(), 1);
        m->tomVeka();
        QCOMPARE(lukk.count(), 2);
        // After a reset the five weekdays are stored as empty lists, unlike after the import
        // above, where Monday had no stored value at all.
        QCOMPARE(Timeplanfil::eksporter(m_tenester->gruppe()),
                 QByteArray(R"({"fre":[],"man":[],"ons":[],"tor":[],"tys":[]})"));
        QCOMPARE(fredag.celler().size(), 0);
    }

    // Import takes the file's weekdays only. A file without any is refused with the "Oisann,"
    // alert and the menu stays open. Other keys beside weekdays are left out and named in a
    // note once the week is stored; its "Ok" closes the menu.
    void importTekBerreVekedagar_data() {
        QTest::addColumn<QByteArray>("innhald");
        QTest::addColumn<bool>("importert");
        QTest::addColumn<QString>("tittel");
        QTest::addColumn<QString>("melding");
        const QByteArray fag = R"({"timestart":"09:00","timeslutt":"09:45","lerarkode":"OH",)"
                               R"("romnummer":"B2","fagnavn":"Norsk"})";
        const QString ingenVekedagar =
            "Fila har ingen vekedagar. Ein timeplan har lister under «man», «tys», «ons», «tor» "
            "og «fre». Rett namna på dagane i fila, eller vel ei anna fil.";
        QTest::newRow("tomt objekt") << QByteArray("{}") << false << "Oisann," << ingenVekedagar;
        // Day names must match in case as well: "Fre" does not count as "fre", so this file has no
        // weekdays and is refused as a whole.
        QTest::newRow("stor forbokstav")
            << "{\"Fre\":[" + fag + "]}" << false << "Oisann," << ingenVekedagar;
        QTest::newRow("vekedag og helg")
            << "{\"fre\":[" + fag + "],\"lør\":[" + fag + "]}" << true << "Timeplanen er importert"
            << "Hoppa over det som ikkje er vekedagar: «lør». Ein timeplan har lister under «man», "
               "«tys», «ons», «tor» og «fre».";
        // An empty title and message stand for an import with nothing to report, in which case
        // neither signal may come.
        QTest::newRow("berre vekedagar")
            << "{\"fre\":[" + fag + "]}" << true << QString() << QString();
    }
    void importTekBerreVekedagar() {
        QFETCH(QByteArray, innhald);
        QFETCH(bool, importert);
        QFETCH(QString, tittel);
        QFETCH(QString, melding);
        // Something is stored in advance, so that a refused file can be seen to leave the week
        // alone and an accepted one to replace it.
        QVERIFY(Timeplanlager::skrivDag(m_tenester->gruppe(), "man", {testfag("Matte")}));
        const QByteArray før = Timeplanfil::eksporter(m_tenester->gruppe());
        const auto m = meny();
        QSignalSpy feil(m.get(), &MenyController::visFeil);
        QSignalSpy merknad(m.get(), &MenyController::visMerknad);
        QSignalSpy lukk(m.get(), &MenyController::lukk);

        m->importerFra(QUrl::fromLocalFile(skriv("veke.json", innhald)));
        QSignalSpy &varsel = importert ? merknad : feil;
        // Counts both signals together, so a message sent the wrong way is caught as well. Below,
        // value(0) gives an empty list when there was no signal, which makes the comparison fail
        // instead of reading outside the list.
        QCOMPARE(feil.count() + merknad.count(), melding.isEmpty() ? 0 : 1);
        if (!melding.isEmpty())
            QCOMPARE(varsel.value(0), (QVariantList{tittel, melding}));
        // The menu closes at once, or with the note's "Ok".
        QCOMPARE(lukk.count(), importert && melding.isEmpty() ? 1 : 0);
        if (!importert) {
            QCOMPARE(Timeplanfil::eksporter(m_tenester->gruppe()), før);
            return;
        }
        // Friday's is the only day key left: Monday's went with the old week, and "lør" never got
        // one.
        QCOMPARE(m_tenester->gruppe().nøklar(), (QStringList{"fre-Fagceller", "skalSyneTuut"}));
        QCOMPARE(Timeplanlager::lesDag(m_tenester->gruppe(), "fre")->at(0).fagnavn,
                 QStringLiteral("Norsk"));
    }

    void fjernKoplingTommerVeka() {
        kople();
        QVERIFY(Timeplanlager::skrivDag(m_tenester->gruppe(), "man", {testfag("Matte")}));
        const auto m = meny();
        QSignalSpy lukk(m.get(), &MenyController::lukk);
        m->fjernWebUntis();
        QVERIFY(!m_tenester->innstillingar().untiskonto());
        // Removing the link leaves Monday stored as an empty list. The day still has a value to
        // read, but no lessons.
        QCOMPARE(Timeplanlager::lesDag(m_tenester->gruppe(), "man")->size(), 0);
        QCOMPARE(lukk.count(), 1);
    }

    // The menu's row counts the paired devices, from the store, and opens the watch screen.
    void klokke() {
        const auto m = meny();
        QCOMPARE(m->klokkeMeny()->undertittel(),
                 QStringLiteral("Vis timeplanen på telefonen eller klokka di."));
        QSignalSpy rad(m->klokkeMeny(), &MenyCelleData::endra);
        // The list is written straight to the settings, past the menu, so the row has to follow
        // the store. One entry counts as one device, even an object without fields.
        QVERIFY(m_tenester->innstillingar().setKlokkeEiningar({"{}"}));
        QVERIFY(rad.count() > 0);
        QCOMPARE(m->klokkeMeny()->undertittel(), QStringLiteral("Para einingar: 1"));
        QSignalSpy vis(m.get(), &MenyController::visKlokke);
        m->klokkeMeny()->trykk();
        QCOMPARE(vis.count(), 1);
        QVERIFY(vis.at(0).at(0).value<KlokkeKontroller *>());
    }

    // A choice the store cannot keep (a folder where its file goes) is reported as a change, so
    // the switch bound to the setting goes back, and the screen says why.
    void lokaltNettSomIkkjeKanLagrast() {
        Lager sperra(m_miljø->nyMappe());
        Innstillingar innstillingar(sperra);
        // The client comes from the working services. Only the settings are on the blocked store,
        // so the failure lies in saving and not in the channel.
        KlokkeKontroller k(m_tenester->klokke(), innstillingar);
        QSignalSpy endra(&k, &KlokkeKontroller::lokaltNettEndra);
        QSignalSpy feil(&k, &KlokkeKontroller::visFeil);
        k.setLokaltNett(true);
        QVERIFY(!k.lokaltNett());
        QCOMPARE(endra.count(), 1);
        QCOMPARE(feil.count(), 1);
    }

    // The sync folder: a folder chosen is stored as its canonical path and gives the device its
    // id; a folder that is not there is refused with a message; "Slutt å synkronisere" removes
    // it. Once chosen, the button offers the choices as an action sheet.
    void synkronisering() {
        const auto m = meny();
        MenyCelleData *rad = m->synkroniseringMeny();
        QSignalSpy mappeval(m.get(), &MenyController::visMappeval);
        QSignalSpy skyval(m.get(), &MenyController::visSkyval);
        QSignalSpy feil(m.get(), &MenyController::visFeil);
        // With no folder chosen there is nothing to offer choices about, so the button goes
        // straight to the folder picker without the action sheet.
        rad->trykk();
        QCOMPARE(mappeval.count(), 1);
        QCOMPARE(skyval.count(), 0);

        QVERIFY(QDir().mkpath(m_miljø->sti("sky/durmo")));
        // The path is resolved after the folder is made, since canonicalPath gives an empty string
        // for a folder that does not exist.
        const QString kanonisk = QDir(m_miljø->sti("sky/durmo")).canonicalPath();
        // The detour through ".." names the same folder in another way, so the stored path matches
        // only if it has been resolved.
        m->skyMappeValt(QUrl::fromLocalFile(m_miljø->sti("sky/../sky/durmo")));
        QCOMPARE(feil.count(), 0);
        QCOMPARE(m_tenester->innstillingar().skyMappe(), kanonisk);
        QVERIFY(
            !m_tenester->standard().tekst(Innstillingar::skyEiningNøkkel).value_or("").isEmpty());
        QCOMPARE(rad->undertittel(), QStringLiteral("Mappe: ") + kanonisk +
                                         QStringLiteral("\nSist sendt: aldri\nSist motteke: aldri\n"
                                                        "Einingar sett: ingen enno"));
        QCOMPARE(rad->knappTittel(), QStringLiteral("Endre"));
        // The background service's mirror reports what it did; the open menu follows.
        QSignalSpy radEndra(rad, &MenyCelleData::endra);
        const QDateTime sendt(QDate(2027, 1, 4), QTime(8, 15));
        const QDateTime motteke(QDate(2027, 1, 4), QTime(9, 30));
        QVERIFY(m_tenester->innstillingar().setSkyStatus(
            {sendt, motteke, {QStringLiteral("laptop"), QStringLiteral("stasjonær")}}));
        // Sent time, received time and device names are stored in one call, and the row reports
        // one change for them.
        QCOMPARE(radEndra.count(), 1);
        QCOMPARE(rad->undertittel(), QStringLiteral("Mappe: ") + kanonisk +
                                         QStringLiteral("\nSist sendt: ") +
                                         QLocale().toString(sendt, QLocale::ShortFormat) +
                                         QStringLiteral("\nSist motteke: ") +
                                         QLocale().toString(motteke, QLocale::ShortFormat) +
                                         QStringLiteral("\nEiningar sett: laptop, stasjonær"));

        // A folder that is missing is refused before the setting is touched: one alert, and the
        // earlier folder stays in use.
        m->skyMappeValt(QUrl::fromLocalFile(m_miljø->sti("ingen")));
        QCOMPARE(feil.count(), 1);
        QVERIFY(feil.at(0).at(1).toString().startsWith(QStringLiteral("Finn ikkje mappa ")));
        QCOMPARE(m_tenester->innstillingar().skyMappe(), kanonisk);

        rad->trykk();
        QCOMPARE(skyval.count(), 1);
        auto *ark = skyval.at(0).at(0).value<ModalActionsheetKontroller *>();
        QVERIFY(ark);
        QCOMPARE(ark->talRader(), 2);
        m->velSkyMappe();
        QCOMPARE(mappeval.count(), 2);
        // The picker opens in the folder already chosen, so changing it starts from where the user
        // was.
        QCOMPARE(mappeval.at(1).at(0).toUrl(), QUrl::fromLocalFile(kanonisk));

        // The device's id is kept when synchronising stops. Only the folder setting goes, so
        // choosing a folder again does not turn the device into a new one.
        const QString eining = *m_tenester->standard().tekst(Innstillingar::skyEiningNøkkel);
        m->sluttSynkronisere();
        QVERIFY(!m_tenester->standard().har(Innstillingar::skyMappeNøkkel));
        QCOMPARE(rad->undertittel(), QStringLiteral("Ingen synkroniseringsmappe er vald."));
        QCOMPARE(*m_tenester->standard().tekst(Innstillingar::skyEiningNøkkel), eining);
    }

    // The class chooser lists the classes in the order received; a choice fetches the class's
    // week with the loading overlay, and only once it has come are the class and the week
    // stored and the row refreshed. Offline nothing shows and the link stays.
    void endreKlasse() {
        UntisTestTenar tenar;
        QVERIFY2(tenar.erKlar(), qPrintable(tenar.feil()));
        tenar.leggTilSkule("skule", "\"c2t1bGU=\"");
        tenar.setKlasseliste(Vekesvar::klassar());
        tenar.setTimeplan(32, Vekesvar::veke32());
        // Fixes the clock, so that the week being fetched does not depend on the day the test is
        // run.
        Tidskjelde::set(QDateTime(QDate(2020, 1, 29), QTime(10, 0)));
        kople();
        // Stands for being offline: an address on the machine itself where no server is expected
        // to answer.
        m_tenester->untis().overstyrAdresse(QStringLiteral("http://127.0.0.1:1"));
        auto m = meny();
        QSignalSpy val(m.get(), &MenyController::visKlasseval);
        m->endreKlasseForWebUntis();
        // The expected result is that no signal comes, so there is nothing to wait for but time.
        // Half a second gives a wrong signal the chance to appear.
        QTest::qWait(500);
        QCOMPARE(val.count(), 0);
        QCOMPARE(m_tenester->innstillingar().untiskonto()->klasse, 31);

        m_tenester->untis().overstyrAdresse(tenar.basisadresse().toString());
        m->endreKlasseForWebUntis();
        QTRY_COMPARE_WITH_TIMEOUT(val.count(), 1, ventetid);
        QCOMPARE(val.at(0).at(0).toStringList(), (QStringList{"2STA", "2STB"}));
        QSignalSpy rad(m->webUntisEndreKlasseMeny(), &MenyCelleData::endra);
        QSignalSpy vis(m.get(), &MenyController::visLasting);
        // The index points into the list just shown: 1 is 2STB, which is class 32 on the server.
        m->klasseValt(1);
        QCOMPARE(vis.count(), 1);
        // The overlay is up but the week has not come, so the account must still hold the old
        // class. Storing it now would leave class and week out of step if the fetch failed.
        QCOMPARE(m_tenester->innstillingar().untiskonto()->klasse, 31);
        // Once the week is in, the overlay is told to go; the row follows when it has gone.
        auto *lasting = vis.at(0).at(0).value<LoadingKontroller *>();
        QVERIFY(lasting);
        QTRY_VERIFY_WITH_TIMEOUT(lasting->lukkar(), ventetid);
        QCOMPARE(m_tenester->innstillingar().untiskonto()->klasse, 32);
        QCOMPARE(Timeplanlager::lesDag(m_tenester->gruppe(), "fre")->at(0).fagnavn,
                 QStringLiteral("Matematikk"));
        // The data is stored already, but the row waits until the overlay reports through lukka()
        // that it has gone.
        QCOMPARE(rad.count(), 0);
        lasting->lukka();
        QCOMPARE(rad.count(), 1);
        QCOMPARE(m->webUntisEndreKlasseMeny()->undertittel(),
                 QStringLiteral("Noverande klasse: 2STB"));
        QVERIFY2(tenar.avvik().isEmpty(), qPrintable(tenar.avvik().join('\n')));
        // The fixed clock is shared by the whole process and is released for the tests that
        // follow.
        Tidskjelde::nullstill();
    }

    // A class change whose week does not come says why and keeps the old class; one the user
    // cancels keeps it without a word. Either way the week stays as it was.
    void endreKlasseUtanVeke_data() {
        QTest::addColumn<bool>("avbryt");
        QTest::newRow("404") << false;
        QTest::newRow("avbroten") << true;
    }
    void endreKlasseUtanVeke() {
        QFETCH(bool, avbryt);
        UntisTestTenar tenar;
        QVERIFY2(tenar.erKlar(), qPrintable(tenar.feil()));
        tenar.leggTilSkule("skule", "\"c2t1bGU=\"");
        tenar.setKlasseliste(Vekesvar::klassar());
        // A server that never answers keeps the fetch running until the user cancels; the other
        // row gets its 404 at once.
        tenar.setSvarmåte(UntisTestTenar::Endepunkt::Timeplan,
                          avbryt ? UntisTestTenar::Svarmåte::Heng
                                 : UntisTestTenar::Svarmåte::IkkjeFunne);
        kople();
        QVERIFY(Timeplanlager::skrivDag(m_tenester->gruppe(), "fre", {testfag("Gamal")}));
        m_tenester->untis().overstyrAdresse(tenar.basisadresse().toString());
        auto m = meny();
        QSignalSpy val(m.get(), &MenyController::visKlasseval);
        QSignalSpy feil(m.get(), &MenyController::visFeil);
        QSignalSpy vis(m.get(), &MenyController::visLasting);
        m->endreKlasseForWebUntis();
        QTRY_COMPARE_WITH_TIMEOUT(val.count(), 1, ventetid);
        m->klasseValt(1);
        QCOMPARE(vis.count(), 1);
        auto *lasting = vis.at(0).at(0).value<LoadingKontroller *>();
        if (avbryt)
            lasting->avbryt();
        // Cancelling and failing both end with the overlay being told to close. The test then
        // plays the window's part and reports it gone before the alerts are counted.
        QTRY_VERIFY_WITH_TIMEOUT(lasting->lukkar(), ventetid);
        lasting->lukka();
        QCOMPARE(feil.count(), avbryt ? 0 : 1);
        if (!avbryt)
            QCOMPARE(feil.at(0).at(1).toString(),
                     QStringLiteral(
                         "Kunne ikkje hente veka til 2STB: tenaren svarte med ein feil. Klassen er "
                         "ikkje bytt; prøv att seinare."));
        // Neither outcome may store half a change: account, Friday's lesson and subtitle are still
        // the old ones.
        QCOMPARE(m_tenester->innstillingar().untiskonto()->klasse, 31);
        QCOMPARE(Timeplanlager::lesDag(m_tenester->gruppe(), "fre")->at(0).fagnavn,
                 QStringLiteral("Gamal"));
        QCOMPARE(m->webUntisEndreKlasseMeny()->undertittel(),
                 QStringLiteral("Noverande klasse: 2STA"));
        // No fetch may be left running, least of all after a cancel, where the server still holds
        // its answer back.
        QVERIFY(!m_tenester->oppdatering().hentarTimeplan());
    }
};

// Runs on a QCoreApplication, so the tests need no display. The moc output is included below
// because the test class with its Q_OBJECT is defined in a source file.
QTEST_GUILESS_MAIN(TstMeny)
#include "tst_meny.moc"
