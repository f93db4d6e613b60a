// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMiljo.h"
#include "model/Iniskrivar.h"

#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QTest>

namespace {

// What QSettings itself writes for `verdiar` in a new file.
QByteArray skrivMedQSettings(const QString &fil, const QVariantMap &verdiar) {
    {
        // The inner scope matters: the destructor writes the pending values to disk, so the file
        // is complete when it is read below. `fil` must not exist already, since QSettings would
        // keep the keys it finds there.
        QSettings innstillingar(fil, QSettings::IniFormat);
        for (auto it = verdiar.cbegin(); it != verdiar.cend(); ++it)
            innstillingar.setValue(it.key(), it.value());
    }
    QFile f(fil);
    // A file that cannot be opened gives an empty text, which then fails the comparison for
    // anything that writes at least one line.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QVariantMap lesMedQSettings(const QString &fil, const QByteArray &tekst) {
    {
        // Closed at the end of this scope, so the whole text is on disk before QSettings opens the
        // file.
        QFile f(fil);
        // A failed or short write gives an empty map instead of values read from half a text.
        if (!f.open(QIODevice::WriteOnly) || f.write(tekst) != tekst.size())
            return {};
    }
    const QSettings innstillingar(fil, QSettings::IniFormat);
    QVariantMap verdiar;
    // The values come back as INI can express them: a number written as 42 is read as the text
    // "42". Compare the result with another read, not with the map that was written.
    for (const QString &nøkkel : innstillingar.allKeys())
        verdiar.insert(nøkkel, innstillingar.value(nøkkel));
    return verdiar;
}

QString slumpTekst(QRandomGenerator &slump) {
    // Mostly the characters that INI and QSettings treat specially, with letters between.
    static const QString teikn = QString::fromUtf16(u" ,;=\"\\@\t\n\r\u0001\u0000\u007f"
                                                    u"0aF9xæøå€\U0001F3C3/%[]#");
    QString tekst;
    // The length is 0 to 7, so empty texts occur too, both as values and as keys before they are
    // filtered.
    const int lengd = slump.bounded(8);
    for (int i = 0; i < lengd; ++i) {
        const int n = slump.bounded(teikn.size());
        tekst += teikn.at(n);
        if (teikn.at(n).isHighSurrogate())
            tekst += teikn.at(n + 1);
    }
    return tekst;
}

QVariant slumpVerdi(QRandomGenerator &slump, int djupn = 0) {
    // At the top level 4 and 5 both fall through to the list, so about one value in three is a
    // list. Inside a list only 0 to 3 can be drawn, which ends the recursion after one level.
    switch (slump.bounded(djupn == 0 ? 6 : 4)) {
    case 0:
        return slumpTekst(slump);
    case 1: {
        QByteArray data;
        // Gives 0 to 7 bytes from the full range 0 to 255, so zero bytes and bytes outside ASCII
        // are included.
        for (int i = slump.bounded(8); i > 0; --i)
            data += char(slump.bounded(256));
        return data;
    }
    case 2:
        // The upper bound is not included, so the numbers run from -1000 to 999.
        return int(slump.bounded(-1000, 1000));
    case 3:
        return slump.bounded(2) == 1;
    default: {
        QVariantList liste;
        for (int i = slump.bounded(4); i > 0; --i)
            liste.append(slumpVerdi(slump, djupn + 1));
        return liste;
    }
    }
}

} // namespace

Q_DECLARE_METATYPE(QVariantMap)

