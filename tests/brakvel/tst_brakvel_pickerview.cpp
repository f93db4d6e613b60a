// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "brakvel/PickerView.h"
#include "brakvel/PickerViewDelegat.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

// A delegate that answers every question and writes down the choices it hears.
class Lyttar : public PickerViewDelegat {
public:
    // Rows that erCelleVald answers true for; it is empty unless a test fills it, so by default
    // the delegate marks nothing.
    QList<int> vald;
    QStringList hoyrt;
    QList<int> pickarar;
    // Mutable because the two const questions write to it. It keeps the picker number of each
    // question, not the row asked about.
    mutable QList<int> spurdeMed;

    void valdeCelle(int picker, const QString &tekst) override {
        pickarar << picker;
        hoyrt << tekst;
    }
    QUrl bildeForCelle(int picker, int rad) const override {
        spurdeMed << picker;
        return QUrl(QStringLiteral("qrc:/ikon/%1.svg").arg(rad));
    }
    bool erCelleVald(int picker, int rad) const override {
        spurdeMed << picker;
        return vald.contains(rad);
    }
};

// A delegate that only hears the choice.
class BerreVal : public PickerViewDelegat {
public:
    QStringList hoyrt;
    void valdeCelle(int, const QString &tekst) override { hoyrt << tekst; }
};

// Reads the marking row by row, so comparing the result also catches a row that is marked when it
// should not be, or one too few or too many.
QList<bool> valgt(const PickerView &picker) {
    QList<bool> ut;
    for (int rad = 0; rad < picker.rowCount(); ++rad)
        ut << picker.erValgt(rad);
    return ut;
}

} // namespace

// Each test drives its own picker by direct calls and reads the outcome from the model, the tikk
// signal and what the delegate wrote down. The delegate is handed over by address and declared
// before the picker, so the picker is destroyed first and does not outlive it.
class TstBrakvelPickerView : public QObject {
    Q_OBJECT

private slots:
    void hogd_data() {
        QTest::addColumn<QStringList>("celler");
        QTest::addColumn<qreal>("hogd");
        // The heights follow rows times radhogd plus 8: 3 x 50 + 8 = 158 and 1 x 50 + 8 = 58. With
        // no rows the 8 is still there.
        QTest::newRow("tre") << QStringList{"a", "b", "c"} << 158.0;
        QTest::newRow("ei") << QStringList{"a"} << 58.0;
        QTest::newRow("ingen") << QStringList{} << 8.0;
    }
    void hogd() {
        QFETCH(QStringList, celler);
        QFETCH(qreal, hogd);
        PickerView picker;
        // The tester listens to the model's signals and fails the test when they break the model
        // contract. It is attached before setCeller so that it sees the change of rows.
        QAbstractItemModelTester tester(&picker);
        picker.setCeller(celler);
        QCOMPARE(picker.hogd(), hogd);
        QCOMPARE(picker.radhogd(), 50);
        QCOMPARE(picker.rowCount(), celler.size());
    }

    void valetVertMeldtMedTekstOgTikk() {
        Lyttar lyttar;
        PickerView picker;
        QAbstractItemModelTester tester(&picker);
        picker.setCeller({"Raud", "Blå", "Grøn"});
        picker.setDelegat(&lyttar);
        QSignalSpy tikk(&picker, &PickerView::tikk);

        picker.velg(1);
        QCOMPARE(lyttar.hoyrt, QStringList{"Blå"});
        QCOMPARE(picker.valdCelle(), 1);
        QCOMPARE(tikk.count(), 1);
        // The inner parentheses keep the macro from taking the commas in the braces as separators
        // between its arguments.
        QCOMPARE(valgt(picker), (QList<bool>{false, true, false}));

        picker.velg(2);
        QCOMPARE(lyttar.hoyrt, (QStringList{"Blå", "Grøn"}));
        // Choosing row 2 takes the mark off row 1: the user's own choice is one row at a time.
        QCOMPARE(valgt(picker), (QList<bool>{false, false, true}));
        QCOMPARE(tikk.count(), 2);
    }

    void denValdeRadaOgRaderUtanforGjerIngenting_data() {
        QTest::addColumn<int>("rad");
        // The body chooses row 1 of three first, so this row repeats the choice, while -1 and 3
        // lie just outside the valid range 0 to 2.
        QTest::newRow("den valde") << 1;
        QTest::newRow("før den fyrste") << -1;
        QTest::newRow("etter den siste") << 3;
    }
    void denValdeRadaOgRaderUtanforGjerIngenting() {
        QFETCH(int, rad);
        Lyttar lyttar;
        PickerView picker;
        picker.setCeller({"Raud", "Blå", "Grøn"});
        picker.setDelegat(&lyttar);
        picker.velg(1);
        // The spy is made after the first choice, so the tick of that choice is not counted and 0
        // means that the second call was silent.
        QSignalSpy tikk(&picker, &PickerView::tikk);

        picker.velg(rad);
        QCOMPARE(lyttar.hoyrt, QStringList{"Blå"});
        QCOMPARE(tikk.count(), 0);
        QCOMPARE(picker.valdCelle(), 1);
        QCOMPARE(valgt(picker), (QList<bool>{false, true, false}));
    }

