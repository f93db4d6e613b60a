// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Mottakar.h"

#include "brakvel/Action.h"

#include <QTest>

// Action finds its operation by name and number of arguments, and runs it with or without
// the sender.
class TstBrakvelAction : public QObject {
    Q_OBJECT

private slots:
    void kjoyr_data() {
        QTest::addColumn<QByteArray>("selector");
        // The sender is optional, so no sender at all is told apart from a sender that is an
        // invalid QVariant. Its presence decides whether an operation with one argument or none is
        // looked for.
        QTest::addColumn<std::optional<QVariant>>("sender");
        QTest::addColumn<bool>("kjort");
        QTest::addColumn<QStringList>("kall");
        QTest::addColumn<QVariant>("argument");
        const std::optional<QVariant> utan;
        QTest::newRow("utan sender")
            << QByteArray("trykt") << utan << true << QStringList{"trykt"} << QVariant();
        QTest::newRow("sender som QVariant")
            << QByteArray("verdi") << std::optional<QVariant>(QStringLiteral("hei")) << true
            << QStringList{"verdi"} << QVariant(QStringLiteral("hei"));
        // The sender is converted to the parameter's type: the string "7" arrives as the int 7.
        QTest::newRow("sender gjord om til int")
            << QByteArray("tal") << std::optional<QVariant>(QStringLiteral("7")) << true
            << QStringList{"tal"} << QVariant(7);
        // When the conversion fails the operation is not run at all, instead of being run with a
        // default such as 0.
        QTest::newRow("sender som ikkje kan gjerast om")
            << QByteArray("tal") << std::optional<QVariant>(QStringLiteral("x")) << false
            << QStringList{} << QVariant();
        // The number of arguments must match exactly: a sender is not dropped to fit trykt(), and
        // in the next row tal() is not run without one.
        QTest::newRow("operasjon utan argument, med sender")
            << QByteArray("trykt") << std::optional<QVariant>(1) << false << QStringList{}
            << QVariant();
        QTest::newRow("operasjon med argument, utan sender")
            << QByteArray("tal") << utan << false << QStringList{} << QVariant();
        QTest::newRow("ukjend operasjon")
            << QByteArray("finstikkje") << utan << false << QStringList{} << QVariant();
        QTest::newRow("tom selector")
            << QByteArray() << utan << false << QStringList{} << QVariant();
    }
    void kjoyr() {
        QFETCH(QByteArray, selector);
        QFETCH(std::optional<QVariant>, sender);
        QFETCH(bool, kjort);
        QFETCH(QStringList, kall);
        QFETCH(QVariant, argument);
        Mottakar mottakar;
        // Must stand before the call. Qt Test also fails the test if the expected warning does not
        // come, so this checks that a refused operation warns; an empty selector is left out
        // because it is refused silently.
        if (!kjort && !selector.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(".*"));

        QCOMPARE((Action{&mottakar, selector, sender}.kjøyr()), kjort);
        QCOMPARE(mottakar.kall, kall);
        QCOMPARE(mottakar.argument, argument);
    }

    void utanTargetGjerIngenting() {
        QVERIFY(!(Action{nullptr, "trykt"}.kjøyr()));
        auto *mottakar = new Mottakar;
        const Action action{mottakar, "trykt"};
        // The action does not keep its target alive, but it notices the deletion: both running and
        // asking then give false instead of reaching a dead object.
        delete mottakar;
        QVERIFY(!action.kjøyr());
        QVERIFY(!action.harOperasjon(0));
    }

    void harOperasjon() {
        Mottakar mottakar;
        QVERIFY((Action{&mottakar, "trykt"}.harOperasjon(0)));
        QVERIFY(!(Action{&mottakar, "trykt"}.harOperasjon(1)));
        // The search looks at name and number of arguments, so an operation with a parameter of
        // the program's own type is found too.
        QVERIFY((Action{&mottakar, "slett"}.harOperasjon(1)));
        // Signals and QObject's own invokables count too.
        QVERIFY((Action{&mottakar, "deleteLater"}.harOperasjon(0)));
    }
};

QTEST_GUILESS_MAIN(TstBrakvelAction)
#include "tst_brakvel_action.moc"
