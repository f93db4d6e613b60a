// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sync/Omsetjing.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// One message of a translation table as the file holds it.
struct Melding {
    QString kontekst;
    QString kjelde;
    // The type attribute of the translation element, such as "unfinished"; empty when the message
    // is finished.
    QString type;
    // One text for a plain message, one for each plural form when numerus is set.
    QStringList omsetjingar;
    bool numerus = false;
};

// Reads the table in one forward pass, filling in the newest message as its child elements turn
// up. A file that can't be opened gives an empty list, which the caller's size check catches.
QList<Melding> lesTabell(const QString &kode) {
    QFile fil(QStringLiteral(DURMO_I18N "/durmo_") + kode + QStringLiteral(".ts"));
    if (!fil.open(QIODevice::ReadOnly))
        return {};
    QList<Melding> meldingar;
    QXmlStreamReader xml(&fil);
    QString kontekst;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // This is a view into the reader's own data, so it is compared before any branch reads
        // further.
        const QStringView namn = xml.name();
        // A context names itself once, before its messages, so the value is kept and copied into
        // each message until the next name element.
        if (namn == u"name") {
            kontekst = xml.readElementText();
        } else if (namn == u"message") {
            meldingar.append(
                {kontekst, {}, {}, {}, xml.attributes().value(QLatin1String("numerus")) == u"yes"});
        } else if (namn == u"source") {
            meldingar.last().kjelde = xml.readElementText();
        } else if (namn == u"translation") {
            // The attribute has to be taken before readElementText, which moves the reader on to
            // the end of the element.
            meldingar.last().type = xml.attributes().value(QLatin1String("type")).toString();
            // A plural message holds numerusform elements here instead of text, and
            // readElementText raises an error on child elements by default. They are left for the
            // branch below.
            if (!meldingar.last().numerus)
                meldingar.last().omsetjingar.append(xml.readElementText());
        } else if (namn == u"numerusform") {
            meldingar.last().omsetjingar.append(xml.readElementText());
        }
    }
    return meldingar;
}

// Words of the other two languages that a table of this language must not use. Quoted texts
// and the command line's own words (which the user types as they are) are not read.
const QHash<QString, QStringList> framandeOrd{
    {QStringLiteral("nn"),
     {"ikke",      "navn", "navnet",    "koble",   "kobler", "kobling", "fra",   "reset",  "whoops",
      "velkommen", "hva",  "hvor",      "hvordan", "noen",   "mye",     "skole", "skoler", "jeg",
      "ble",       "hvis", "timetable", "the",     "error",  "lesson",  "files"}},
    {QStringLiteral("nb"),
     {"ikkje",  "frå",  "kva",    "korleis", "eit",     "ein",   "berre", "skule",
      "skular", "namn", "namnet", "heile",   "vart",    "kople", "kopla", "kopling",
      "noko",   "dei",  "eg",     "timar",   "klassar", "lærar"}},
    {QStringLiteral("en"),
     {"ikkje", "ikke", "og", "på", "frå", "fra", "er", "ein", "eller", "timeplan", "fag", "skule",
      "skole", "dag", "timen", "klasse"}},
};
// These pass in every table, even where a list above has them: "skule" is listed for both nb and
// en but is never reported.
const QSet<QString> kommandoord{"sok", "skule", "klassar", "kople", "oppdater", "fjern"};

// Returns the foreign words of a text in their original spelling, though the lookup is in lower
// case. A code without a list gives an empty result.
QStringList framande(const QString &kode, const QString &tekst) {
    QString lese = tekst;
    // Each pattern stops at the first closing mark, so text between two quotations is kept and
    // still checked.
    lese.remove(QRegularExpression(QStringLiteral("«[^»]*»|“[^”]*”|\"[^\"]*\"")));
    QStringList funne;
    // A hyphen belongs to the word, so "skule-id" is looked up whole and does not match "skule".
    // Empty pieces at the ends match nothing.
    for (const QString &ord : lese.split(QRegularExpression(QStringLiteral("[^\\w-]+")))) {
        const QString lite = ord.toLower();
        if (!kommandoord.contains(lite) && framandeOrd.value(kode).contains(lite))
            funne.append(ord);
    }
    return funne;
}

} // namespace

