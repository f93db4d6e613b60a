// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/Dag.h"
#include "model/ElementType.h"
#include "model/FagCelleData.h"
#include "model/Innstillingar.h"
#include "model/Klokkeslett.h"
#include "model/Tidskjelde.h"
#include "model/WebUntisKonto.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include <limits>
#include <optional>

// Checks the value types of the model against fixed cases: how lessons and accounts are encoded
// and decoded, when two lessons count as equal, and how weekdays, clock times, ports and a preset
// "now" are read from text. A slot ending in _data fills a table, and the slot of the same name
// runs once per row, fetching its columns by name. Types that can be stored are sent through
// koda() and back through dekod(), so the two are tested against each other. The two declarations
// here let a lesson and an optional text be table columns. Tidskjelde holds its clock in static
// state, so the test that sets it also resets it.
Q_DECLARE_METATYPE(std::optional<QString>)

Q_DECLARE_METATYPE(FagCelleData)

namespace {

// Built by hand, not through testfag(): these cases need `id` and `unik` absent.
FagCelleData fag(std::optional<QString> id, std::optional<QString> unik, const QString &fagnavn,
                 const QString &start = QStringLiteral("08:00")) {
    // Fields not assigned here keep their defaults, so two lessons built with the same arguments
    // differ in nothing.
    FagCelleData f;
    f.id = std::move(id);
    f.unik = std::move(unik);
    f.fagnavn = fagnavn;
    f.timestart = start;
    return f;
}

// Holds the five required fields and the optional ones except status. Some rows below dereference
// the decoded result without a check, so this text must stay decodable.
const QByteArray fullLeksjon = R"({"unik":"U","id":"I","timestart":"08:15","timeslutt":"09:00",
    "lerarnavn":"Kari Nordmann","lerarkode":"KN","romnummer":"A1","fagnavn":"Matte",
    "aksentfarge":{"red":0.5,"green":0.25,"blue":1,"alpha":1}})";

} // namespace

// Qt Test runs private slots in the order they are declared. The _data slots are not run as tests
// of their own; each is called just before the slot it feeds.
class TstModel : public QObject {
    Q_OBJECT
private slots:
    void nyttFagHarToUlikeUuidar() {
        const FagCelleData f = FagCelleData::ny("08:15", "09:00", "KN", "A1", "Matte");
        // Matches upper-case hex only, in groups of 8, 4, 4, 4 and 12, without braces; an id in
        // lower case fails.
        const QRegularExpression uuid(
            QStringLiteral("^[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$"));
        QVERIFY(uuid.match(*f.unik).hasMatch());
        QVERIFY(uuid.match(*f.id).hasMatch());
        QVERIFY(*f.unik != *f.id);
        QVERIFY(!f.lerarnavn && !f.aksentfarge);
        // The five required keys plus unik and id make seven; an unset teacher name, colour or
        // status must add no key.
        QCOMPARE(f.tilJson().keys().size(), 7);
    }

    void utanValfrieFeltSkrivastFemNoklar() {
        FagCelleData f;
        f.timestart = QStringLiteral("08:00");
        const QJsonObject json = QJsonDocument::fromJson(f.koda()).object();
        // QJsonObject::keys() returns the keys sorted, so this list is alphabetical and says
        // nothing about the order they are written in.
        QCOMPARE(json.keys(),
                 (QStringList{"fagnavn", "lerarkode", "romnummer", "timeslutt", "timestart"}));
        // toString() gives back "x" for a missing key or a null, so this passes only if an empty
        // subject is written as an empty string.
        QCOMPARE(json.value("fagnavn").toString(QStringLiteral("x")), QString());
        const auto tilbake = FagCelleData::dekod(f.koda());
        // QVERIFY leaves the slot when it fails, so the lines below never dereference an empty
        // optional.
        QVERIFY(tilbake);
        QVERIFY(!tilbake->unik && !tilbake->id && !tilbake->lerarnavn && !tilbake->aksentfarge);
        QCOMPARE(tilbake->timestart, f.timestart);
        QVERIFY(tilbake->fagnavn.isEmpty());
    }

    void fulltFagGaarRundt() {
        const auto f = FagCelleData::dekod(fullLeksjon);
        QVERIFY(f);
        QCOMPARE(*f->lerarnavn, QStringLiteral("Kari Nordmann"));
        QCOMPARE(f->aksentfarge->green, 0.25);
        const auto igjen = FagCelleData::dekod(f->koda());
        QVERIFY(igjen);
        // The JSON forms are compared because == on lessons ignores fields such as time and room,
        // and would miss a value lost on the way.
        QCOMPARE(igjen->tilJson(), f->tilJson());
    }

