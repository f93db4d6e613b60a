// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menu/untis/Feilgrunn.h"
#include "menu/untis/UntisFeilmeldingar.h"
#include "sync/Omsetjing.h"

#include <QTest>

// Checks that a failure is told as one finished sentence in the chosen interface language. The
// data function fills a table of language code, message, cause and expected text; the test
// function switches language, turns the cause into a clause with Feilgrunn::tekst and hands it to
// UntisFeilmeldingar::melding, which joins the two. The language belongs to the process and not to
// a test object, so it is set before a text is asked for. The metatype declarations let the two
// types travel through the test table as columns.
Q_DECLARE_METATYPE(WebUntisFeil)
Q_DECLARE_METATYPE(UntisFeilmeldingar)

// A failed school search or class list reads as sentences in the interface language: the
// message, then why, with the transport error told by its code and not in Qt's English.
class TstFeilgrunn : public QObject {
    Q_OBJECT

private slots:
    // Runs once after the last test. The table ends wherever its last row put the language, so
    // Nynorsk is set explicitly and not left to row order.
    void cleanupTestCase() { Omsetjing::bruk(QStringLiteral("nn")); }

    void statuslinja_data() {
        QTest::addColumn<QString>("kode");
        QTest::addColumn<UntisFeilmeldingar>("melding");
        QTest::addColumn<WebUntisFeil>("grunn");
        QTest::addColumn<QString>("venta");
        // Shared by the first three rows, so that they differ in language alone. Its English
        // description is absent from the expected texts, which shows that the error code picks the
        // wording.
        const WebUntisFeil avvist(
            TransportFeil{QNetworkReply::ConnectionRefusedError, "Connection refused"});
        QTest::newRow("nn avvist")
            << "nn" << UntisFeilmeldingar(UntisFeilmeldingar::skulesokFeila) << avvist
            << "Skulesøket svarar ikkje. Sjå at du er på nett, og prøv att. Tenaren tok ikkje "
               "imot tilkoplinga.";
        QTest::newRow("nb avvist")
            << "nb" << UntisFeilmeldingar(UntisFeilmeldingar::skulesokFeila) << avvist
            << "Skolesøket svarer ikke. Se at du er på nett, og prøv igjen. Serveren tok ikke "
               "imot tilkoblingen.";
        QTest::newRow("en avvist")
            << "en" << UntisFeilmeldingar(UntisFeilmeldingar::skulesokFeila) << avvist
            << "The school search does not answer. Check that you are online, and try again. The "
               "server refused the connection.";
        QTest::newRow("nn tidsavbrot")
            << "nn" << UntisFeilmeldingar(UntisFeilmeldingar::ingenSkule)
            << WebUntisFeil(TransportFeil{QNetworkReply::TimeoutError, "Operation timed out"})
            << "Fann ingen skule med det namnet. Tenaren svarte ikkje i tide.";
        QTest::newRow("en http-feil")
            << "en" << UntisFeilmeldingar(UntisFeilmeldingar::ingenKlassar)
            << WebUntisFeil(dataFeil::TjenarFeil)
            << "Could not load the classes. The server answered with an error.";
        QTest::newRow("nn uleseleg svar")
            << "nn" << UntisFeilmeldingar(UntisFeilmeldingar::ingenKlassar)
            << WebUntisFeil(dataFeil::DekodingsFeil)
            << "Kunne ikkje laste inn klassane. Svaret frå tenaren kunne ikkje lesast.";
        // An error from the service itself keeps the service's own words and number: -8500 with
        // "invalid schoolname" becomes the quoted text followed by (-8500), inside a sentence in
        // the interface language.
        QTest::newRow("en tenestefeil")
            << "en" << UntisFeilmeldingar(UntisFeilmeldingar::ingenSkule)
            << WebUntisFeil(TenesteFeil{-8500, "invalid schoolname"})
            << "Found no school with that name. The service answered “invalid schoolname” "
               "(-8500).";
        // A code without a text of ours keeps Qt's description, made a sentence.
        QTest::newRow("nn ukjend kode")
            << "nn" << UntisFeilmeldingar(UntisFeilmeldingar::ingenKlassar)
            << WebUntisFeil(TransportFeil{QNetworkReply::ProtocolFailure, "protocol error"})
            << "Kunne ikkje laste inn klassane. Protocol error.";
    }
    void statuslinja() {
        QFETCH(QString, kode);
        QFETCH(UntisFeilmeldingar, melding);
        QFETCH(WebUntisFeil, grunn);
        QFETCH(QString, venta);
        Omsetjing::bruk(kode);
        // The clause comes without a capital or full stop, and melding supplies both: "tenaren
        // svarte ikkje i tide" ends up as "Tenaren svarte ikkje i tide." after the message.
        QCOMPARE(UntisFeilmeldingar::melding(melding, Feilgrunn::tekst(grunn)), venta);
    }

    // Inside another sentence the reason stays a clause; a message alone stays as it is.
    void leddOgMeldingAaleine() {
        Omsetjing::bruk(QStringLiteral("nn"));
        QCOMPARE(
            Feilgrunn::tekst(TransportFeil{QNetworkReply::HostNotFoundError, "Host xy not found"}),
            QStringLiteral("fann ikkje tenaren"));
        QCOMPARE(UntisFeilmeldingar::melding(UntisFeilmeldingar::forMangeSkular, std::nullopt),
                 QStringLiteral("For mange skular passar til søket. Skriv meir av namnet."));
        // With no message the reason comes back untouched, without the capital and full stop it
        // gets when it follows one.
        QCOMPARE(UntisFeilmeldingar::melding(std::nullopt, QStringLiteral("berre grunnen")),
                 QStringLiteral("berre grunnen"));
    }
};

QTEST_GUILESS_MAIN(TstFeilgrunn)
#include "tst_feilgrunn.moc"
