// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMiljo.h"
#include "Vindaugstest.h"
#include "edit/NyttFagController.h"
#include "edit/TextFelt.h"

#include <QAccessible>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>
#include <QTextBoundaryFinder>

#include <QtQml/qqmlextensionplugin.h>

// Checks the form for adding a lesson at two levels: its controller on its own, and the QML form
// in a window driven with the keyboard alone. The controller tests put text into the fields and
// read back the filtered time, the message about what is missing and the signals that hand over a
// lesson or close the form. The window tests send the same kind of input as key presses and
// compare what the items show with what the controller holds. Every test builds its own
// controller, in C++ or through QML, so no form state passes from one to the next.
Q_IMPORT_QML_PLUGIN(DurmoPlugin)

using namespace Qt::Literals::StringLiterals;

namespace {

// These four are compared for equality with the controller's property and with the line on the
// form, so a changed wording has to be changed here too.
const QString manglarStart = u"Skriv ei heil starttid, til dømes 08:15."_s;
const QString manglarSlutt = u"Skriv ei heil sluttid, til dømes 09:00."_s;
const QString sluttFørStart = u"Sluttida må kome etter starttida."_s;
const QString manglarFag = u"Skriv namnet på faget."_s;

// The form as the day page shows it, alone in a window.
const QByteArray vindaugeQml = R"(
import QtQuick
import Durmo
Window {
    width: 430
    height: 560
    color: Stil.grupperaBakgrunn
    NyttFag {
        anchors.fill: parent
        focus: true
        kontroller: NyttFagController {}
    }
}
)";

// Types into the window's focused item, one key at a time, unlike skriv(): "<" is backspace, and
// "[text]" pastes that text.
void tast(QWindow *vindauge, const QString &tasting) {
    // The index can jump: for "[8:15]" it starts at 0, slutt is 5, the pasted text is mid(1, 4) =
    // "8:15", and i = 5 makes the loop go on after the bracket.
    for (qsizetype i = 0; i < tasting.size(); ++i) {
        if (tasting[i] == u'<') {
            QTest::keyClick(vindauge, Qt::Key_Backspace);
        } else if (tasting[i] == u'[') {
            // Each "[" needs its "]": without one slutt is -1 and the index would start over from
            // the beginning.
            const qsizetype slutt = tasting.indexOf(u']', i);
            QGuiApplication::clipboard()->setText(tasting.mid(i + 1, slutt - i - 1));
            QTest::keyClick(vindauge, Qt::Key_V, Qt::ControlModifier);
            i = slutt;
        } else {
            // toLatin1() turns a character outside Latin-1 into a null, so emoji and combining
            // marks can't be typed this way; they are tested in tidsfilter() only.
            QTest::keyClick(vindauge, tasting[i].toLatin1());
        }
    }
}

QAccessibleInterface *lesar(QQuickItem *item) {
    // A null item gives a null interface, which viser() below dereferences, so the items are
    // verified before it is first called.
    return item ? QAccessible::queryAccessibleInterface(item) : nullptr;
}

} // namespace