// The three translation tables: whole, each in its own language, and Qt's own texts loaded in
// the same language.
class TstOmsetjingar : public QObject {
    Q_OBJECT

private slots:
    // Runs once after the last test, so the process does not end in whichever language the last
    // row chose.
    void cleanupTestCase() { Omsetjing::bruk(QStringLiteral("nn")); }

    // Every message has a finished translation that is not empty and uses no word of the other
    // languages; a key in English or Bokmål gets a text in the table's own language.
    void tabellaneErHeile_data() {
        QTest::addColumn<QString>("kode");
        QTest::newRow("nn") << "nn";
        QTest::newRow("nb") << "nb";
        QTest::newRow("en") << "en";
    }
    void tabellaneErHeile() {
        QFETCH(QString, kode);
        const QList<Melding> meldingar = lesTabell(kode);
        // Without this, a table that could not be opened would pass, since the loop below would
        // find no message to fault.
        QVERIFY(meldingar.size() > 200);
        // Faults are gathered rather than checked one by one, so a single run lists all of them,
        // one per line.
        QStringList feil;
        for (const Melding &m : meldingar) {
            if (!m.type.isEmpty())
                feil.append(m.type + QStringLiteral(": ") + m.kjelde);
            // An empty list means a plural message without forms. A null QString equals an empty
            // one, so a single blank plural form is enough to report the message.
            if (m.omsetjingar.isEmpty() || m.omsetjingar.contains(QString()))
                feil.append(QStringLiteral("tom: ") + m.kjelde);
            for (const QString &tekst : m.omsetjingar) {
                if (const QStringList ord = framande(kode, tekst); !ord.isEmpty())
                    feil.append(ord.join(u',') + QStringLiteral(" i ") + tekst);
            }
        }
        QVERIFY2(feil.isEmpty(), qPrintable(feil.join(u'\n')));
    }

    // The keys the menu and its alerts take from English or Bokmål read in each language.
    void framandeNoklarErOmsette_data() {
        QTest::addColumn<QString>("kode");
        QTest::addColumn<QString>("kontekst");
        QTest::addColumn<QString>("kjelde");
        QTest::addColumn<QString>("venta");
        // Each row holds the context, the key, and then the expected texts in the order nn, nb,
        // en. "Whoops," stands twice because a lookup depends on the context as well as the key.
        const QList<std::array<const char *, 5>> rader{
            {"MenyController", "Reset Timeplan", "Nullstill timeplanen", "Nullstill timeplan",
             "Reset Timetable"},
            {"MenyController", "Reset", "Nullstill", "Nullstill", "Reset"},
            {"MenyController", "Whoops,", "Oisann,", "Oisann,", "Whoops,"},
            {"Lagringsfeil", "Whoops,", "Oisann,", "Oisann,", "Whoops,"},
            {"MenyController", "Koble til", "Kople til", "Koble til", "Link"},
            {"MenyController", "Importer Timeplan", "Importer timeplan", "Importer timeplan",
             "Import Timetable"},
            {"MenyController", "Eksporter Timeplan", "Eksporter timeplan", "Eksporter timeplan",
             "Export Timetable"},
            {"MenyController", "Last inn ein timeplan frå Filer.",
             "Last inn ein timeplan frå ei fil.", "Last inn en timeplan fra en fil.",
             "Load a timetable from a file."},
            {"UntisFeilmeldingar", "Fann ingen skule med det navnet.",
             "Fann ingen skule med det namnet.", "Fant ingen skole med det navnet.",
             "Found no school with that name."},
            {"UntisFeilmeldingar", "Kunne ikkje laste inn klassar",
             "Kunne ikkje laste inn klassane.", "Kunne ikke laste inn klassene.",
             "Could not load the classes."},
            {"Meny", "Er du sikker", "Er du sikker?", "Er du sikker?", "Are you sure?"},
            {"VelkommenSide", "Velkommen til Durmo", "Velkomen til Durmo", "Velkommen til Durmo",
             "Welcome to Durmo"},
            {"Kommandolinje", "Port %1, opa for lokalnettet.", "Port %1, open for lokalnettet.",
             "Port %1, åpen for lokalnettet.", "Port %1, open to the local network."},
        };
        // The order must match the text columns of the rows above: nb is number 1 here, so its
        // text is rad[3].
        const QStringList koder{"nn", "nb", "en"};
        for (const auto &rad : rader) {
            // Makes three test rows of each table row, 39 in all. The code, context and key
            // together keep the row names apart.
            for (int i = 0; i < koder.size(); ++i)
                QTest::addRow("%s %s %s", qPrintable(koder.at(i)), rad[0], rad[1])
                    << koder.at(i) << rad[0] << rad[1] << QString::fromUtf8(rad[2 + i]);
        }
    }
    void framandeNoklarErOmsette() {
        QFETCH(QString, kode);
        QFETCH(QString, kontekst);
        QFETCH(QString, kjelde);
        QFETCH(QString, venta);
        Omsetjing::bruk(kode);
        // translate returns the key itself when no table has it, so a missing entry fails wherever
        // the expected text differs from the key.
        QCOMPARE(QCoreApplication::translate(qPrintable(kontekst), qPrintable(kjelde)), venta);
    }

