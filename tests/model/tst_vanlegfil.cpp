// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A file from outside is read only when it is a regular file of a bounded size; anything else
// in its place answers at once, without blocking.
#include "TestMiljo.h"
#include "model/Vanlegfil.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QTest>

#include <sys/stat.h>

// Puts one kind of thing at a path for each row, reads it through Vanlegfil::les with a limit of
// 64 bytes, and compares the outcome. les_data gives the kind, the content and the expected error
// as a number; les builds the thing in a fresh folder and then checks either the bytes read or the
// error. Rows that expect success also show that the content comes back unchanged.
class TstVanlegfil : public QObject {
    Q_OBJECT
    TestMiljo m_miljø;

private slots:
    void les_data() {
        QTest::addColumn<QString>("kva");
        QTest::addColumn<QByteArray>("innhald");
        QTest::addColumn<int>("feil");
        // Works as the mark for success as long as no Vanlegfil::Feil has a negative value, since
        // les() tests for feil < 0.
        const int ingen = -1;
        QTest::newRow("vanleg fil") << "fil" << QByteArray("{\"man\":[]}") << ingen;
        QTest::newRow("tom fil") << "fil" << QByteArray() << ingen;
        // The limit itself is allowed: 64 bytes pass and the 65 of the next row give forStor.
        QTest::newRow("akkurat stor nok") << "fil" << QByteArray(64, 'x') << ingen;
        QTest::newRow("for stor") << "fil" << QByteArray(65, 'x') << int(Vanlegfil::Feil::forStor);
        QTest::newRow("lenkje til fil") << "lenkje" << QByteArray("[]") << ingen;
        // No branch in les() matches this kind, so nothing is made at the path.
        QTest::newRow("ingen fil") << "ingen" << QByteArray() << int(Vanlegfil::Feil::ingenFil);
        QTest::newRow("mappe") << "mappe" << QByteArray() << int(Vanlegfil::Feil::ikkjeVanleg);
        QTest::newRow("fifo") << "fifo" << QByteArray() << int(Vanlegfil::Feil::ikkjeVanleg);
        QTest::newRow("lenkje til fifo")
            << "lenkje til fifo" << QByteArray() << int(Vanlegfil::Feil::ikkjeVanleg);
        QTest::newRow("sokkel") << "sokkel" << QByteArray() << int(Vanlegfil::Feil::ikkjeVanleg);
    }
    void les() {
        QFETCH(QString, kva);
        QFETCH(QByteArray, innhald);
        QFETCH(int, feil);
        const QString mappe = m_miljø.nyMappe();
        const QString sti = mappe + "/durmo-a.json";
        const QString mål = mappe + "/mål";
        // Declared outside the branches because QLocalServer removes its socket file when
        // destroyed; the path must still be there when the read comes.
        QLocalServer sokkel;
        if (kva == "fil") {
            QFile fil(sti);
            QVERIFY(fil.open(QIODevice::WriteOnly));
            fil.write(innhald);
        } else if (kva == "lenkje") {
            QFile fil(mål);
            QVERIFY(fil.open(QIODevice::WriteOnly));
            fil.write(innhald);
            fil.close();
            QVERIFY(QFile::link(mål, sti));
        } else if (kva == "mappe") {
            QVERIFY(QDir().mkpath(sti));
        } else if (kva == "fifo") {
            // Nobody opens the writing end, so a plain blocking open would hang here; the row
            // passes only if the read returns by itself.
            QCOMPARE(::mkfifo(QFile::encodeName(sti).constData(), 0600), 0);
        } else if (kva == "lenkje til fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(mål).constData(), 0600), 0);
            QVERIFY(QFile::link(mål, sti));
        } else if (kva == "sokkel") {
            QVERIFY(sokkel.listen(sti));
        }

        const Resultat<QByteArray, Vanlegfil::Feil> lese = Vanlegfil::les(sti, 64);
        if (feil < 0) {
            QVERIFY(lese);
            QCOMPARE(lese.verdi(), innhald);
        } else {
            QVERIFY(!lese);
            QCOMPARE(int(lese.feil()), feil);
        }
    }
};

QTEST_GUILESS_MAIN(TstVanlegfil)
#include "tst_vanlegfil.moc"
