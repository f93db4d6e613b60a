// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMiljo.h"
#include "model/Innstillingar.h"
#include "model/Lager.h"
#include "sync/LanguageManager.h"
#include "sync/Omsetjing.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <sys/stat.h>

namespace {
// Checks how a language choice moves between the settings store, the LanguageManager and the
// loaded translations. The tests put language keys in a new store or pick a language by index,
// then look at three results: what the manager answers, what the store holds, and how the import
// error reads. That text goes through QCoreApplication::translate, so its wording tells which
// table is loaded. Its key is itself the Nynorsk text, which translate also returns when no table
// has the key, so a Nynorsk reading means most right after another language was in use.
QString importfeil() {
    return QCoreApplication::translate("Timeplanfil", "Denne fila kan ikkje importerast.");
}
} // namespace

class TstLanguageManager : public QObject {
    Q_OBJECT
    TestMiljo m_miljø;
    std::unique_ptr<Lager> m_standard;
    std::unique_ptr<Innstillingar> m_innstillingar;

private slots:
    // Qt Test runs this before each test function and each data row, so language keys set by one
    // test do not reach the next.
    void init() {
        m_standard = std::make_unique<Lager>(m_miljø.nyMappe() + QStringLiteral("/standard.ini"));
        m_innstillingar = std::make_unique<Innstillingar>(*m_standard);
    }

    void regionalSystemkodeVertLagra() {
        QVERIFY(m_standard->set(Innstillingar::foretrekteSpråkNøkkel, QStringList{"nn-NO", "en"}));
        LanguageManager språk(*m_innstillingar);
        språk.setupCurrentLanguage();
        // The regional code is kept whole. It has no language name, and its index is 0, the same
        // as for English, so only the empty name tells the two apart.
        QCOMPARE(språk.currentLanguageCode(), std::optional(QStringLiteral("nn-NO")));
        QCOMPARE(språk.currentLanguageIndex(), 0);
        QCOMPARE(språk.currentLanguageString(), QString());
        // A second Lager on the same path shows what reached the file. The preferred list has
        // shrunk from two entries to the one in use.
        QCOMPARE(Lager(m_standard->filsti()).liste(Innstillingar::foretrekteSpråkNøkkel),
                 std::optional(QVariantList{QStringLiteral("nn-NO")}));
        QVERIFY(!Lager(m_standard->filsti()).boolVerdi(Innstillingar::høgreTilVenstreNøkkel));
        QVERIFY(Lager(m_standard->filsti()).har(Innstillingar::tekstretningNøkkel));
    }

    void lagraKodeVinnOverSystemet() {
        // The two keys disagree on purpose: the saved "en" must win, and setup must then rewrite
        // the preferred list from "nb" to "en".
        QVERIFY(m_standard->set(Innstillingar::språkNøkkel, QStringLiteral("en")));
        QVERIFY(m_standard->set(Innstillingar::foretrekteSpråkNøkkel, QStringList{"nb"}));
        LanguageManager språk(*m_innstillingar);
        språk.setupCurrentLanguage();
        QCOMPARE(importfeil(), QStringLiteral("This file can't be imported."));
        QCOMPARE(språk.currentLanguageString(), QStringLiteral("English"));
        QCOMPARE(m_standard->liste(Innstillingar::foretrekteSpråkNøkkel),
                 std::optional(QVariantList{QStringLiteral("en")}));
    }

    // Once the store has the language and its direction, a start writes nothing: no durable
    // write before the first frame, and nothing for the store's watchers to read again.
    void startOverUendraLagerSkrivIngenting_data() {
        QTest::addColumn<QString>("lagraKode");
        QTest::addColumn<QStringList>("foretrekte");
        QTest::newRow("lagra kode") << QStringLiteral("en") << QStringList{"nb"};
        QTest::newRow("berre foretrekte") << QString() << QStringList{"nn", "en"};
    }
    void startOverUendraLagerSkrivIngenting() {
        QFETCH(QString, lagraKode);
        QFETCH(QStringList, foretrekte);
        if (!lagraKode.isEmpty())
            QVERIFY(m_standard->set(Innstillingar::språkNøkkel, lagraKode));
        QVERIFY(m_standard->set(Innstillingar::foretrekteSpråkNøkkel, foretrekte));
        // The first start may write, since it brings the store into step with the language. Only
        // the second start, after the file's state is noted and the spy is connected, has to be
        // silent.
        LanguageManager(*m_innstillingar).setupCurrentLanguage();
        struct stat før {};
        QCOMPARE(::stat(QFile::encodeName(m_standard->filsti()).constData(), &før), 0);

        QSignalSpy endra(m_standard.get(), &Lager::endra);
        LanguageManager språk(*m_innstillingar);
        språk.setupCurrentLanguage();
        struct stat etter {};
        QCOMPARE(::stat(QFile::encodeName(m_standard->filsti()).constData(), &etter), 0);
        // A file that was replaced by a new one would have another inode number.
        QCOMPARE(etter.st_ino, før.st_ino);
        QCOMPARE(endra.count(), 0);
        QCOMPARE(språk.currentLanguageCode(),
                 std::optional(lagraKode.isEmpty() ? foretrekte.first() : lagraKode));
        QVERIFY(Lager(m_standard->filsti()).har(Innstillingar::høgreTilVenstreNøkkel));
    }

    void valAvSpraakVerkarMedEin() {
        LanguageManager språk(*m_innstillingar);
        QSignalSpy endra(&språk, &LanguageManager::spraakEndra);
        // The indexes are 0 for English, 1 for Bokmål and 2 for Nynorsk. The language names are
        // translated too, so the list is read again after each choice.
        språk.saveLanguageByIndex(1);
        QCOMPARE(importfeil(), QStringLiteral("Denne filen kan ikke importeres."));
        QCOMPARE(språk.languageStrings().at(1), QStringLiteral("Norsk (BM)"));
        språk.saveLanguageByIndex(0);
        QCOMPARE(importfeil(), QStringLiteral("This file can't be imported."));
        QCOMPARE(språk.languageStrings().at(2), QStringLiteral("Norwegian (Nynorsk)"));
        språk.saveLanguageByIndex(2);
        QCOMPARE(importfeil(), QStringLiteral("Denne fila kan ikkje importerast."));
        QCOMPARE(språk.currentLanguageIndex(), 2);
        QCOMPARE(endra.count(), 3);
        QVERIFY(!m_standard->har(Innstillingar::foretrekteSpråkNøkkel));
    }

    void indeksUtanforGjerIngenting() {
        LanguageManager språk(*m_innstillingar);
        // A valid choice comes first, so that the ignored calls have something to spoil: 3 is one
        // past the last language, and if -1 were clamped to 0 the code would become English.
        språk.saveLanguageByIndex(1);
        språk.saveLanguageByIndex(3);
        språk.saveLanguageByIndex(-1);
        QCOMPARE(språk.currentLanguageCode(), std::optional(QStringLiteral("nb")));
        QVERIFY(!språk.isCurrentLanguageRTL());
    }
};

QTEST_GUILESS_MAIN(TstLanguageManager)
#include "tst_languagemanager.moc"
