// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "intents/Sporsmaal.h"

#include <QTest>

// Checks how typed text is matched to one of two known questions, with the tolk_data rows fed one
// by one through tolkSpørsmål in tolk. A match carries the question and a flag, heilt, telling a
// whole phrase from the beginning of one. Letter case, extra spaces and closing question marks do
// not count, and phrases in both Norwegian forms and English are known.
class TstSporsmaal : public QObject {
    Q_OBJECT

private slots:
    void tolk_data() {
        QTest::addColumn<QString>("søk");
        QTest::addColumn<QString>("id"); // "" when nothing matches
        QTest::addColumn<bool>("heilt");
        QTest::newRow("nn") << "Kva er neste fag?"
                            << "neste" << true;
        QTest::newRow("nb") << "hva er neste fag"
                            << "neste" << true;
        QTest::newRow("en") << "What is the next subject?"
                            << "neste" << true;
        // The curly apostrophe is the one many keyboards and phones insert on their own, so the
        // short form has to match with it.
        QTest::newRow("en, forkorta") << "what’s the next subject"
                                      << "neste" << true;
        QTest::newRow("stutt") << "neste fag"
                               << "neste" << true;
        QTest::newRow("store bokstavar og mellomrom") << "  NESTE   FAG ?? "
                                                      << "neste" << true;
        QTest::newRow("nn, slutt") << "Når er timen ferdig?"
                                   << "slutt" << true;
        QTest::newRow("nn, slutt 2") << "når er timen slutt"
                                     << "slutt" << true;
        QTest::newRow("nb, slutt") << "Når slutter timen?"
                                   << "slutt" << true;
        QTest::newRow("en, slutt") << "When is this class finished?"
                                   << "slutt" << true;
        // Four characters are the least that count as a beginning, and such a match is marked as
        // not whole.
        QTest::newRow("byrjing, fire bokstavar") << "nest"
                                                 << "neste" << false;
        // This is a beginning although it is a full word, because the shortest phrase here is
        // "neste fag".
        QTest::newRow("byrjing, ord") << "neste"
                                      << "neste" << false;
        QTest::newRow("byrjing med mellomrom") << "når e"
                                               << "slutt" << false;
        QTest::newRow("byrjing, en") << "when does"
                                     << "slutt" << false;
        // A beginning may stop inside a word, so the match holds while the user is still typing.
        QTest::newRow("byrjing, midt i eit ord") << "What is the next sub"
                                                 << "neste" << false;
        QTest::newRow("tre bokstavar") << "nes"
                                       << "" << false;
        // The trailing space does not help the text reach four characters: "når " is still
        // measured as three.
        QTest::newRow("tre bokstavar og mellomrom") << "når "
                                                    << "" << false;
        QTest::newRow("tomt") << ""
                              << "" << false;
        // Nothing remains once the question marks are gone, and an empty text must not pass as the
        // beginning of every phrase.
        QTest::newRow("berre spørjeteikn") << "???"
                                           << "" << false;
        // Text that goes on after a whole phrase is no match, so a longer search for something
        // else is left alone.
        QTest::newRow("meir enn frasen") << "neste fag i morgon"
                                         << "" << false;
        // The text must start where a phrase starts; being found further into one is not enough.
        QTest::newRow("midt i frasen") << "er neste fag"
                                       << "" << false;
        // It shares "kva er" with a known question but then departs from it, and a common start
        // alone gives nothing.
        QTest::newRow("anna spørsmål") << "kva er klokka"
                                       << "" << false;
        QTest::newRow("fag åleine") << "fag"
                                    << "" << false;
    }
    void tolk() {
        QFETCH(QString, søk);
        QFETCH(QString, id);
        QFETCH(bool, heilt);
        const std::optional<Spørsmålstreff> treff = tolkSpørsmål(søk);
        // A missing match becomes a null string, which QString compares as equal to the empty text
        // in the table.
        QCOMPARE(treff ? spørsmålsId(treff->spørsmål) : QString(), id);
        // In rows without a match the heilt column is a filler and is not compared.
        if (treff)
            QCOMPARE(treff->heilt, heilt);
    }
};

QTEST_GUILESS_MAIN(TstSporsmaal)
#include "tst_sporsmaal.moc"
