// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Mottakar.h"

#include "brakvel/Fjor.h"
#include "brakvel/ModalActionsheet.h"
#include "brakvel/ModalActionsheetKontroller.h"
#include "brakvel/ModalActionsheetMeny.h"
#include "brakvel/PickerView.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

namespace {

// Shows the sheet as its view does: loaded, about to appear, in place.
void vis(ModalActionsheetKontroller &ark) {
    // The order matters: the tests read the sheet's full height first after viewDidAppear(), and
    // taps, drags and chosen rows have no effect before it.
    ark.viewDidLoad();
    ark.viewWillAppear();
    ark.viewDidAppear();
}

// Three entries with the first one marked as chosen. The last action carries a sender though
// trykt() takes no argument, which shows whether a menu choice leaves the sender out.
QList<Menycelle> fargemeny(Mottakar *mottakar) {
    return {{QStringLiteral("Raud"), true, {}, Action{mottakar, "trykt"}},
            {QStringLiteral("Blå"), false, {}, Action{mottakar, "trykt"}},
            {QStringLiteral("Grøn"), false, {}, Action{mottakar, "trykt", 1}}};
}

// Translates the colour names of a picker's rows, as the program's tables could.
class Fargeomsetjar : public QTranslator {
public:
    QString translate(const char *kontekst, const char *kjelde, const char *, int) const override {
        // Answers for one context and one word. The null string for everything else makes Qt fall
        // back to the source text.
        if (qstrcmp(kontekst, "PickerView") == 0 && QString::fromUtf8(kjelde) == "Blå")
            return QStringLiteral("Blue");
        return {};
    }
};

} // namespace

// The action sheet's rows, sizes and closing rules, without a view: the tests play the view's
// part (its steps and the end of its animations) themselves.
class TstBrakvelActionsheet : public QObject {
    Q_OBJECT

private slots:
    void storleikar_data() {
        QTest::addColumn<int>("rader");
        QTest::addColumn<int>("cellehogd");
        QTest::addColumn<qreal>("arkHogd");
        QTest::addColumn<qreal>("listeHogd");
        // Without a set height a row counts 50, and the list has 20 besides: 3 * 50 + 20 = 170.
        // The sheet is 200 higher than its list, hence 370.
        QTest::newRow("tre rader, utan radhøgd") << 3 << 0 << 370.0 << 170.0;
        QTest::newRow("ei rad") << 1 << 0 << 270.0 << 70.0;
        // An empty sheet keeps the fixed parts: 20 for the list and 220 in all.
        QTest::newRow("ingen rader") << 0 << 0 << 220.0 << 20.0;
        // A set height replaces the 50: 2 * 60 + 20 = 140, and 340 for the sheet.
        QTest::newRow("to rader à 60") << 2 << 60 << 340.0 << 140.0;
    }
    void storleikar() {
        QFETCH(int, rader);
        QFETCH(int, cellehogd);
        QFETCH(qreal, arkHogd);
        QFETCH(qreal, listeHogd);
        ModalActionsheetKontroller ark;
        for (int i = 0; i < rader; ++i)
            ark.addAction(QStringLiteral("Rad %1").arg(i));
        // 0 in the table means that no height is set, and the sheet then reports none instead of a
        // default.
        if (cellehogd > 0)
            ark.setCellehogd(cellehogd);
        else
            QVERIFY(!ark.cellehøgd());
        QCOMPARE(ark.modalHeight(), 100.0);

        ark.viewDidLoad();
        // Watches the list model from here on and fails the test if its signals and its row counts
        // disagree.
        QAbstractItemModelTester tester(ark.modalActions());
        ark.viewWillAppear();
        QCOMPARE(ark.hogd(), arkHogd);
        QCOMPARE(ark.modalActions()->hogd(), listeHogd);
        // hogd() is already worked out, but modalHeight() holds its starting value of 100 until
        // the sheet has appeared.
        QCOMPARE(ark.modalHeight(), 100.0);
        ark.viewDidAppear();
        QCOMPARE(ark.modalHeight(), arkHogd);
        QCOMPARE(ark.tilstand(), ModalActionsheetKontroller::Vist);
    }

