// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "edit/paaminning/Paaminningsplan.h"

#include <QTest>

namespace {

// Tests the planning step that takes pending reminders and a moment, and splits them into those to
// deliver now and those to keep, with the next moment something is due. Each pending entry pairs a
// request with handsamaTil, the time up to which it has been dealt with. The helpers build
// triggers around one Monday, the data table tries one entry at a time, and the last test tries
// several and feeds the result back in. The moment is passed as an argument, so no clock has to be
// set.
QDateTime tid(const char *tekst) {
    return QDateTime::fromString(QLatin1String(tekst), Qt::ISODate);
}

// Monday 14 December 2026 at 09:00, once or every Monday.
Kalendertrigger måndagKlokka9(bool kvarVeke) {
    Kalendertrigger t =
        kvarVeke ? Kalendertrigger{} : Kalendertrigger::påDato(QDate(2026, 12, 14), QTime(9, 0));
    // Day 1 is Monday: the weekly rows below expect firings on 14 and 21 December 2026, both
    // Mondays.
    t.weekday = 1;
    t.hour = 9;
    t.minute = 0;
    t.repeats = kvarVeke;
    return t;
}

Paaminningslager::Ventande ventande(const QString &id, const Kalendertrigger &trigger,
                                    const QDateTime &handsamaTil) {
    Varslingsforespurnad f;
    f.identifier = id;
    f.title = id;
    f.trigger = trigger;
    return {f, handsamaTil};
}

QStringList identifikatorar(const QList<Varslingsforespurnad> &liste) {
    QStringList ut;
    for (const Varslingsforespurnad &f : liste)
        ut.append(f.identifier);
    return ut;
}

} // namespace

// Which pending reminders the background service delivers at a given time.
class TstPaaminningsplan : public QObject {
    Q_OBJECT

private slots:
    // One pending request, added (or last delivered) at `handsamaTil`, checked at `no`.
    void forfalne_data() {
        QTest::addColumn<bool>("kvarVeke");
        QTest::addColumn<QDateTime>("handsamaTil");
        QTest::addColumn<QDateTime>("no");
        QTest::addColumn<bool>("levert");
        QTest::addColumn<bool>("blirVentande");
        // An invalid time stands for nothing left to wait for, as when the only entry is dropped.
        QTest::addColumn<QDateTime>("neste");
        const QDateTime søndag = tid("2026-12-13T12:00:00");
        QTest::newRow("éin gong, forfallen")
            << false << søndag << tid("2026-12-14T09:00:30") << true << false << QDateTime();
        // The limit is inclusive: 09:00:00 is due, while 08:59:59 in the next row is not.
        QTest::newRow("éin gong, akkurat på minuttet")
            << false << søndag << tid("2026-12-14T09:00:00") << true << false << QDateTime();
        QTest::newRow("éin gong, ikkje enno") << false << søndag << tid("2026-12-14T08:59:59")
                                              << false << true << tid("2026-12-14T09:00:00");
        // The firing on 14 December lies before the handled time of 15 December, so the entry is
        // dropped without being delivered.
        QTest::newRow("éin gong, dato som er gått")
            << false << tid("2026-12-15T12:00:00") << tid("2026-12-16T12:00:00") << false << false
            << QDateTime();
        QTest::newRow("kvar veke, forfallen") << true << søndag << tid("2026-12-14T09:00:00")
                                              << true << true << tid("2026-12-21T09:00:00");
        QTest::newRow("kvar veke, ikkje enno") << true << søndag << tid("2026-12-14T08:59:00")
                                               << false << true << tid("2026-12-14T09:00:00");
        // The Mondays 30 November, 7 December and 14 December were all missed, yet one delivery
        // covers them and the next firing is 21 December.
        QTest::newRow("kvar veke, gløymd tre gonger")
            << true << tid("2026-11-25T12:00:00") << tid("2026-12-16T12:00:00") << true << true
            << tid("2026-12-21T09:00:00");
    }
    void forfalne() {
        QFETCH(bool, kvarVeke);
        QFETCH(QDateTime, handsamaTil);
        QFETCH(QDateTime, no);
        QFETCH(bool, levert);
        QFETCH(bool, blirVentande);
        QFETCH(QDateTime, neste);
        const Paaminningslager::Ventande v =
            ventande(QStringLiteral("a"), måndagKlokka9(kvarVeke), handsamaTil);
        const Paaminningsplan::Forfall forfall = Paaminningsplan::forfalne({v}, no);

        QCOMPARE(identifikatorar(forfall.forfalne), levert ? QStringList{"a"} : QStringList());
        QCOMPARE(forfall.att.size(), blirVentande ? 1 : 0);
        // Dropping an entry counts as a change even when nothing is delivered; an entry that is
        // not yet due leaves the list as it was.
        QCOMPARE(forfall.endra, levert || !blirVentande);
        // A delivered weekly entry is marked as handled up to the moment of the check, which keeps
        // the same firing from coming again. One still waiting keeps its old mark.
        if (blirVentande)
            QCOMPARE(forfall.att[0].handsamaTil, levert ? no : handsamaTil);
        QCOMPARE(forfall.neste, neste);
    }

    // Of several, each due one goes once in pending order, the rest keep their order, and the
    // next moment is the earliest of what stays.
    void fleireIRekkjefolgje() {
        const QDateTime søndag = tid("2026-12-13T12:00:00");
        Kalendertrigger seinare = Kalendertrigger::påDato(QDate(2026, 12, 14), QTime(10, 0));
        // The entry that fires last stands first, so the results show list order and not order of
        // time.
        const QList<Paaminningslager::Ventande> før{
            ventande(QStringLiteral("seinare"), seinare, søndag),
            ventande(QStringLiteral("kvar veke"), måndagKlokka9(true), søndag),
            ventande(QStringLiteral("éin gong"), måndagKlokka9(false), søndag)};
        const Paaminningsplan::Forfall forfall =
            Paaminningsplan::forfalne(før, tid("2026-12-14T09:30:00"));
        QCOMPARE(identifikatorar(forfall.forfalne), (QStringList{"kvar veke", "éin gong"}));
        // Two of the three are due, but the weekly one also stays, so only the single 09:00
        // reminder leaves the list.
        QCOMPARE(forfall.att.size(), 2);
        QCOMPARE(forfall.att[0], før[0]);
        QCOMPARE(forfall.att[1].forespurnad.identifier, QStringLiteral("kvar veke"));
        // 10:00 today comes before the weekly entry's next firing on 21 December.
        QCOMPARE(forfall.neste, tid("2026-12-14T10:00:00"));

        // Checked again at once, nothing more is due and nothing changes.
        const Paaminningsplan::Forfall att =
            Paaminningsplan::forfalne(forfall.att, tid("2026-12-14T09:30:00"));
        // The weekly entry is now handled up to 09:30, past its 09:00 firing, and the other waits
        // for 10:00.
        QVERIFY(att.forfalne.isEmpty());
        QVERIFY(!att.endra);
        QCOMPARE(att.att, forfall.att);
    }
};

// Nothing here needs a window, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TstPaaminningsplan)
#include "tst_paaminningsplan.moc"