    // Qt's standard buttons and the file dialog's labels follow the interface language, from
    // Debian's tables or, where Qt has none, the program's own; back in English they are Qt's.
    void qtTeksterFylgjerSpraaket_data() {
        QTest::addColumn<QString>("kode");
        QTest::addColumn<QString>("kontekst");
        QTest::addColumn<QString>("kjelde");
        QTest::addColumn<QString>("venta");
        // The contexts and keys here are Qt's own: QPlatformTheme has the standard button texts,
        // FileDialog the labels of the file dialog.
        QTest::newRow("nn lagre") << "nn"
                                  << "QPlatformTheme"
                                  << "Save"
                                  << "Lagra";
        QTest::newRow("nn avbryt") << "nn"
                                   << "QPlatformTheme"
                                   << "Cancel"
                                   << "Avbryt";
        QTest::newRow("nn filnamn") << "nn"
                                    << "FileDialog"
                                    << "File name"
                                    << "Filnamn";
        QTest::newRow("nb lagre") << "nb"
                                  << "QPlatformTheme"
                                  << "Save"
                                  << "Lagre";
        QTest::newRow("nb opne") << "nb"
                                 << "QPlatformTheme"
                                 << "Open"
                                 << "Åpne";
        QTest::newRow("nb filnamn") << "nb"
                                    << "FileDialog"
                                    << "File name"
                                    << "Filnavn";
        // For English the expected text is the key itself, which would also come back with no
        // table loaded. These rows therefore prove something only because the test switches from
        // Bokmål first.
        QTest::newRow("en lagre") << "en"
                                  << "QPlatformTheme"
                                  << "Save"
                                  << "Save";
        QTest::newRow("en filnamn") << "en"
                                    << "FileDialog"
                                    << "File name"
                                    << "File name";
    }
    void qtTeksterFylgjerSpraaket() {
        QFETCH(QString, kode);
        QFETCH(QString, kontekst);
        QFETCH(QString, kjelde);
        QFETCH(QString, venta);
        // Set out from another language, so that a table left over from it would show.
        Omsetjing::bruk(kode == u"nb" ? QStringLiteral("nn") : QStringLiteral("nb"));
        // The nb rows arrive here from nn, the nn and en rows from nb, so this call is a real
        // change of language in each row.
        Omsetjing::bruk(kode);
        // The reported code is checked apart from the text, since a text like "Avbryt" can't tell
        // the two Norwegian languages apart.
        QCOMPARE(Omsetjing::iBruk(), kode);
        QCOMPARE(QCoreApplication::translate(qPrintable(kontekst), qPrintable(kjelde)), venta);
    }
};

// A QCoreApplication is enough here, as the texts are looked up directly and no button or dialog
// is opened.
QTEST_GUILESS_MAIN(TstOmsetjingar)
#include "tst_omsetjingar.moc"
