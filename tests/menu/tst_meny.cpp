#include "TestMiljo.h"
#include "UntisTestTenar.h"
#include "Vekesvar.h"
#include "day/TimeplanController.h"
#include "menu/MenyController.h"
#include "menu/Timeplanfil.h"
#include "model/Innstillingar.h"
#include "model/Klokke.h"
#include "model/Timeplanlager.h"
#include "shell/Tenester.h"
#include "sync/LanguageManager.h"
#include "views/LoadingKontroller.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

constexpr int ventetid = 20000;

FagCelleData fag(const QString &namn) {
    return FagCelleData::ny("08:00", "08:45", "KN", "A1", namn);
}

QStringList titlar(const MenyController &meny) {
    QStringList ut;
    for (const MenyCelleData *celle : meny.celler())
        ut.append(celle->tittel());
    return ut;
}

} // namespace

// The menu's entries and actions, on the services of a process over a fresh XDG folder.
class TstMeny : public QObject {
    Q_OBJECT
    std::unique_ptr<TestMiljo> m_miljø;
    std::unique_ptr<Tenester> m_tenester;
    std::unique_ptr<LanguageManager> m_språk;

    std::unique_ptr<MenyController> meny() {
        return std::make_unique<MenyController>(m_tenester->gruppe(), m_tenester->standard(),
                                                m_tenester->untis(), m_tenester->oppdatering(),
                                                *m_språk);
    }
    void kople(qint64 klasse = 31) {
        QVERIFY(Timeplanlager::settUntiskonto(
            m_tenester->standard(), WebUntisKonto{"\"c2t1bGU=\"", klasse, "skule", "2STA"}));
    }
    QString skriv(const QString &namn, const QByteArray &innhald) {
        const QString sti = m_miljø->sti(namn);
        QFile fil(sti);
        if (!fil.open(QIODevice::WriteOnly))
            return {};
        fil.write(innhald);
        return sti;
    }

private slots:
    void init() {
        m_miljø = std::make_unique<TestMiljo>();
        m_tenester = std::make_unique<Tenester>();
        m_språk = std::make_unique<LanguageManager>(m_tenester->standard());
    }
    void cleanup() {
        m_språk.reset();
        m_tenester.reset();
        m_miljø.reset();
    }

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
                                                     "Reset Timeplan"};
        QTest::newRow("kopla") << true
                               << QStringList{"Språk",
                                              "Appikon",
                                              "Vis skjulte fag",
                                              "Endre klasse",
                                              "Fjern kopling til WebUntis",
                                              "Eksporter Timeplan"};
    }
    void radene() {
        QFETCH(bool, kopla);
        QFETCH(QStringList, titlar);
        if (kopla)
            kople();
        const auto m = meny();
        QCOMPARE(::titlar(*m), titlar);
        QCOMPARE(m->webUntisEndreKlasseMeny()->undertittel(),
                 kopla ? QStringLiteral("Noverande klasse: 2STA")
                       : QStringLiteral("Noverande klasse: "));
        QCOMPARE(m->celler().constLast()->knappTittel(),
                 kopla ? QStringLiteral("Eksporter") : QStringLiteral("Reset"));
    }

    // "Vis" shows hidden lessons: the store, the subtitle and the button follow at once.
    void visSkjulteFag() {
        const auto m = meny();
        MenyCelleData *rad = m->visSkjulteFagMeny();
        QCOMPARE(rad->undertittel(), QStringLiteral("Viser skjulte fag: Nei"));
        QCOMPARE(rad->knappTittel(), QStringLiteral("Vis"));
        QSignalSpy endra(rad, &MenyCelleData::endra);
        rad->trykk();
        QCOMPARE(endra.count(), 1);
        QVERIFY(Timeplanlager::skalViseSkjulteFag(m_tenester->standard()));
        QCOMPARE(rad->undertittel(), QStringLiteral("Viser skjulte fag: Ja"));
        QCOMPARE(rad->knappTittel(), QStringLiteral("Skjul"));
    }

    // With no icon chosen the entry names the first; a choice refreshes the row.
    void appikon() {
        const auto m = meny();
        MenyCelleData *rad = m->nyttIkonMeny();
        QCOMPARE(rad->undertittel(), QStringLiteral("Vald appikon: Standard"));
        QSignalSpy endra(rad, &MenyCelleData::endra);
        QVERIFY(m->appikon()->valdeIkon(8));
        QCOMPARE(endra.count(), 1);
        QCOMPARE(rad->undertittel(), QStringLiteral("Vald appikon: Retro"));
    }

    void spraakvalLagrarOgLukkar() {
        const auto m = meny();
        QSignalSpy val(m.get(), &MenyController::visSpraakval);
        QSignalSpy lukk(m.get(), &MenyController::lukk);
        m->celler().at(0)->trykk();
        QCOMPARE(val.count(), 1);
        QCOMPARE(val.at(0).at(0).toStringList().size(), 3);
        m->spraakValt(0);
        QCOMPARE(m_tenester->standard().tekst("currentLanguageKey"), std::optional<QString>("en"));
        QCOMPARE(lukk.count(), 1);
        m_språk->saveLanguageByIndex(2);
    }

    // Export, import and reset write through the same code as the command line, and an open
    // page shows what they stored at once.
    void filerOgReset() {
        QVERIFY(Timeplanlager::skrivDag(m_tenester->gruppe(), "man", {fag("Matte")}));
        QVERIFY(Timeplanlager::skrivDag(m_tenester->gruppe(), "tys", {}));
        TimeplanController fredag(m_tenester->gruppe(), m_tenester->standard(),
                                  m_tenester->skjulte());
        fredag.setDag("fre");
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
        m->eksporterTil(QUrl::fromLocalFile(m_miljø->sti("finst/ikkje/ut.json")));
        QCOMPARE(feil.count(), 1);
        QCOMPARE(feil.at(0).at(1).toString(),
                 QStringLiteral("Ein feil oppstod med eksporteringa."));

        const QByteArray før = Timeplanfil::eksporter(m_tenester->gruppe());
        m->importerFra(QUrl::fromLocalFile(skriv("liste.json", "[]")));
        QCOMPARE(feil.count(), 2);
        QCOMPARE(feil.at(1).at(1).toString(), QStringLiteral("Denne fila kan ikkje importerast."));
        QCOMPARE(Timeplanfil::eksporter(m_tenester->gruppe()), før);
        QCOMPARE(lukk.count(), 0);

        m->importerFra(QUrl::fromLocalFile(
            skriv("fre.json", R"({"fre":[{"timestart":"09:00","timeslutt":"09:45",)"
                              R"("lerarkode":"OH","romnummer":"B2","fagnavn":"Norsk"}]})")));
        QCOMPARE(lukk.count(), 1);
        QVERIFY(!Timeplanlager::lesDag(m_tenester->gruppe(), "man"));
        QCOMPARE(Timeplanlager::lesDag(m_tenester->gruppe(), "fre")->at(0).fagnavn,
                 QStringLiteral("Norsk"));
        QCOMPARE(fredag.celler().size(), 1);

        QSignalSpy reset(m.get(), &MenyController::visReset);
        m->celler().constLast()->trykk();
        QCOMPARE(reset.count(), 1);
        m->tomVeka();
        QCOMPARE(lukk.count(), 2);
        QCOMPARE(Timeplanfil::eksporter(m_tenester->gruppe()),
                 QByteArray(R"({"fre":[],"man":[],"ons":[],"tor":[],"tys":[]})"));
        QCOMPARE(fredag.celler().size(), 0);
    }

    void fjernKoplingTommerVeka() {
        kople();
        QVERIFY(Timeplanlager::skrivDag(m_tenester->gruppe(), "man", {fag("Matte")}));
        const auto m = meny();
        QSignalSpy lukk(m.get(), &MenyController::lukk);
        m->fjernWebUntis();
        QVERIFY(!Timeplanlager::untiskonto(m_tenester->standard()));
        QCOMPARE(Timeplanlager::lesDag(m_tenester->gruppe(), "man")->size(), 0);
        QCOMPARE(lukk.count(), 1);
    }

    // The class chooser lists the classes in the order received; a choice stores the class,
    // refreshes its row and fetches its week with the loading overlay. Offline nothing shows
    // and the link stays.
    void endreKlasse() {
        UntisTestTenar tenar;
        QVERIFY2(tenar.erKlar(), qPrintable(tenar.feil()));
        tenar.leggTilSkule("skule", "\"c2t1bGU=\"");
        tenar.setKlasseliste(Vekesvar::klassar());
        tenar.setTimeplan(32, Vekesvar::veke32());
        Klokke::set(QDateTime(QDate(2020, 1, 29), QTime(10, 0)));
        kople();
        m_tenester->untis().overstyrAdresse(QStringLiteral("http://127.0.0.1:1"));
        auto m = meny();
        QSignalSpy val(m.get(), &MenyController::visKlasseval);
        m->endreKlasseForWebUntis();
        QTest::qWait(500);
        QCOMPARE(val.count(), 0);
        QCOMPARE(Timeplanlager::untiskonto(m_tenester->standard())->klasse, 31);

        m_tenester->untis().overstyrAdresse(tenar.basisadresse().toString());
        m->endreKlasseForWebUntis();
        QTRY_COMPARE_WITH_TIMEOUT(val.count(), 1, ventetid);
        QCOMPARE(val.at(0).at(0).toStringList(), (QStringList{"2STA", "2STB"}));
        QSignalSpy rad(m->webUntisEndreKlasseMeny(), &MenyCelleData::endra);
        QSignalSpy vis(m.get(), &MenyController::visLasting);
        m->klasseValt(1);
        QCOMPARE(Timeplanlager::untiskonto(m_tenester->standard())->klasse, 32);
        QCOMPARE(m->webUntisEndreKlasseMeny()->undertittel(),
                 QStringLiteral("Noverande klasse: 2STB"));
        QCOMPARE(rad.count(), 1);
        QCOMPARE(vis.count(), 1);
        // Once the week is in, the overlay is told to go.
        auto *lasting = vis.at(0).at(0).value<LoadingKontroller *>();
        QVERIFY(lasting);
        QTRY_VERIFY_WITH_TIMEOUT(lasting->lukkar(), ventetid);
        QCOMPARE(Timeplanlager::lesDag(m_tenester->gruppe(), "fre")->at(0).fagnavn,
                 QStringLiteral("Matematikk"));
        QVERIFY2(tenar.avvik().isEmpty(), qPrintable(tenar.avvik().join('\n')));
        Klokke::nullstill();
    }
};

QTEST_GUILESS_MAIN(TstMeny)
#include "tst_meny.moc"