class TstIniskrivar : public QObject {
    Q_OBJECT
    TestMiljo m_miljø;

private slots:
    // The text is byte for byte what QSettings writes for the same keys, and QSettings reads
    // it back to the same values.
    void somQSettings_data() {
        QTest::addColumn<QVariantMap>("verdiar");
        // Gives the texts the plain keys t0, t1 and so on, so that a difference in a row comes
        // from how the values are written and not from the keys.
        const auto tekstar = [](std::initializer_list<QString> liste) {
            QVariantMap verdiar;
            int i = 0;
            for (const QString &t : liste)
                verdiar.insert(QStringLiteral("t%1").arg(i++), t);
            return verdiar;
        };
        QTest::newRow("vanlege tekstar")
            << tekstar({"", "måndag", "Kroppsøving 🏃", "a b", "http://x.no/a?b"});
        // QSettings marks typed values with a leading @, as in @ByteArray(...). A text that starts
        // with @ must be escaped to come back as text, while "a@b" has it in a harmless place.
        QTest::newRow("@ først") << tekstar({"@Invalid()", "@@", "@ByteArray(x)", "a@b"});
        // A comma separates list elements and a semicolon starts a comment in INI, and spaces at
        // the ends would be trimmed, so these texts depend on being quoted.
        QTest::newRow("skiljeteikn") << tekstar({"a,b", "a;b", "a=b", " a", "a ", "\"a\""});
        // The control characters are followed by "a" and "F", which are also hex digits. Written
        // plainly after a hex escape they would be read as part of it.
        QTest::newRow("escape") << tekstar(
            {"a\\b", "\t\n\r\v\f\a\b", QString::fromUtf16(u"\u0001a\u001fF\u007f")});
        QTest::newRow("NUL") << tekstar({QString::fromUtf16(u"a\u0000"
                                                            u"1b")});
        // A low half first and a high half in the middle. A high half at the very end behaves
        // differently in QSettings and has a test of its own below.
        QTest::newRow("einsleg surrogat")
            << tekstar({QString(QChar(0xdc00)) + "a", "a" + QString(QChar(0xd800)) + "b"});
        QByteArray allebytar;
        for (int b = 0; b < 256; ++b)
            allebytar += char(b);
        // The last value is the four bytes 0, "1", 0xff and "a". The length is given because of
        // the zero byte, and the literal is split so that the compiler does not read "1" and "a"
        // as part of the escapes before them.
        QTest::newRow("data") << QVariantMap{
            {"tom", QByteArray()},
            {"alle", allebytar},
            {"json", QByteArray(R"({"fagnavn":"Kroppsøving","romnummer":"A, 1"})")},
            {"nul-siffer", QByteArray("\0"
                                      "1\xff"
                                      "a",
                                      4)}};
        // Covers the ways a number or flag is turned into text: a negative one, one too large for
        // 32 bits (2^53), a fraction and both truth values.
        QTest::newRow("tal og flagg")
            << QVariantMap{{"i", 42},  {"neg", -7},  {"stor", qint64(1) << 53},
                           {"d", 0.1}, {"ja", true}, {"nei", false}};
        // Lists are where the forms meet: an empty one, one with a single element, elements that
        // hold the separator themselves, and a list inside a list.
        QTest::newRow("lister") << QVariantMap{
            {"tom", QVariantList()},
            {"eitt", QVariantList{QByteArray("{}")}},
            {"to", QVariantList{QByteArray("x, y"), QStringLiteral("@ord, med komma")}},
            {"tekstliste", QStringList{"a", "b,c"}},
            {"tomt-kart", QVariantMap()},
            {"i-lista", QVariantList{QVariantList{1, 2}, QString()}}};
        QTest::newRow("andre typar") << QVariantMap{
            {"tid", QDateTime(QDate(2027, 1, 4), QTime(8, 15), Qt::UTC)}, {"ugyldig", QVariant()}};
        // The part before the first slash becomes the section. Keys without one go in the section
        // General, so a key that really starts with "General/" must be written so that the two do
        // not mix.
        QTest::newRow("nøklar og bolkar")
            << QVariantMap{{"a", 1},         {"a/b", 2},       {"a/b/c", 3},
                           {"General/x", 4}, {"general/y", 5}, {"Fagceller/Måndag", 6},
                           {"å b", 7},       {"%", 8},         {"€", 9},
                           {"z.y-x_w", 10},  {"[x]", 11},      {"k=v", 12}};
    }
    void somQSettings() {
        QFETCH(QVariantMap, verdiar);
        // A new folder for each row, with three file names in it, so that no QSettings object
        // meets keys from another write.
        const QString mappe = m_miljø.nyMappe();
        const QByteArray venta = skrivMedQSettings(mappe + QStringLiteral("/qt.ini"), verdiar);
        const QByteArray tekst = Iniskrivar::tekst(verdiar);
        QCOMPARE(tekst, venta);
        // Both sides are read back from a file, since the types are partly lost in INI: comparing
        // with `verdiar` would fail on a number that comes back as text.
        QCOMPARE(lesMedQSettings(mappe + QStringLiteral("/eigen.ini"), tekst),
                 lesMedQSettings(mappe + QStringLiteral("/qt2.ini"), venta));
    }

