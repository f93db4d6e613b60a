#include "TestMiljo.h"
#include "edit/NyttFagController.h"
#include "edit/TextFelt.h"
#include "edit/TidInput.h"

#include <QSignalSpy>
#include <QTest>

class TstNyttFag : public QObject {
    Q_OBJECT
    TestMiljo m_miljø;

private slots:
    // Each step of `tasting` is typed at the end of the field: a character, "<" for
    // backspace, or "[text]" for a paste of that text.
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
    }
    void tidsfilter() {
        QFETCH(QString, tasting);
        QFETCH(QString, resultat);
        TextFelt felt;
        for (qsizetype i = 0; i < tasting.size(); ++i) {
            const QChar c = tasting[i];
            if (c == u'<') {
                felt.setTekst(felt.tekst().chopped(1));
            } else if (c == u'[') {
                const qsizetype slutt = tasting.indexOf(u']', i);
                felt.setTekst(felt.tekst() + tasting.mid(i + 1, slutt - i - 1));
                i = slutt;
            } else {
                felt.setTekst(felt.tekst() + c);
            }
            TidInput::filtrer(felt);
        }
        QCOMPARE(felt.tekst(), resultat);
        QCOMPARE(felt.verdi(), resultat);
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
