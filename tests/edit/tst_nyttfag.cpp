#include "TestMiljo.h"
#include "edit/NyttFagController.h"
#include "edit/TextFelt.h"

#include <QSignalSpy>
#include <QTest>
#include <QTextBoundaryFinder>

using namespace Qt::Literals::StringLiterals;

class TstNyttFag : public QObject {
    Q_OBJECT
    TestMiljo m_miljø;

private slots:
    // Each step of `tasting` is typed at the end of the start field: a character (a whole
    // grapheme, so an emoji is one step), "<" for backspace, or "[text]" for a paste of that
    // text. The lesson the form then builds starts with what the field shows.
    void tidsfilter_data() {
        QTest::addColumn<QString>("tasting");
        QTest::addColumn<QString>("resultat");
        QTest::newRow("1 2 gir kolon") << "12"
                                       << "12:";
        QTest::newRow("heil tid") << "1230"
                                  << "12:30";
        QTest::newRow("2 så 4 blir borte") << "24"
                                           << "2";
        QTest::newRow("2 så 3") << "23"
                                << "23:";
        QTest::newRow("1 så 9") << "19"
                                << "19:";
        QTest::newRow("3 først") << "3"
                                 << "";
        QTest::newRow("attende over kolon") << "12<"
                                            << "1";
        QTest::newRow("sjette teikn") << "12309"
                                      << "12:30";
        QTest::newRow("kolon på plass 4") << "12:"
                                          << "12:";
        QTest::newRow("6 på plass 4") << "126"
                                      << "12:";
        QTest::newRow("bokstav") << "1a"
                                 << "1";
        QTest::newRow("lim inn heil tid") << "[08:15]"
                                          << "08:15";
        QTest::newRow("lim inn for langt") << "[08:15:00]"
                                           << "08:15";
        QTest::newRow("lim inn etter tid") << "12:30[45]"
                                           << "12:30";
        QTest::newRow("emoji går heil, så vidare") << u"1\U0001F60023"_s << "12:3";
        QTest::newRow("emoji med hudfarge") << u"1\U0001F44D\U0001F3FD2"_s << "12:";
        QTest::newRow("kombinerande teikn går, 1 blir") << u"1[\u0301]2"_s << "12:";
        QTest::newRow("kontrollteikn") << u"1\u00072"_s << "12:";
        QTest::newRow("lim inn 99:99") << "[99:99]"
                                       << "";
        QTest::newRow("lim inn 23:59") << "[23:59]"
                                       << "23:59";
        QTest::newRow("lim inn 24:00") << "[24:00]"
                                       << "2";
        QTest::newRow("lim inn utan kolon") << "[0815]"
                                            << "08:15";
        QTest::newRow("lim inn timar") << "[12]"
                                       << "12:";
        QTest::newRow("lim inn med kontrollteikn først") << u"[\u000112:30]"_s << "";
        QTest::newRow("lim inn med emoji først") << u"[\U0001F60012:30]"_s << "";
        QTest::newRow("lim inn ugyldige minutt") << "12:[99]"
                                                 << "12:";
        QTest::newRow("lim inn over ferdig tid") << "23:5[9:00]"
                                                 << "23:59";
    }
    void tidsfilter() {
        QFETCH(QString, tasting);
        QFETCH(QString, resultat);
        NyttFagController skjema;
        TextFelt &felt = *skjema.startTidInput();
        QTextBoundaryFinder teikn(QTextBoundaryFinder::Grapheme, tasting);
        for (qsizetype i = 0; i < tasting.size(); i = teikn.position()) {
            teikn.setPosition(i);
            if (tasting[i] == u'<') {
                felt.setTekst(felt.tekst().chopped(1));
                teikn.toNextBoundary();
            } else if (tasting[i] == u'[') {
                const qsizetype slutt = tasting.indexOf(u']', i);
                felt.setTekst(felt.tekst() + tasting.mid(i + 1, slutt - i - 1));
                teikn.setPosition(slutt + 1);
            } else {
                felt.setTekst(felt.tekst() + tasting.mid(i, teikn.toNextBoundary() - i));
            }
            skjema.tidInputEndra(&felt);
        }
        QCOMPARE(felt.tekst(), resultat);
        QCOMPARE(felt.verdi(), resultat);

        QSignalSpy nytt(&skjema, &NyttFagController::nyttFag);
        skjema.trykkteFerdig();
        QCOMPARE(nytt.takeFirst().at(0).value<FagCelleData>().timestart, resultat);
    }

    void ferdigMelderEitNyttFag() {
        QList<FagCelleData> nye;
        for (int i = 0; i < 2; ++i) {
            NyttFagController skjema;
            QSignalSpy lukk(&skjema, &NyttFagController::lukk);
            connect(&skjema, &NyttFagController::nyttFag, this,
                    [&](const FagCelleData &fag) { nye.append(fag); });
            skjema.startTidInput()->setTekst("08:15");
            skjema.sluttTidInput()->setTekst("09:00");
            skjema.setProperty("fagnavnInput", "Matte");
            skjema.setProperty("lerarKodeInput", "KN");
            skjema.setProperty("romnummerInput", "A1");
            skjema.trykkteFerdig();
            QCOMPARE(lukk.count(), 1);
        }
        QCOMPARE(nye.size(), 2);
        const FagCelleData &a = nye.at(0);
        const FagCelleData &b = nye.at(1);
        QCOMPARE(a.timestart, "08:15");
        QCOMPARE(a.timeslutt, "09:00");
        QCOMPARE(a.fagnavn, "Matte");
        QCOMPARE(a.lerarkode, "KN");
        QCOMPARE(a.romnummer, "A1");
        QVERIFY(!a.lerarnavn && !a.aksentfarge);
        QVERIFY(*a.unik != *b.unik && *a.id != *b.id && *a.id != *a.unik);

        NyttFagController avbrote;
        QSignalSpy lukk(&avbrote, &NyttFagController::lukk);
        QSignalSpy nytt(&avbrote, &NyttFagController::nyttFag);
        avbrote.avbryt();
        QCOMPARE(lukk.count(), 1);
        QCOMPARE(nytt.count(), 0);
    }

    void berreNedsteFeltaFlytterSkjemaet() {
        NyttFagController skjema;
        QCOMPARE(skjema.forskyving(NyttFagController::Start, 300), 0);
        QCOMPARE(skjema.forskyving(NyttFagController::Fagnavn, 300), 0);
        QCOMPARE(skjema.forskyving(NyttFagController::Lerarkode, 300), -300);
        QCOMPARE(skjema.forskyving(NyttFagController::Romnummer, 300), -300);
    }
};

QTEST_GUILESS_MAIN(TstNyttFag)
#include "tst_nyttfag.moc"