    void actionRadKjoyrerForstNaarArketErLukka() {
        Mottakar mottakar;
        ModalActionsheetKontroller ark;
        ark.addAction(QStringLiteral("Trykk"), {}, &mottakar, QStringLiteral("trykt"));
        vis(ark);
        QSignalSpy lukka(&ark, &ModalActionsheetKontroller::lukka);

        // Choosing a row just starts the closing. The action waits until the view says that the
        // animation has ended, which vartLukka() stands for here.
        ark.modalActions()->velRad(0);
        QCOMPARE(ark.tilstand(), ModalActionsheetKontroller::Lukkar);
        QVERIFY(mottakar.kall.isEmpty());
        QCOMPARE(lukka.count(), 0);

        ark.vartLukka();
        QCOMPARE(mottakar.kall, QStringList{"trykt"});
        QCOMPARE(ark.tilstand(), ModalActionsheetKontroller::Lukka);
        QCOMPARE(lukka.count(), 1);
        // A repeated message that the sheet has closed must not run the action a second time.
        ark.vartLukka();
        QCOMPARE(mottakar.kall, QStringList{"trykt"});
    }

    // Rows chosen while the sheet slides out run nothing more.
    void berreDenFyrsteRadaKjoyrer() {
        Mottakar mottakar;
        ModalActionsheetKontroller ark;
        ark.addAction(QStringLiteral("Ein"), {}, &mottakar, QStringLiteral("trykt"));
        ark.addAction(QStringLiteral("To"), {}, &mottakar, QStringLiteral("slett"));
        vis(ark);
        ark.modalActions()->velRad(0);
        // The sheet is already closing, so this choice is ignored; the second row would have
        // logged "slett".
        ark.modalActions()->velRad(1);
        ark.vartLukka();
        QCOMPARE(mottakar.kall, QStringList{"trykt"});
    }

    void radaSjolvErArgumentetUtanSender() {
        Mottakar mottakar;
        ModalActionsheetKontroller ark;
        ark.addAction(QStringLiteral("Fjern"), QUrl(QStringLiteral("qrc:/x.svg")), &mottakar,
                      QStringLiteral("slett"));
        vis(ark);
        // slett() takes one argument and the action has no sender, so the row is handed over
        // instead, which lets one operation serve several rows.
        ark.modalActions()->velRad(0);
        ark.vartLukka();
        QCOMPARE(mottakar.kall, QStringList{"slett"});
        QCOMPARE(mottakar.rad.tekst, QStringLiteral("Fjern"));
        QCOMPARE(mottakar.rad.bilde, QUrl(QStringLiteral("qrc:/x.svg")));
        QVERIFY(!mottakar.rad.erMeny);
    }

    void senderenGaarFramforRada() {
        Mottakar mottakar;
        ActionsheetAction rad;
        rad.tekst = QStringLiteral("Sju");
        // With a sender of its own the operation gets 7 and not the row. tal() could not have been
        // run with a row as its int.
        rad.action = Action{&mottakar, "tal", 7};
        ModalActionsheetKontroller ark({rad});
        vis(ark);
        ark.modalActions()->velRad(0);
        ark.vartLukka();
        QCOMPARE(mottakar.kall, QStringList{"tal"});
        QCOMPARE(mottakar.argument, QVariant(7));
    }

    void radUtanTargetOgSelectorBerreLukkar() {
        ModalActionsheetKontroller ark;
        ark.addAction(QStringLiteral("Ingenting"));
        const ActionsheetAction &rad = ark.actions().at(0);
        // A row without target and selector is pointed at the sheet itself and an operation called
        // "ingenting", so it goes the same way as other rows and closes the sheet.
        QCOMPARE(rad.action->target, &ark);
        QCOMPARE(rad.action->selector, QByteArray("ingenting"));
        QVERIFY(!rad.action->sender);
        QVERIFY(!rad.erMeny);
        QVERIFY(!rad.menytekst);
        QVERIFY(rad.menyceller.isEmpty());
        vis(ark);
        QSignalSpy lukka(&ark, &ModalActionsheetKontroller::lukka);
        ark.modalActions()->velRad(0);
        ark.vartLukka();
        QCOMPARE(lukka.count(), 1);
    }