    // The store's form of a lesson is byte for byte what QJsonDocument writes, whatever the
    // texts and colours hold, so a stored day compares equal however it was encoded.
    void kodingSomQJsonDocument_data() {
        QTest::addColumn<FagCelleData>("f");
        const FagCelleData full = *FagCelleData::dekod(fullLeksjon);
        QTest::newRow("alle felt") << full;
        QTest::newRow("utan valfrie") << fag(std::nullopt, std::nullopt, "Matte");
        // Puts the same text in one required and two optional fields, so escaping is checked on
        // both kinds.
        const auto medTekst = [&](const QString &tekst) {
            FagCelleData f = full;
            f.fagnavn = tekst;
            f.lerarnavn = tekst;
            f.status = tekst;
            return f;
        };
        QTest::newRow("æøå og emoji") << medTekst(QStringLiteral("Kroppsøving 🏃 Å"));
        QTest::newRow("sitatteikn") << medTekst(QStringLiteral("\"Gym\""));
        QTest::newRow("skråstrek") << medTekst(QStringLiteral("a\\b/c"));
        QTest::newRow("linjeskift og tab") << medTekst(QStringLiteral("a\nb\tc\r"));
        // U+0001 and U+001F are the ends of the range JSON requires to be escaped, while U+007F
        // lies outside it.
        QTest::newRow("kontrollteikn") << medTekst(QString::fromUtf16(u"a\u0001b\u001fc\u007fd"));
        // Half a surrogate pair has no valid UTF-8 form, so the bytes must match whatever
        // QJsonDocument puts in its place.
        QTest::newRow("einsleg surrogat") << medTekst(QString(QChar(0xd800)) + "x");
        QTest::newRow("tom tekst") << medTekst(QString());
        // Varies two components; the third is always 1/3, which has no exact binary form, so every
        // colour row also exercises a long fraction.
        const auto medFarge = [&](double a, double b) {
            FagCelleData f = full;
            f.aksentfarge = Farge{a, b, 1.0 / 3.0, 0.0};
            return f;
        };
        QTest::newRow("farge 0 og 1") << medFarge(0.0, 1.0);
        // The second number is what 0.1 + 0.2 gives as a double. It needs 17 significant digits,
        // so an encoder that writes fewer would lose it.
        QTest::newRow("farge brøk") << medFarge(0.1, 0.30000000000000004);
        QTest::newRow("farge små og store") << medFarge(1e-7, 1e21);
        QTest::newRow("farge minus null") << medFarge(-0.0, -2.5);
        // JSON has no number for NaN or infinity; QJsonDocument writes null, and koda() must do
        // the same.
        QTest::newRow("farge ikkje endeleg") << medFarge(std::numeric_limits<double>::quiet_NaN(),
                                                         std::numeric_limits<double>::infinity());
    }
    void kodingSomQJsonDocument() {
        QFETCH(FagCelleData, f);
        QCOMPARE(f.koda(), QJsonDocument(f.tilJson()).toJson(QJsonDocument::Compact));
    }