    // A lone surrogate reads back as U+FFFD, also at the very end of a text, where QSettings
    // would drop it.
    void einslegSurrogatPaaSlutten() {
        const QVariantMap verdiar{{"t", "b" + QString(QChar(0xd800))}};
        const QString fil = m_miljø.nyMappe() + QStringLiteral("/s.ini");
        // Only the value read back is compared. The bytes cannot be, since QSettings writes this
        // text differently.
        QCOMPARE(lesMedQSettings(fil, Iniskrivar::tekst(verdiar)).value("t").toString(),
                 QStringLiteral("b\uFFFD"));
    }

    // Random keys and values, heavy in the characters that need escaping.
    void slumpSomQSettings() {
        // The seed is new for each run, so the runs try different data and a failure need not come
        // back in the next one.
        QRandomGenerator slump(QRandomGenerator::global()->generate());
        const QString mappe = m_miljø.nyMappe();
        for (int runde = 0; runde < 300; ++runde) {
            QVariantMap verdiar;
            // Draws 1 to 5 keys. The map can end up smaller, as equal keys replace each other and
            // empty ones are skipped.
            for (int i = slump.bounded(1, 6); i > 0; --i) {
                const QString nøkkel = Iniskrivar::normalisertNøkkel(slumpTekst(slump));
                // QSettings refuses an empty key, so one in the map would make the two texts
                // differ for a reason that has nothing to do with the writing.
                if (!nøkkel.isEmpty())
                    verdiar.insert(nøkkel, slumpVerdi(slump));
            }
            // One file for each round. In a shared file QSettings would keep the keys of earlier
            // rounds and write them along with the new ones.
            const QString fil = mappe + QStringLiteral("/%1.ini").arg(runde);
            QCOMPARE(Iniskrivar::tekst(verdiar), skrivMedQSettings(fil, verdiar));
        }
    }

    // Slashes at either end are dropped and repeated ones become one, so "/a/b/" gives "a/b" and
    // "//" gives an empty key. A backslash is an ordinary character and stays.
    void normalisertNokkel_data() {
        QTest::addColumn<QString>("nøkkel");
        QTest::addColumn<QString>("venta");
        QTest::newRow("enkel") << "a"
                               << "a";
        QTest::newRow("bolk") << "a/b"
                              << "a/b";
        QTest::newRow("framfor og etter") << "/a/b/"
                                          << "a/b";
        QTest::newRow("dobbel") << "a//b///c"
                                << "a/b/c";
        QTest::newRow("berre skråstrek") << "//"
                                         << "";
        QTest::newRow("omvend skråstrek står") << "a\\b"
                                               << "a\\b";
    }
    void normalisertNokkel() {
        QFETCH(QString, nøkkel);
        QFETCH(QString, venta);
        QCOMPARE(Iniskrivar::normalisertNøkkel(nøkkel), venta);
    }
};

QTEST_GUILESS_MAIN(TstIniskrivar)
#include "tst_iniskrivar.moc"