    void radUtanforListaGjerIngenting_data() {
        QTest::addColumn<int>("rad");
        // The list below has rows 0 and 1, so -1 and 2 lie just outside either end.
        QTest::newRow("før den fyrste") << -1;
        QTest::newRow("etter den siste") << 2;
        QTest::newRow("langt etter") << 100;
    }
    void radUtanforListaGjerIngenting() {
        QFETCH(int, rad);
        Mottakar mottakar;
        ModalActionsheetKontroller ark;
        ark.addAction(QStringLiteral("Ein"), {}, &mottakar, QStringLiteral("trykt"));
        ark.addMeny(QStringLiteral("Farge"), {}, fargemeny(&mottakar), QStringLiteral("Raud"));
        vis(ark);
        ModalActionsheet *liste = ark.modalActions();
        QSignalSpy vald(liste, &ModalActionsheet::celleVartVald);
        QSignalSpy meny(liste, &ModalActionsheet::menyVartVald);

        liste->velRad(rad);
        // The list's own functions first: a bad row with a good entry, then the menu row with an
        // entry past its three, then an entry when no sub-menu is open.
        liste->endreVal(rad, 0);
        liste->endreVal(1, rad + 10);
        liste->menycelleVald(rad);
        // These signals are sent by hand, past the list's checks, so that the controller's
        // handling of bad numbers is tried on its own.
        emit liste->celleVartVald(rad);
        emit liste->menyVartVald(rad, 0);
        emit liste->menyVartVald(1, rad + 10);

        // Just the signals sent by hand are counted: one and two. The list itself sent none for
        // the bad numbers.
        QCOMPARE(vald.count(), 1);
        QCOMPARE(meny.count(), 2);
        QCOMPARE(ark.tilstand(), ModalActionsheetKontroller::Vist);
        QCOMPARE(liste->meny(), nullptr);
        QCOMPARE(liste->celler().at(1).menytekst, QStringLiteral("Raud"));
        QVERIFY(mottakar.kall.isEmpty());
    }

    void menyvalKjoyrerStraksOgHeldArketOpe() {
        Mottakar mottakar;
        ModalActionsheetKontroller ark;
        ark.addAction(QStringLiteral("Ein"));
        ark.addMeny(QStringLiteral("Farge"), {}, fargemeny(&mottakar), QStringLiteral("Raud"));
        const ActionsheetAction &menyrad = ark.actions().at(1);
        QVERIFY(menyrad.erMeny);
        // A menu row has no action of its own; the actions belong to its entries.
        QVERIFY(!menyrad.action);
        QCOMPARE(menyrad.menytekst, QStringLiteral("Raud"));
        vis(ark);
        ModalActionsheet *liste = ark.modalActions();
        QAbstractItemModelTester tester(liste);

        // Choosing a menu row opens its sub-menu instead of closing the sheet.
        liste->velRad(1);
        QCOMPARE(liste->valdMeny(), 1);
        ModalActionsheetMeny *meny = liste->meny();
        QVERIFY(meny);
        QCOMPARE(meny->tittel(), QStringLiteral("Farge"));
        PickerView *picker = meny->pickerView();
        QCOMPARE(picker->celler(), (QStringList{"Raud", "Blå", "Grøn"}));
        // The mark in the picker comes from the row's current choice, "Raud".
        QVERIFY(picker->erValgt(0));
        QVERIFY(!picker->erValgt(1));

        // Picks "Grøn", whose action has a sender that trykt() cannot take. With the sender the
        // operation would be refused, so the logged call shows that it was left out.
        picker->velg(2);
        // The entry's action runs at once and without its sender; the sheet stays open.
        QCOMPARE(mottakar.kall, QStringList{"trykt"});
        QCOMPARE(ark.tilstand(), ModalActionsheetKontroller::Vist);
        QCOMPARE(liste->meny(), nullptr);
        const ActionsheetAction &rad = liste->celler().at(1);
        QCOMPARE(rad.menytekst, QStringLiteral("Grøn"));
        // The view reads the text through the model's role, so the new choice has to show there as
        // well as in the stored row.
        QCOMPARE(liste->data(liste->index(1), ModalActionsheet::MenytekstRolle).toString(),
                 QStringLiteral("Grøn"));
        QList<bool> vald;
        for (const Menycelle &celle : rad.menyceller)
            vald << celle.vald;
        // The mark has moved: the old choice is cleared when the new one is set, so one entry is
        // marked.
        QCOMPARE(vald, (QList<bool>{false, false, true}));

        // The sub-menu opens again with the new choice marked.
        liste->velRad(1);
        QVERIFY(!liste->meny()->pickerView()->erValgt(0));
        QVERIFY(liste->meny()->pickerView()->erValgt(2));
    }