    void dekoding_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        // Every required field but fagnavn, without braces, so each row adds its own ending and
        // differs from a valid lesson in one respect.
        const QByteArray grunn =
            R"("timestart":"08:00","timeslutt":"09:00","lerarkode":"K","romnummer":"R")";
        QTest::newRow("alle påkravde") << "{" + grunn + R"(,"fagnavn":"F"})" << true;
        QTest::newRow("ukjend nøkkel") << "{" + grunn + R"(,"fagnavn":"F","ny":[1]})" << true;
        // A null in an optional field counts as absent, while the same null in the required
        // fagnavn further down rejects the lesson.
        QTest::newRow("null i valfri")
            << "{" + grunn + R"(,"fagnavn":"F","id":null,"aksentfarge":null})" << true;
        QTest::newRow("manglar fagnavn") << "{" + grunn + "}" << false;
        QTest::newRow("fagnavn er null") << "{" + grunn + R"(,"fagnavn":null})" << false;
        QTest::newRow("fagnavn er tal") << "{" + grunn + R"(,"fagnavn":3})" << false;
        // An optional field of the wrong type rejects the whole lesson; it is not quietly dropped
        // as if it were missing.
        QTest::newRow("id er tal") << "{" + grunn + R"(,"fagnavn":"F","id":7})" << false;
        QTest::newRow("farge utan alpha")
            << "{" + grunn + R"(,"fagnavn":"F","aksentfarge":{"red":1,"green":1,"blue":1}})"
            << false;
        QTest::newRow("farge som tekst")
            << "{" + grunn +
                   R"(,"fagnavn":"F","aksentfarge":{"red":"1","green":1,"blue":1,"alpha":1}})"
            << false;
        QTest::newRow("status null") << "{" + grunn + R"(,"fagnavn":"F","status":null})" << true;
        QTest::newRow("status er tal") << "{" + grunn + R"(,"fagnavn":"F","status":1})" << false;
        QTest::newRow("liste") << QByteArray("[]") << false;
        QTest::newRow("avkorta") << QByteArray(R"({"timestart":"08:00")") << false;
    }
    void dekoding() {
        QFETCH(QByteArray, json);
        QFETCH(bool, ok);
        QCOMPARE(FagCelleData::dekod(json).has_value(), ok);
    }

    // A lesson the school called off keeps its status through the store and files; a status
    // this copy does not know is kept too and counts as a lesson that is held.
    void status_data() {
        QTest::addColumn<std::optional<QString>>("status");
        QTest::addColumn<bool>("haldast");
        QTest::newRow("utan") << std::optional<QString>() << true;
        QTest::newRow("avlyst") << std::optional<QString>("avlyst") << false;
        QTest::newRow("fri") << std::optional<QString>("fri") << false;
        // Only the two known words call a lesson off; any other text must leave haldast() true.
        QTest::newRow("ukjend") << std::optional<QString>("flytta") << true;
    }
    void status() {
        QFETCH(std::optional<QString>, status);
        QFETCH(bool, haldast);
        FagCelleData f = FagCelleData::ny("08:00", "09:00", "K", "R", "Matte");
        f.status = status;
        QCOMPARE(f.haldast(), haldast);
        // The key is written only when a status is set, so an ordinary lesson keeps the same JSON
        // as before one is given.
        QCOMPARE(f.tilJson().contains("status"), status.has_value());
        const auto tilbake = FagCelleData::dekod(f.koda());
        QVERIFY(tilbake);
        QCOMPARE(tilbake->status, status);
    }

    void likskap_data() {
        QTest::addColumn<FagCelleData>("a");
        QTest::addColumn<FagCelleData>("b");
        QTest::addColumn<bool>("like");
        FagCelleData a = fag("1", "u", "Matte");
        // Starts as a copy, so id, unik and subject match while time and room differ; the pair
        // must still be equal.
        FagCelleData annanTid = a;
        annanTid.timestart = "12:00";
        annanTid.romnummer = "B2";
        QTest::newRow("andre felt ignorerte") << a << annanTid << true;
        QTest::newRow("ulik unik") << a << fag("1", "v", "Matte") << false;
        // A missing id is not a wildcard: it differs from a set one even when unik and subject
        // agree, but two missing ids match.
        QTest::newRow("id manglar på ein") << fag(std::nullopt, "u", "Matte") << a << false;
        QTest::newRow("id manglar på begge")
            << fag(std::nullopt, "u", "Matte") << fag(std::nullopt, "u", "Matte") << true;
        // The same letter å, once as a single code point and once as a followed by a combining
        // ring. Comparing code units would call the names different.
        QTest::newRow("kanonisk lik") << fag("1", "u", QString::fromUtf8("Fr\u00e5"))
                                      << fag("1", "u", QString::fromUtf8("Fra\u030a")) << true;
    }
    void likskap() {
        QFETCH(FagCelleData, a);
        QFETCH(FagCelleData, b);
        QFETCH(bool, like);
        QCOMPARE(a == b, like);
    }

    void dagFraTekst_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("dag");
        QTest::newRow("ons") << "ons" << int(Dag::ons);
        // Only the exact short lower-case form is accepted; -1 in the table stands for no day.
        QTest::newRow("stor forbokstav") << "Man" << -1;
        QTest::newRow("heilt namn") << "mandag" << -1;
        QTest::newRow("tom") << "" << -1;
    }
    void dagFraTekst() {
        QFETCH(QString, tekst);
        QFETCH(int, dag);
        // The leading :: is needed because the slot has the same name and would hide the free
        // function.
        const auto d = ::dagFraTekst(tekst);
        QCOMPARE(d ? int(*d) : -1, dag);
        if (d)
            QCOMPARE(dagTekst(*d), tekst);
    }

    void dagNokkel_data() {
        QTest::addColumn<QDate>("dato");
        QTest::addColumn<QString>("nøkkel");
        QTest::newRow("måndag") << QDate(2026, 12, 14) << "man";
        QTest::newRow("tysdag") << QDate(2026, 12, 15) << "tys";
        QTest::newRow("fredag") << QDate(2026, 12, 18) << "fre";
        // Saturday and Sunday have no key of their own and fall back to Friday's.
        QTest::newRow("laurdag") << QDate(2026, 12, 19) << "fre";
        QTest::newRow("sundag") << QDate(2026, 12, 20) << "fre";
    }
    void dagNokkel() {
        QFETCH(QDate, dato);
        QFETCH(QString, nøkkel);
        // One minute before midnight still belongs to the given date, so a day that turned over
        // early would show here.
        QCOMPARE(::dagNøkkel(QDateTime(dato, QTime(23, 59))), nøkkel);
    }

    void elementType() {
        QCOMPARE(elementTypeFra(3), std::optional(ElementType::rom));
        QCOMPARE(elementTypeFra(1), std::optional(ElementType::lærar));
        // 4 and -1 give no value, so an unknown number is never cast into the enum.
        QVERIFY(!elementTypeFra(4));
        QVERIFY(!elementTypeFra(-1));
    }

    void webUntisKonto_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::newRow("heil")
            << QByteArray(R"({"skule":"abc","klasse":42,"skulenavn":"ål vgs","klassenavn":"1A"})")
            << true;
        QTest::newRow("klasse som tekst")
            << QByteArray(R"({"skule":"abc","klasse":"42","skulenavn":"s","klassenavn":"1A"})")
            << false;
        // A fraction must be refused, not cut down to 4, which would point to a different class.
        QTest::newRow("klasse med brøk")
            << QByteArray(R"({"skule":"abc","klasse":4.5,"skulenavn":"s","klassenavn":"1A"})")
            << false;
        QTest::newRow("manglar klassenavn")
            << QByteArray(R"({"skule":"abc","klasse":42,"skulenavn":"s"})") << false;
        QTest::newRow("med tenar")
            << QByteArray("{\"skule\":\"abc\",\"klasse\":42,\"skulenavn\":\"s\","
                          "\"klassenavn\":\"1A\",\"tenar\":\"https://nessa.webuntis.com\"}")
            << true;
        // The server may be left out, as in the first row, but when present it has to be text.
        QTest::newRow("tenar som tal")
            << QByteArray(
                   R"({"skule":"abc","klasse":42,"skulenavn":"s","klassenavn":"1A","tenar":7})")
            << false;
        QTest::newRow("ikkje json") << QByteArray("\x01\x02") << false;
    }
    void webUntisKonto() {
        QFETCH(QByteArray, json);
        QFETCH(bool, ok);
        const auto konto = WebUntisKonto::dekod(json);
        QCOMPARE(konto.has_value(), ok);
        if (konto) {
            // Every accepted row uses class 42, so one constant serves them all; a new accepted
            // row must keep it.
            QCOMPARE(konto->klasse, 42);
            QCOMPARE(WebUntisKonto::dekod(konto->koda()), konto);
        }
    }

    void klokkeslett_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("minutt");
        QTest::newRow("to siffer") << "08:15" << 8 * 60 + 15;
        QTest::newRow("eitt siffer") << "8:15" << 8 * 60 + 15;
        // Midnight is minute 0, a valid result, which is why rejected text is marked with -1
        // instead.
        QTest::newRow("midnatt") << "00:00" << 0;
        QTest::newRow("seinast") << "23:59" << 23 * 60 + 59;
        QTest::newRow("time 24") << "24:00" << -1;
        QTest::newRow("minutt 60") << "10:60" << -1;
        QTest::newRow("tom") << "" << -1;
        QTest::newRow("ord") << "snart" << -1;
        QTest::newRow("sekund") << "08:15:00" << -1;
        // The hour may have one or two digits, so 8:15 and 08:15 both give 495, but a third digit
        // is refused even when it is a leading zero.
        QTest::newRow("tre siffer") << "008:15" << -1;
        QTest::newRow("mellomrom") << " 8:15" << -1;
    }
    void klokkeslett() {
        QFETCH(QString, tekst);
        QFETCH(int, minutt);
        QCOMPARE(minuttFraKlokkeslett(tekst).value_or(-1), minutt);
    }

    // A port typed for the watch channel is a whole number from 1024 to 65535: the ports below
    // are the system's, and a number past the top does not wrap round into the range.
    void klokkePortFraaTekst_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<int>("port");
        QTest::newRow("vanleg") << "47474" << 47474;
        QTest::newRow("lågast") << "1024" << 1024;
        QTest::newRow("høgast") << "65535" << 65535;
        QTest::newRow("systemport") << "1023" << -1;
        QTest::newRow("null") << "0" << -1;
        QTest::newRow("negativ") << "-2000" << -1;
        QTest::newRow("over toppen") << "65536" << -1;
        // 67536 - 65536 = 2000, which is inside the allowed range, so a parser that narrowed to 16
        // bits before checking would accept it.
        QTest::newRow("rundt til 2000") << "67536" << -1;
        QTest::newRow("brøk") << "2000.5" << -1;
        QTest::newRow("ord") << "x" << -1;
        QTest::newRow("tom") << "" << -1;
    }
    void klokkePortFraaTekst() {
        QFETCH(QString, tekst);
        QFETCH(int, port);
        const std::optional<quint16> tolka = Innstillingar::klokkePortFrå(tekst);
        // Widened to int because quint16 cannot hold the -1 that marks a refused port.
        QCOMPARE(tolka ? int(*tolka) : -1, port);
    }

    // A fixed "now" with a zone is read in local time, weekday and time of day alike.
    void klokkaLesMiljoetILokalTid_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QDateTime>("lokal");
        QTest::newRow("lokal") << "2026-12-14T08:30:00"
                               << QDateTime(QDate(2026, 12, 14), QTime(8, 30));
        // Oslo is one hour ahead of UTC in December, so 23:30 on Sunday the 13th becomes 00:30 on
        // Monday the 14th, and the weekday changes too.
        QTest::newRow("UTC over midnatt")
            << "2026-12-13T23:30:00Z" << QDateTime(QDate(2026, 12, 14), QTime(0, 30));
        // 08:30 at +05:00 is 03:30 UTC, which is 04:30 local time.
        QTest::newRow("forskyving")
            << "2026-12-14T08:30:00+05:00" << QDateTime(QDate(2026, 12, 14), QTime(4, 30));
        // An invalid QDateTime marks text that must be refused; the test compares its isValid()
        // with whether tolk() gave a value.
        QTest::newRow("ikkje ei tid") << "i morgon" << QDateTime();
        QTest::newRow("berre dato utan tid") << "2026-12-14T" << QDateTime();
    }
    void klokkaLesMiljoetILokalTid() {
        QFETCH(QString, tekst);
        QFETCH(QDateTime, lokal);
        const std::optional<QDateTime> tid = Tidskjelde::tolk(tekst);
        QCOMPARE(tid.has_value(), lokal.isValid());
        if (tid) {
            // QDateTime equality compares moments, so a result left in UTC would pass the next
            // check; the time spec has to be tested separately.
            QCOMPARE(tid->timeSpec(), Qt::LocalTime);
            QCOMPARE(*tid, lokal);
            QCOMPARE(tid->date().dayOfWeek(), lokal.date().dayOfWeek());
        }
    }

    // A set clock stands still unless it is told to go; a going one runs on from the set time.
    void klokkaStaarEllerGaar() {
        const QDateTime sett(QDate(2026, 12, 14), QTime(8, 59, 58));
        Tidskjelde::set(sett);
        QTest::qWait(30);
        // Exact equality after the wait shows that no real time leaked into a clock set without
        // the second argument.
        QCOMPARE(Tidskjelde::no(), sett);
        Tidskjelde::set(sett, true);
        QTest::qWait(30);
        const QDateTime no = Tidskjelde::no();
        QVERIFY(no > sett);
        // The upper bound is loose so that a slow machine does not fail the test, yet it still
        // catches a clock that jumped to the real time.
        QVERIFY(no < sett.addSecs(60));
        // Returns Tidskjelde to the system clock; the check after it allows a minute between the
        // two readings.
        Tidskjelde::nullstill();
        QVERIFY(qAbs(Tidskjelde::no().secsTo(QDateTime::currentDateTime())) < 60);
    }
};

// The zone is set before any test runs, since both the table rows and tolk() depend on local time.
// The exit code comes from qExec, which returns 0 only when no test failed.
int main(int argc, char *argv[]) {
    // The zone cases are worked out for Norwegian winter time.
    qputenv("TZ", "Europe/Oslo");
    QCoreApplication app(argc, argv);
    TstModel test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_model.moc"