// Qt Test runs the private slots in order and calls each `_data` slot before the test of the same
// name, once for every row. The column names must match those given to QFETCH.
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
        QTest::newRow("1 blir") << "1"
                                << "1";
        QTest::newRow("8 får 0") << "8"
                                 << "08:";
        // The "8" has already become "08:" when the typed colon arrives, so that colon must not
        // add a second one; "1" and "5" then fill the minutes.
        QTest::newRow("8:15") << "8:15"
                              << "08:15";
        QTest::newRow("930") << "930"
                             << "09:30";
        QTest::newRow("7:5") << "7:5"
                             << "07:5";
        // Taking the colon off "08:" leaves "08", and the filter must take the 8 as well. If it
        // only put the colon back, backspace could never get past it.
        QTest::newRow("attende over kolon etter 0") << "8<"
                                                    << "0";
        QTest::newRow("lim inn 8:15") << "[8:15]"
                                      << "08:15";
        QTest::newRow("lim inn 930") << "[930]"
                                     << "09:30";
        QTest::newRow("1 2 gir kolon") << "12"
                                       << "12:";
        QTest::newRow("heil tid") << "1230"
                                  << "12:30";
        // No hour starts with 24, so the 4 is dropped and the 2 stays, waiting for a digit from 0
        // to 3.
        QTest::newRow("2 så 4 blir borte") << "24"
                                           << "2";
        QTest::newRow("2 så 3") << "23"
                                << "23:";
        QTest::newRow("1 så 9") << "19"
                                << "19:";
        QTest::newRow("3 først") << "3"
                                 << "03:";
        QTest::newRow("attende over kolon") << "12<"
                                            << "1";
        QTest::newRow("sjette teikn") << "12309"
                                      << "12:30";
        QTest::newRow("kolon på plass 4") << "12:"
                                          << "12:";
        // The tens digit of the minutes is at most 5, so a 6 right after "12:" is dropped, not
        // padded as a first digit would be.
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
        // \U takes exactly eight hex digits, so the string is "1", one emoji, "2", "3". The emoji
        // is two UTF-16 units and both must go, leaving "1", then "12:", then "12:3".
        QTest::newRow("emoji går heil, så vidare") << u"1\U0001F60023"_s << "12:3";
        QTest::newRow("emoji med hudfarge") << u"1\U0001F44D\U0001F3FD2"_s << "12:";
        QTest::newRow("kombinerande teikn går, 1 blir") << u"1[\u0301]2"_s << "12:";
        QTest::newRow("kontrollteikn") << u"1\u00072"_s << "12:";
        // The first 9 is padded to "09:", and no 9 can start the minutes, so nothing more is kept.
        QTest::newRow("lim inn 99:99") << "[99:99]"
                                       << "09:";
        QTest::newRow("lim inn 23:59") << "[23:59]"
                                       << "23:59";
        QTest::newRow("lim inn 24:00") << "[24:00]"
                                       << "2";
        QTest::newRow("lim inn utan kolon") << "[0815]"
                                            << "08:15";
        QTest::newRow("lim inn timar") << "[12]"
                                       << "12:";
        // Unlike a bad character typed alone, one inside a paste also costs what follows it: here
        // it comes first and nothing is left, while "24:00" above keeps its "2".
        QTest::newRow("lim inn med kontrollteikn først") << u"[\u000112:30]"_s << "";
        QTest::newRow("lim inn med emoji først") << u"[\U0001F60012:30]"_s << "";
        QTest::newRow("lim inn ugyldige minutt") << "12:[99]"
                                                 << "12:";
        // The paste makes "23:59:00": its 9 completes the time and the rest is past the fifth
        // character.
        QTest::newRow("lim inn over ferdig tid") << "23:5[9:00]"
                                                 << "23:59";
    }
    void tidsfilter() {
        QFETCH(QString, tasting);
        QFETCH(QString, resultat);
        NyttFagController skjema;
        TextFelt &felt = *skjema.startTidInput();
        QTextBoundaryFinder teikn(QTextBoundaryFinder::Grapheme, tasting);
        // The next index is wherever the finder stands, so each branch below must move it forward
        // or the loop never ends.
        for (qsizetype i = 0; i < tasting.size(); i = teikn.position()) {
            teikn.setPosition(i);
            if (tasting[i] == u'<') {
                // chopped(1) needs a field that isn't empty, so a row may only use "<" after
                // something that leaves text.
                felt.setTekst(felt.tekst().chopped(1));
                teikn.toNextBoundary();
            } else if (tasting[i] == u'[') {
                const qsizetype slutt = tasting.indexOf(u']', i);
                felt.setTekst(felt.tekst() + tasting.mid(i + 1, slutt - i - 1));
                // The position is set outright because a combining mark just after "[" forms one
                // grapheme with it, and grapheme steps would not follow the brackets.
                teikn.setPosition(slutt + 1);
            } else {
                // toNextBoundary() both moves the finder and gives the length: an emoji at index 1
                // ends at 3, so two units are added together.
                felt.setTekst(felt.tekst() + tasting.mid(i, teikn.toNextBoundary() - i));
            }
            // The filter runs after every step, not once at the end, since the result depends on
            // the way there: "8<" gives "0" only because "8" had become "08:" first.
            skjema.tidInputEndra(&felt);
        }
        QCOMPARE(felt.tekst(), resultat);
        QCOMPARE(felt.verdi(), resultat);
    }

    // Rows of the table above typed with real keys into the form in a window.
    void tidsfilterMedTastaturet_data() {
        QTest::addColumn<QString>("tasting");
        QTest::addColumn<QString>("resultat");
        QTest::newRow("8:15") << "8:15"
                              << "08:15";
        QTest::newRow("930") << "930"
                             << "09:30";
        QTest::newRow("8 får 0") << "8"
                                 << "08:";
        QTest::newRow("7:5") << "7:5"
                             << "07:5";
        QTest::newRow("1 blir") << "1"
                                << "1";
        QTest::newRow("1 2 gir kolon") << "12"
                                       << "12:";
        QTest::newRow("2 så 4 blir borte") << "24"
                                           << "2";
        QTest::newRow("attende over kolon") << "12<"
                                            << "1";
        QTest::newRow("lim inn 8:15") << "[8:15]"
                                      << "08:15";
    }
    void tidsfilterMedTastaturet() {
        QFETCH(QString, tasting);
        QFETCH(QString, resultat);
        QQmlEngine motor;
        motor.addImportPath(QStringLiteral(DURMO_QML_MAPPE));
        // Declared after the engine, so the window is destroyed before the engine its items belong
        // to.
        const auto vindauge = opneVindauge(motor, vindaugeQml);
        QVERIFY(vindauge);
        // Nothing is clicked: the form must give the start field focus by itself when the window
        // opens.
        QQuickItem *start = vindauge->activeFocusItem();
        QVERIFY(start);
        tast(vindauge.get(), tasting);
        QCOMPARE(start->property("text").toString(), resultat);
        // The item's text and the field object behind it are checked separately, as a filter that
        // corrected only one of them would leave the form showing another time than it uses.
        QCOMPARE(start->property("tilstand").value<TextFelt *>()->tekst(), resultat);
    }

    // A lesson needs two whole times, the end after the start, and a subject; until it has
    // them, confirming adds nothing and the form says what is missing, first in its order.
    void leggTil_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("slutt");
        QTest::addColumn<QString>("fagnavn");
        QTest::addColumn<QString>("mangel");
        QTest::newRow("tomt skjema") << ""
                                     << ""
                                     << "" << manglarStart;
        QTest::newRow("berre fag") << ""
                                   << ""
                                   << "Matte" << manglarStart;
        QTest::newRow("halv start") << "12:"
                                    << "13:00"
                                    << "Matte" << manglarStart;
        // setTekst() is called here without tidInputEndra(), so "13" stays as it is, without a
        // colon, and counts as half a time.
        QTest::newRow("halv slutt") << "12:00"
                                    << "13"
                                    << "Matte" << manglarSlutt;
        QTest::newRow("utan slutt") << "12:00"
                                    << ""
                                    << "Matte" << manglarSlutt;
        QTest::newRow("slutt før start") << "12:00"
                                         << "11:45"
                                         << "Matte" << sluttFørStart;
        // An end equal to the start is refused too, so no lesson can last zero minutes.
        QTest::newRow("slutt lik start") << "12:00"
                                         << "12:00"
                                         << "Matte" << sluttFørStart;
        QTest::newRow("utan fag") << "12:00"
                                  << "12:45"
                                  << "" << manglarFag;
        QTest::newRow("fag av mellomrom") << "12:00"
                                          << "12:45"
                                          << "  " << manglarFag;
        QTest::newRow("heilt") << "12:00"
                               << "12:45"
                               << "Matte"
                               << "";
        QTest::newRow("heile døgeret") << "00:00"
                                       << "23:59"
                                       << "Matte"
                                       << "";
    }
    void leggTil() {
        QFETCH(QString, start);
        QFETCH(QString, slutt);
        QFETCH(QString, fagnavn);
        QFETCH(QString, mangel);
        NyttFagController skjema;
        QSignalSpy endra(&skjema, &NyttFagController::mangelEndra);
        skjema.startTidInput()->setTekst(start);
        skjema.sluttTidInput()->setTekst(slutt);
        skjema.setProperty("fagnavnInput", fagnavn);
        // The signal must follow any input, even when the message stays the same: in "berre fag"
        // it is manglarStart before and after. Setting empty text in empty fields must not send
        // it.
        QCOMPARE(endra.isEmpty(), start.isEmpty() && slutt.isEmpty() && fagnavn.isEmpty());
        QCOMPARE(skjema.property("mangel").toString(), mangel);
        QCOMPARE(skjema.property("kanLeggjeTil").toBool(), mangel.isEmpty());

        QSignalSpy nytt(&skjema, &NyttFagController::nyttFag);
        QSignalSpy lukk(&skjema, &NyttFagController::lukk);
        skjema.trykkteFerdig();
        QCOMPARE(nytt.size(), mangel.isEmpty() ? 1 : 0);
        // The form closes only when a lesson was sent, so a refused confirmation keeps what the
        // user has typed.
        QCOMPARE(lukk.size(), nytt.size());
        if (!nytt.isEmpty()) {
            const FagCelleData fag = nytt.takeFirst().at(0).value<FagCelleData>();
            // The extra parentheses keep the commas inside the braces from being read as separate
            // macro arguments.
            QCOMPARE((QStringList{fag.timestart, fag.timeslutt, fag.fagnavn}),
                     (QStringList{start, slutt, fagnavn}));
        }
    }

    // With the keyboard alone: the line above the disabled add button (also its description
    // for a screen reader) follows what is typed; Return in the last field adds nothing while
    // a subject is missing; once the lesson is complete Tab reaches the button and Space adds
    // it.
    void skjemaetSeierKvaSomManglar() {
        QQmlEngine motor;
        motor.addImportPath(QStringLiteral(DURMO_QML_MAPPE));
        QStringList åtvaringar;
        // Connected before the window is opened, so that warnings from loading the QML are caught
        // as well; the list must still be empty at the end of the test.
        connect(&motor, &QQmlEngine::warnings, this, [&](const QList<QQmlError> &feil) {
            for (const QQmlError &f : feil)
                åtvaringar.append(f.toString());
        });
        const auto vindauge = opneVindauge(motor, vindaugeQml);
        QVERIFY(vindauge);
        QQuickItem *rot = vindauge->contentItem();
        // Items without a `kontroller` property give an invalid QVariant, which converts to null,
        // so only the form itself matches.
        QQuickItem *side = finn(rot, [](QQuickItem *i) {
            return i->property("kontroller").value<NyttFagController *>() != nullptr;
        });
        QQuickItem *linje = finn(rot, [](QQuickItem *i) { return i->objectName() == "mangel"; });
        QQuickItem *knapp = finn(rot, [](QQuickItem *i) { return i->objectName() == "leggTil"; });
        QVERIFY(side && linje && knapp);
        auto *skjema = side->property("kontroller").value<NyttFagController *>();
        QSignalSpy nytt(skjema, &NyttFagController::nyttFag);
        const auto viser = [&](const QString &mangel) {
            return linje->property("text").toString() == mangel &&
                   lesar(linje)->text(QAccessible::Name) == mangel &&
                   knapp->isEnabled() == mangel.isEmpty() &&
                   lesar(knapp)->text(QAccessible::Name) == u"Legg til"_s &&
                   lesar(knapp)->text(QAccessible::Description) == mangel;
        };
        QVERIFY(viser(manglarStart));

        tast(vindauge.get(), u"815"_s);
        QTest::keyClick(vindauge.get(), Qt::Key_Return);
        QVERIFY(viser(manglarSlutt));
        // The filter makes this 07:30, which is before the start at 08:15.
        tast(vindauge.get(), u"730"_s);
        QVERIFY(viser(sluttFørStart));
        QTest::qWait(100);
        lagreBilete(vindauge.get(), u"nyttfag-slutt-for-start"_s);

        // Selecting everything lets "9" replace 07:30. Without it the field would already hold
        // five characters and take no more.
        QTest::keyClick(vindauge.get(), Qt::Key_A, Qt::ControlModifier);
        tast(vindauge.get(), u"900"_s);
        QVERIFY(viser(manglarFag));
        // Three Returns go from the end field through the subject to the last field, and the
        // fourth is pressed there, where it tries to confirm.
        for (int felt = 0; felt < 4; ++felt)
            QTest::keyClick(vindauge.get(), Qt::Key_Return);
        QCOMPARE(nytt.size(), 0);
        QVERIFY(viser(manglarFag));
        QTest::qWait(100);
        lagreBilete(vindauge.get(), u"nyttfag-utan-fag"_s);

        // Two steps back from the last field is the subject; the three Tabs further down pass the
        // two fields after it and land on the button, which can take focus only once it is
        // enabled.
        for (int felt = 0; felt < 2; ++felt)
            QTest::keyClick(vindauge.get(), Qt::Key_Backtab);
        tast(vindauge.get(), u"Kor"_s);
        QVERIFY(viser(QString()));
        for (int felt = 0; felt < 3; ++felt)
            QTest::keyClick(vindauge.get(), Qt::Key_Tab);
        QCOMPARE(vindauge->activeFocusItem(), knapp);
        QTest::keyClick(vindauge.get(), Qt::Key_Space);
        QCOMPARE(nytt.size(), 1);
        const FagCelleData fag = nytt.takeFirst().at(0).value<FagCelleData>();
        QCOMPARE((QStringList{fag.timestart, fag.timeslutt, fag.fagnavn}),
                 (QStringList{"08:15", "09:00", "Kor"}));
        QCOMPARE(åtvaringar, QStringList());
    }

    void ferdigMelderEitNyttFag() {
        QList<FagCelleData> nye;
        // Both rounds enter exactly the same lesson, so a difference between the two can only come
        // from the identifiers made for each.
        for (int i = 0; i < 2; ++i) {
            NyttFagController skjema;
            QSignalSpy lukk(&skjema, &NyttFagController::lukk);
            // Each lesson is copied into the list, since the controller that sent it is gone when
            // its round ends.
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
        // The form has no input for these two, so they must be absent rather than empty values.
        QVERIFY(!a.lerarnavn && !a.aksentfarge);
        QVERIFY(*a.unik != *b.unik && *a.id != *b.id && *a.id != *a.unik);

        NyttFagController avbrote;
        QSignalSpy lukk(&avbrote, &NyttFagController::lukk);
        QSignalSpy nytt(&avbrote, &NyttFagController::nyttFag);
        // Cancelling sends the same closing signal as a finished lesson, so only the missing
        // nyttFag tells the two apart.
        avbrote.avbryt();
        QCOMPARE(lukk.count(), 1);
        QCOMPARE(nytt.count(), 0);
    }

    void berreNedsteFeltaFlytterSkjemaet() {
        NyttFagController skjema;
        QCOMPARE(skjema.forskyving(NyttFagController::Start, 300), 0);
        QCOMPARE(skjema.forskyving(NyttFagController::Fagnavn, 300), 0);
        // The answer is either 0 or the whole second argument negated, never something between:
        // 300 gives -300 for the two lowest fields.
        QCOMPARE(skjema.forskyving(NyttFagController::Lerarkode, 300), -300);
        QCOMPARE(skjema.forskyving(NyttFagController::Romnummer, 300), -300);
    }
};

// QTEST_MAIN creates the application object before the test object; the windows, key events and
// clipboard above need it.
QTEST_MAIN(TstNyttFag)
#include "tst_nyttfag.moc"