    // The sub-menu finds the entry by the text its row shows, translated or not.
    void menyvalMedOmsettNamn() {
        Fargeomsetjar omsetjar;
        // Installed before the sheet is shown, so the picker's texts are translated when they are
        // looked up.
        QCoreApplication::installTranslator(&omsetjar);
        Mottakar mottakar;
        ModalActionsheetKontroller ark;
        // The two entries run different operations: "verdi" in the log would mean that the wrong
        // one was found.
        ark.addMeny(QStringLiteral("Farge"), {},
                    {{QStringLiteral("Raud"), true, {}, Action{&mottakar, "verdi", 1}},
                     {QStringLiteral("Blå"), false, {}, Action{&mottakar, "trykt"}}},
                    QStringLiteral("Raud"));
        vis(ark);
        ark.modalActions()->velRad(0);
        PickerView *picker = ark.modalActions()->meny()->pickerView();
        QCOMPARE(picker->tekst(1), QStringLiteral("Blue"));
        // The picker shows "Blue" while the entry is stored as "Blå"; the choice must still lead
        // back to that entry, and the row keeps the untranslated text.
        picker->velg(1);
        QCoreApplication::removeTranslator(&omsetjar);
        QCOMPARE(mottakar.kall, QStringList{"trykt"});
        QCOMPARE(ark.modalActions()->celler().at(0).menytekst, QStringLiteral("Blå"));
    }

    void tappLukkarBerreOverGrensa_data() {
        QTest::addColumn<qreal>("y");
        QTest::addColumn<bool>("lukkar");
        QTest::newRow("øvst") << 0.0 << true;
        // In a view 800 high the limit lies at 670, which is 130 above the bottom. A tap exactly
        // on it does not close the sheet.
        QTest::newRow("like over grensa") << 669.5 << true;
        QTest::newRow("på grensa") << 670.0 << false;
        QTest::newRow("nedst") << 799.0 << false;
    }
    void tappLukkarBerreOverGrensa() {
        QFETCH(qreal, y);
        QFETCH(bool, lukkar);
        Mottakar mottakar;
        ModalActionsheetKontroller ark;
        ark.addAction(QStringLiteral("Ein"), {}, &mottakar, QStringLiteral("trykt"));
        vis(ark);
        ark.touchesEnded(y, 800);
        QCOMPARE(ark.tilstand(),
                 lukkar ? ModalActionsheetKontroller::Lukkar : ModalActionsheetKontroller::Vist);
        // Called whether or not the tap closed the sheet: no row was chosen, so nothing may run in
        // either case.
        ark.vartLukka();
        QVERIFY(mottakar.kall.isEmpty());
    }

    void drag_data() {
        QTest::addColumn<QList<qreal>>("steg");
        QTest::addColumn<bool>("lukkar");
        QTest::addColumn<qreal>("forskyving");
        // The sheet follows at a fifth of the finger's movement. The steps are totals since the
        // drag began, not additions: 60 / 5 = 12, where a sum of 20 and 60 would have given 16.
        QTest::newRow("kort drag") << QList<qreal>{20, 60} << false << 12.0;
        // 149 is the last whole number that does not close: 149 / 5 = 29.8. At 150 the sheet
        // starts closing.
        QTest::newRow("like under grensa") << QList<qreal>{149} << false << 29.8;
        QTest::newRow("opp") << QList<qreal>{-50} << false << -10.0;
        // The step that reaches the limit does not move the sheet further, so the offset stays at
        // 40 / 5 = 8.
        QTest::newRow("langt drag") << QList<qreal>{40, 150} << true << 8.0;
        // The first step closes before the sheet has moved, and the later 10 is ignored: a drag
        // that has passed the limit cannot be taken back.
        QTest::newRow("langt drag, så attende") << QList<qreal>{200, 10} << true << 0.0;
    }
    void drag() {
        QFETCH(QList<qreal>, steg);
        QFETCH(bool, lukkar);
        QFETCH(qreal, forskyving);
        bool fullfort = false;
        ModalActionsheetKontroller ark;
        ark.addAction(QStringLiteral("Ein"));
        vis(ark);
        for (qreal translasjon : steg)
            ark.sveipeanim(translasjon, ModalActionsheetKontroller::Flyttar);
        QCOMPARE(ark.listeForskyving(), forskyving);
        QCOMPARE(ark.tilstand(),
                 lukkar ? ModalActionsheetKontroller::DraLukkar : ModalActionsheetKontroller::Vist);
        QVERIFY(ark.drar() || lukkar);

        // Letting go below the limit puts the sheet back at 0 and ends the drag.
        ark.sveipeanim(0, ModalActionsheetKontroller::Sleppt);
        if (!lukkar) {
            QCOMPARE(ark.listeForskyving(), 0.0);
            QVERIFY(!ark.drar());
            return;
        }
        // The drag has already begun the closing, but the completion given now is still kept and
        // run when the sheet has gone.
        ark.close([&] { fullfort = true; });
        ark.vartLukka();
        QVERIFY(fullfort);
        QCOMPARE(ark.tilstand(), ModalActionsheetKontroller::Lukka);
    }