    // Rows the delegate marks when they are laid out are not the user's choice: choosing
    // another row leaves them marked.
    void raderDelegatenMerkjerVertIkkjeAvvalde() {
        Lyttar lyttar;
        lyttar.vald = {0};
        PickerView picker;
        picker.setCeller({"Raud", "Blå", "Grøn"});
        picker.setDelegat(&lyttar);
        QCOMPARE(valgt(picker), (QList<bool>{true, false, false}));
        // A mark from the delegate does not become the picker's choice, which stays at -1 until
        // velg is called.
        QCOMPARE(picker.valdCelle(), -1);

        picker.velg(1);
        QCOMPARE(valgt(picker), (QList<bool>{true, true, false}));
        // Row 1 was marked by the user's choice and loses its mark here, while row 0 keeps the one
        // the delegate gave it.
        picker.velg(2);
        QCOMPARE(valgt(picker), (QList<bool>{true, false, true}));
        // Choosing the marked row is a choice like any other.
        picker.velg(0);
        QCOMPARE(lyttar.hoyrt, (QStringList{"Blå", "Grøn", "Raud"}));
        QCOMPARE(valgt(picker), (QList<bool>{true, false, false}));
    }

    void bileteOgPickarnummer() {
        Lyttar lyttar;
        PickerView picker;
        picker.setCeller({"Raud", "Blå"});
        picker.setDelegat(&lyttar);
        QCOMPARE(picker.data(picker.index(1), PickerView::BildeRolle).toUrl(),
                 QUrl(QStringLiteral("qrc:/ikon/1.svg")));
        // Rows are laid out as picker 0; a choice is reported with the tag less one.
        QVERIFY(!lyttar.spurdeMed.isEmpty());
        // all_of also holds for an empty list, so the check just before it is what shows that the
        // delegate was asked at all.
        QVERIFY(std::all_of(lyttar.spurdeMed.begin(), lyttar.spurdeMed.end(),
                            [](int nr) { return nr == 0; }));
        // With no tag set the choice is reported as picker -1, which means the tag starts at 0.
        // With tag 3 it is reported as 2.
        picker.velg(0);
        picker.setTag(3);
        picker.velg(1);
        QCOMPARE(lyttar.pickarar, (QList<int>{-1, 2}));
    }

    // BerreVal overrides valdeCelle alone, so the base class answers the rest: an empty image URL
    // and no marked rows. The choice is still reported.
    void valfrieSporsmaalKanManglaDelegaten() {
        BerreVal lyttar;
        PickerView picker;
        picker.setCeller({"Raud", "Blå"});
        picker.setDelegat(&lyttar);
        QCOMPARE(picker.data(picker.index(0), PickerView::BildeRolle).toUrl(), QUrl());
        QCOMPARE(valgt(picker), (QList<bool>{false, false}));
        picker.velg(1);
        QCOMPARE(lyttar.hoyrt, QStringList{"Blå"});
    }

    void utanDelegatVertValetBerreMerkt() {
        PickerView picker;
        picker.setCeller({"Raud", "Blå"});
        QSignalSpy tikk(&picker, &PickerView::tikk);
        picker.velg(0);
        QCOMPARE(picker.valdCelle(), 0);
        QCOMPARE(tikk.count(), 1);
    }

    // The marking is separate from the choice: moving it changes markert, but reports nothing to
    // the delegate.
    void tastaturMarkering() {
        Lyttar lyttar;
        PickerView picker;
        picker.setCeller({"Raud", "Blå", "Grøn"});
        picker.setDelegat(&lyttar);
        // With no row marked yet, a step back lands on the last row, 2, and the next step goes to
        // 1.
        picker.flyttMarkering(-1);
        QCOMPARE(picker.markert(), 2);
        picker.flyttMarkering(-1);
        QCOMPARE(picker.markert(), 1);
        // Tab reaches any row, but none outside the list.
        for (int rad : {-1, 3, 0})
            picker.settMarkert(rad);
        QCOMPARE(picker.markert(), 0);
        QVERIFY(lyttar.hoyrt.isEmpty());
        // The marking stood at row 0, which exists in the new list too, yet new cells reset it to
        // -1.
        picker.setCeller({"Ein"});
        QCOMPARE(picker.markert(), -1);
        QCOMPARE(picker.valdCelle(), -1);
    }
};

QTEST_GUILESS_MAIN(TstBrakvelPickerView)
#include "tst_brakvel_pickerview.moc"