    void avbrytGaarAttendeFraMenyenFyrst() {
        Mottakar mottakar;
        ModalActionsheetKontroller ark;
        ark.addMeny(QStringLiteral("Farge"), {}, fargemeny(&mottakar), QStringLiteral("Raud"));
        vis(ark);
        ark.modalActions()->velRad(0);
        QVERIFY(ark.modalActions()->meny());
        // The first cancel just leaves the sub-menu; the sheet closes on the second, when there is
        // no sub-menu to go back from.
        ark.avbryt();
        QCOMPARE(ark.modalActions()->meny(), nullptr);
        QCOMPARE(ark.tilstand(), ModalActionsheetKontroller::Vist);
        ark.avbryt();
        QCOMPARE(ark.tilstand(), ModalActionsheetKontroller::Lukkar);
        ark.vartLukka();
        QVERIFY(mottakar.kall.isEmpty());
    }

    void closeKjoyrerKvarCompletionEiGong() {
        ModalActionsheetKontroller ark;
        vis(ark);
        QStringList kjort;
        ark.close([&] { kjort << "ein"; });
        // A second close() while the sheet is closing adds its completion behind the first;
        // neither replaces it nor runs it early.
        ark.close([&] { kjort << "to"; });
        QVERIFY(kjort.isEmpty());
        ark.vartLukka();
        QCOMPARE(kjort, (QStringList{"ein", "to"}));
        // The sheet is already gone, so there is no animation to wait for and the completion runs
        // inside the call. The two earlier ones are not run again.
        ark.close([&] { kjort << "tre"; });
        QCOMPARE(kjort, (QStringList{"ein", "to", "tre"}));
    }

    // A sheet that has gone can be shown again, back at its rows, and runs what is chosen then.
    void kanVisastAtt() {
        Mottakar mottakar;
        ModalActionsheetKontroller ark;
        ark.addAction(QStringLiteral("Ein"), {}, &mottakar, QStringLiteral("trykt"));
        ark.addMeny(QStringLiteral("Farge"), {}, fargemeny(&mottakar), QStringLiteral("Raud"));
        vis(ark);
        // Leaves as much behind as possible before closing: an open sub-menu and a drag of 40,
        // which is below the limit and moves the sheet by 8. All of it must be reset once the
        // sheet has closed.
        ark.modalActions()->velRad(1);
        ark.sveipeanim(40, ModalActionsheetKontroller::Flyttar);
        ark.touchesEnded(0, 800);
        ark.vartLukka();
        QCOMPARE(ark.modalActions()->meny(), nullptr);
        QCOMPARE(ark.listeForskyving(), 0.0);
        QVERIFY(!ark.drar());

        // Showing again starts from viewWillAppear(), without another viewDidLoad(), and brings
        // the state back to Ny.
        ark.viewWillAppear();
        QCOMPARE(ark.tilstand(), ModalActionsheetKontroller::Ny);
        ark.viewDidAppear();
        ark.modalActions()->velRad(0);
        ark.vartLukka();
        QCOMPARE(mottakar.kall, QStringList{"trykt"});
    }

    void tappOgDragVertIkkjeHoyrtForArketErVist() {
        ModalActionsheetKontroller ark;
        ark.addAction(QStringLiteral("Ein"));
        ark.viewDidLoad();
        ark.viewWillAppear();
        // All three would close a sheet that is in place: a tap at the top, a drag well past 150
        // and a chosen row. Before viewDidAppear() they leave the state at Ny.
        ark.touchesEnded(0, 800);
        ark.sveipeanim(300, ModalActionsheetKontroller::Flyttar);
        ark.modalActions()->velRad(0);
        QCOMPARE(ark.tilstand(), ModalActionsheetKontroller::Ny);
    }

    // The keyboard's focus goes over the rows and then the cancel button (the place after the
    // last row), stops at both ends, and starts on the first row each time the sheet shows.
    void tastaturfokus_data() {
        QTest::addColumn<int>("rader");
        QTest::addColumn<QList<int>>("steg");
        QTest::addColumn<QList<int>>("plassar");
        // Two rows take places 0 and 1, and the cancel button is place 2, where a third step down
        // stays.
        QTest::newRow("ned til avbryt og ikkje lenger")
            << 2 << QList<int>{1, 1, 1} << QList<int>{1, 2, 2};
        QTest::newRow("opp frå den fyrste") << 2 << QList<int>{-1} << QList<int>{0};
        QTest::newRow("ned og opp att")
            << 3 << QList<int>{1, 1, -1, -1, -1} << QList<int>{1, 2, 1, 0, 0};
        // Without rows the cancel button is place 0, so there is nowhere to move in either
        // direction.
        QTest::newRow("ingen rader, berre avbryt") << 0 << QList<int>{1, -1} << QList<int>{0, 0};
    }
    void tastaturfokus() {
        QFETCH(int, rader);
        QFETCH(QList<int>, steg);
        QFETCH(QList<int>, plassar);
        ModalActionsheetKontroller ark;
        for (int i = 0; i < rader; ++i)
            ark.addAction(QStringLiteral("Rad %1").arg(i));
        vis(ark);
        ModalActionsheet *liste = ark.modalActions();
        QCOMPARE(liste->markert(), 0);
        QList<int> markert;
        for (int s : steg) {
            // The step is relative to the current place, and the place is noted after each step so
            // that a stop at an end is seen where it happens.
            liste->flyttMarkering(s);
            markert << liste->markert();
        }
        QCOMPARE(markert, plassar);

        // Tab puts it anywhere on the sheet, but nowhere off it.
        for (int plass : {-1, rader + 1, rader})
            liste->settMarkert(plass);
        // The places before the first row and after the cancel button are refused; the last one
        // set, equal to the number of rows, is the button itself.
        QCOMPARE(liste->markert(), rader);
        // Closes the sheet with the focus on the cancel button, so the check after the next
        // viewWillAppear() shows that it is moved back to 0.
        ark.touchesEnded(0, 800);
        ark.vartLukka();
        ark.viewWillAppear();
        QCOMPARE(liste->markert(), 0);
    }

    // A row that destroys something says so, in the row and to the list's view.
    void oydeleggjandeRad() {
        ModalActionsheetKontroller ark;
        ark.addAction(QStringLiteral("Skjul"));
        // The last argument marks the row as destructive. It is independent of target and
        // selector, which are left empty here, and is false when not given, as in the row above.
        ark.addAction(QStringLiteral("Fjern"), {}, nullptr, {}, true);
        QCOMPARE(ark.actions().at(0).erOydeleggjande, false);
        QCOMPARE(ark.actions().at(1).erOydeleggjande, true);
        vis(ark);
        ModalActionsheet *liste = ark.modalActions();
        QCOMPARE(liste->data(liste->index(0), ModalActionsheet::OydeleggjandeRolle),
                 QVariant(false));
        QCOMPARE(liste->data(liste->index(1), ModalActionsheet::OydeleggjandeRolle),
                 QVariant(true));
    }

    void fjorkurvene() {
        for (const QEasingCurve &kurve : {Fjor::inn(), Fjor::tilbake()}) {
            // An animation along the curve must begin and end exactly at its two positions, or the
            // sheet would jump at the start or the end.
            QCOMPARE(kurve.valueForProgress(0), 0.0);
            QCOMPARE(kurve.valueForProgress(1), 1.0);
            QVERIFY(kurve.valueForProgress(0.1) > 0);
        }
        // The looser spring swings past its place before it settles; both settle by the end.
        qreal mest = 0;
        // Looks for the highest point in steps of one hundredth. A peak above 1.1 means that the
        // curve goes more than a tenth past its goal.
        for (int i = 0; i <= 100; ++i)
            mest = std::max(mest, Fjor::tilbake().valueForProgress(i / 100.0));
        QVERIFY(mest > 1.1);
        // With a twentieth of the time left, both curves must be within one hundredth of the goal,
        // so that the stop at the end is not seen as a jerk.
        QVERIFY(qAbs(Fjor::inn().valueForProgress(0.95) - 1) < 0.01);
        QVERIFY(qAbs(Fjor::tilbake().valueForProgress(0.95) - 1) < 0.01);
    }
};

QTEST_GUILESS_MAIN(TstBrakvelActionsheet)
#include "tst_brakvel_actionsheet.moc"
