// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StdoutFangar.h"
#include "TestMiljo.h"
#include "grimbrekk/Forespurnader.h"
#include "grimbrekk/WebUntisAPI.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTest>

#include <optional>

using Hovud = QList<std::pair<QByteArray, QByteArray>>;

// The requests as built, before anything is sent, and the judging of what came back.
class TstGrimbrekkForespurnad : public QObject {
    Q_OBJECT

private slots:
    void innlogging_data();
    void innlogging();
    void klasseliste();
    void vekeTimeplan();
    void skulesok_data();
    void skulesok();
    void gyldigSokeadresse_data();
    void gyldigSokeadresse();
    void basisadresseMedStiOgSkraastrek_data();
    void basisadresseMedStiOgSkraastrek();
    void gyldigBasisadresse_data();
    void gyldigBasisadresse();
    void handterSvar_data();
    void handterSvar();
    void dataFeilRawValueOgTekst();

private:
    TestMiljo m_miljø;
};

namespace {

const QUrl tenar(QStringLiteral("https://ajax.webuntis.com"));
const QByteArray skjema = QByteArrayLiteral("application/x-www-form-urlencoded");

} // namespace

void TstGrimbrekkForespurnad::innlogging_data() {
    QTest::addColumn<QString>("skule");
    QTest::addColumn<QByteArray>("nokkel");

    QTest::newRow("norske bokstavar")
        << QStringLiteral("Ål Vidaregåande") << QByteArray("\xc3\xa5l+vidareg\xc3\xa5\x61nde");
    QTest::newRow("store bokstavar")
        << QStringLiteral("Kongsberg VGS") << QByteArrayLiteral("kongsberg+vgs");
    QTest::newRow("teikn som bryt skjemaet")
        << QStringLiteral("A&B = C+D 100%") << QByteArrayLiteral("a%26b+%3D+c%2Bd+100%25");
    QTest::newRow("tom") << QString() << QByteArray();
}

void TstGrimbrekkForespurnad::innlogging() {
    QFETCH(QString, skule);
    QFETCH(QByteArray, nokkel);

    const Forespurnad f = Forespurnader::innlogging(tenar, skule);
    QCOMPARE(f.url.toString(),
             QStringLiteral("https://ajax.webuntis.com/WebUntis/j_spring_security_check"));
    QCOMPARE(f.metode, QByteArrayLiteral("POST"));
    QCOMPARE(f.hovud, (Hovud{{"Content-Type", skjema}}));
    QCOMPARE(f.kropp, QByteArrayLiteral("login_url=%2Flogin.do&school=") + nokkel);
    QCOMPARE(f.tidsgrense, std::chrono::milliseconds(60000));
    QCOMPARE(f.fornyaInformasjonskapsel, QByteArrayLiteral("schoolname"));
}

void TstGrimbrekkForespurnad::klasseliste() {
    const Forespurnad f =
        Forespurnader::klasseliste(tenar, QStringLiteral("\"_a2x1dGU=\""), 1580112000123);
    QCOMPARE(
        f.url.toString(QUrl::FullyEncoded),
        QStringLiteral(
            "https://ajax.webuntis.com/WebUntis/Timetable.do?request.preventCache=1580112000123"));
    QCOMPARE(f.metode, QByteArrayLiteral("POST"));
    QCOMPARE(f.hovud, (Hovud{{"Content-Type", skjema}, {"Cookie", "schoolname=\"_a2x1dGU=\""}}));
    QCOMPARE(f.kropp, QByteArrayLiteral(
                          "ajaxCommand=getPageConfig&type=1&formatId=4&filter.departmentId=-1"));
    QVERIFY(f.fornyaInformasjonskapsel.isEmpty());
}

void TstGrimbrekkForespurnad::vekeTimeplan() {
    const Forespurnad f = Forespurnader::vekeTimeplan(tenar, QStringLiteral("_a2x1dGU="), 1234,
                                                      QDate(2020, 1, 27), 1580112000999);
    QCOMPARE(
        f.url.toString(QUrl::FullyEncoded),
        QStringLiteral(
            "https://ajax.webuntis.com/WebUntis/Timetable.do?request.preventCache=1580112000999"));
    QCOMPARE(f.metode, QByteArrayLiteral("POST"));
    QCOMPARE(f.hovud, (Hovud{{"Content-Type", skjema}, {"Cookie", "schoolname=_a2x1dGU="}}));
    QCOMPARE(f.kropp,
             QByteArrayLiteral("ajaxCommand=getWeeklyTimetable&elementType=1&elementId=1234"
                               "&date=20200127&filter.klasseId=-1&filter.klasseOrStudentgroupId=-1"
                               "&filter.restypeId=-1&filter.buildingId=-1&filter.roomGroupId=-1"
                               "&filter.departmentId=-1&formatId=4"));
}

void TstGrimbrekkForespurnad::skulesok_data() {
    QTest::addColumn<QString>("tekst");
    QTest::newRow("vanleg") << QStringLiteral("voss");
    QTest::newRow("norske bokstavar") << QStringLiteral("Ål vidaregåande");
    QTest::newRow("hermeteikn og skråstrekar") << QStringLiteral("\"} ], \"x\": \\u0000 /*");
    QTest::newRow("linjeskift og tabulator") << QStringLiteral("Os\nvgs\t");
    QTest::newRow("tom") << QString();
}

// The typed text travels as it stands, inside a JSON-RPC call that stays whole.
void TstGrimbrekkForespurnad::skulesok() {
    QFETCH(QString, tekst);
    const QUrl søk(QStringLiteral("https://schoolsearch.webuntis.com/schoolquery2?v=2"));

    const Forespurnad f = Forespurnader::skulesøk(søk, tekst);
    QCOMPARE(f.url, søk);
    QCOMPARE(f.metode, QByteArrayLiteral("POST"));
    QCOMPARE(f.hovud, (Hovud{{"Content-Type", "application/json"}}));
    QCOMPARE(f.tidsgrense, std::chrono::milliseconds(60000));
    QVERIFY(f.fornyaInformasjonskapsel.isEmpty());

    QJsonParseError feil;
    const QJsonDocument kall = QJsonDocument::fromJson(f.kropp, &feil);
    QVERIFY2(feil.error == QJsonParseError::NoError, qPrintable(feil.errorString()));
    const QJsonObject venta{
        {"id", "durmo"},
        {"jsonrpc", "2.0"},
        {"method", "searchSchool"},
        {"params", QJsonArray{QJsonObject{{"search", tekst}}}},
    };
    QCOMPARE(kall.object(), venta);
    QVERIFY(!f.kropp.contains('\n'));
}

void TstGrimbrekkForespurnad::gyldigSokeadresse_data() {
    QTest::addColumn<QString>("adresse");
    QTest::addColumn<bool>("gyldig");

    QTest::newRow("https") << "https://schoolsearch.webuntis.com/schoolquery2" << true;
    QTest::newRow("http med port og spørjing") << "http://127.0.0.1:4711/schoolquery2?v=2" << true;
    QTest::newRow("med fragment") << "https://schoolsearch.webuntis.com/schoolquery2#x" << false;
    QTest::newRow("utan skjema") << "schoolsearch.webuntis.com/schoolquery2" << false;
    QTest::newRow("fil") << "file:///tmp/schoolquery2" << false;
    QTest::newRow("utan vert") << "https:///schoolquery2" << false;
    QTest::newRow("tom") << "" << false;
}

void TstGrimbrekkForespurnad::gyldigSokeadresse() {
    QFETCH(QString, adresse);
    QFETCH(bool, gyldig);
    QCOMPARE(Forespurnader::erGyldigSøkeadresse(QUrl(adresse)), gyldig);
}

void TstGrimbrekkForespurnad::basisadresseMedStiOgSkraastrek_data() {
    QTest::addColumn<QString>("basis");
    QTest::addColumn<QString>("url");

    QTest::newRow("skråstrek til slutt")
        << "https://ajax.webuntis.com/"
        << "https://ajax.webuntis.com/WebUntis/j_spring_security_check";
    QTest::newRow("port og sti") << "http://127.0.0.1:8080/untis"
                                 << "http://127.0.0.1:8080/untis/WebUntis/j_spring_security_check";
}

void TstGrimbrekkForespurnad::basisadresseMedStiOgSkraastrek() {
    QFETCH(QString, basis);
    QFETCH(QString, url);
    QCOMPARE(Forespurnader::innlogging(QUrl(basis), QStringLiteral("x")).url.toString(), url);
}

void TstGrimbrekkForespurnad::gyldigBasisadresse_data() {
    QTest::addColumn<QString>("basis");
    QTest::addColumn<bool>("gyldig");

    QTest::newRow("https") << "https://ajax.webuntis.com" << true;
    QTest::newRow("http med port") << "http://127.0.0.1:4711" << true;
    QTest::newRow("tom") << "" << false;
    QTest::newRow("utan skjema") << "ajax.webuntis.com" << false;
    QTest::newRow("ftp") << "ftp://ajax.webuntis.com" << false;
    QTest::newRow("fil") << "file:///tmp/untis" << false;
    QTest::newRow("utan vert") << "https://" << false;
    QTest::newRow("med spørjing") << "https://ajax.webuntis.com?school=x" << false;
}

void TstGrimbrekkForespurnad::gyldigBasisadresse() {
    QFETCH(QString, basis);
    QFETCH(bool, gyldig);
    QCOMPARE(Forespurnader::erGyldigBasisadresse(QUrl(basis)), gyldig);
}

void TstGrimbrekkForespurnad::handterSvar_data() {
    QTest::addColumn<std::optional<int>>("status");
    QTest::addColumn<std::optional<QByteArray>>("kropp");
    QTest::addColumn<std::optional<TransportFeil>>("transportfeil");
    QTest::addColumn<std::optional<WebUntisFeil>>("feil");
    QTest::addColumn<QString>("logg");

    const TransportFeil nekta{QNetworkReply::ConnectionRefusedError,
                              QStringLiteral("Connection refused")};
    const std::optional<QByteArray> json = QByteArrayLiteral("{\"elements\":[]}");
    const std::optional<int> ingenStatus;
    const std::optional<QByteArray> ingenKropp;
    const std::optional<TransportFeil> ingenTransportfeil;
    const std::optional<WebUntisFeil> ingenFeil;
    const QString url =
        QStringLiteral("http://127.0.0.1:4711/WebUntis/Timetable.do?request.preventCache=7");

    QTest::newRow("200 med kropp")
        << std::optional(200) << json << ingenTransportfeil << ingenFeil << QString();
    QTest::newRow("transportfeil")
        << ingenStatus << ingenKropp << std::optional(nekta) << std::optional(WebUntisFeil(nekta))
        << "Handter svar, Feil: Connection refused";
    QTest::newRow("transportfeil vinn over status")
        << std::optional(200) << json << std::optional(nekta) << std::optional(WebUntisFeil(nekta))
        << "Handter svar, Feil: Connection refused";
    QTest::newRow("404") << std::optional(404) << ingenKropp << ingenTransportfeil
                         << std::optional(WebUntisFeil(dataFeil::TjenarFeil))
                         << "Handter svar, TjenarFeil: 404 " + url;
    QTest::newRow("500 med kropp") << std::optional(500) << json << ingenTransportfeil
                                   << std::optional(WebUntisFeil(dataFeil::TjenarFeil))
                                   << "Handter svar, TjenarFeil: 500 " + url;
    QTest::newRow("302 som ikkje vart følgd")
        << std::optional(302) << ingenKropp << ingenTransportfeil
        << std::optional(WebUntisFeil(dataFeil::TjenarFeil))
        << "Handter svar, TjenarFeil: 302 " + url;
    QTest::newRow("200 utan kropp") << std::optional(200) << ingenKropp << ingenTransportfeil
                                    << std::optional(WebUntisFeil(dataFeil::UgyldigData))
                                    << "Handter svar, UgyldigData: 200 " + url;
    QTest::newRow("204") << std::optional(204) << ingenKropp << ingenTransportfeil
                         << std::optional(WebUntisFeil(dataFeil::UgyldigData))
                         << "Handter svar, UgyldigData: 204 " + url;
    QTest::newRow("ikkje noko HTTP-svar") << ingenStatus << json << ingenTransportfeil
                                          << std::optional(WebUntisFeil(dataFeil::UgyldigResopns))
                                          << "Handter svar, UgyldigResopns: - " + url;
}

void TstGrimbrekkForespurnad::handterSvar() {
    QFETCH(std::optional<int>, status);
    QFETCH(std::optional<QByteArray>, kropp);
    QFETCH(std::optional<TransportFeil>, transportfeil);
    QFETCH(std::optional<WebUntisFeil>, feil);
    QFETCH(QString, logg);

    Svar svar;
    svar.url = QUrl(QStringLiteral(
        "http://brukar:passord@127.0.0.1:4711/WebUntis/Timetable.do?request.preventCache=7"));
    svar.status = status;
    svar.kropp = kropp;
    svar.transportfeil = transportfeil;
    svar.informasjonskapslar = QNetworkCookie::parseCookies("JSESSIONID=HEMMELEG; Path=/WebUntis");

    std::optional<Resultat<QByteArray, WebUntisFeil>> resultat;
    QStringList linjer;
    {
        StdoutFangar fangar;
        resultat.emplace(WebUntisAPI::handterSvar(svar));
        linjer = fangar.linjer(QStringLiteral("Handter svar"));
    }

    if (feil) {
        QVERIFY(!*resultat);
        QVERIFY(resultat->feil() == *feil);
        QCOMPARE(linjer, QStringList{logg});
    } else {
        QVERIFY(*resultat);
        QCOMPARE(resultat->verdi(), *kropp);
        QVERIFY(linjer.isEmpty());
    }
}

void TstGrimbrekkForespurnad::dataFeilRawValueOgTekst() {
    QCOMPARE(dataFeil(dataFeil::DataformatFeil).rawValue(), QStringLiteral("Fann ingen data."));
    QCOMPARE(dataFeil(dataFeil::DataformatFeil).tekst(), QStringLiteral("DataformatFeil"));
    QCOMPARE(dataFeil(dataFeil::UgyldigResopns).rawValue(), QStringLiteral("UgyldigResopns"));
    QCOMPARE(dataFeil(dataFeil::ingenTreff).tekst(), QStringLiteral("ingenTreff"));

    QVERIFY(dataFeil::fraRawValue(u"Fann ingen data.") == dataFeil::DataformatFeil);
    QVERIFY(dataFeil::fraRawValue(u"TjenarFeil") == dataFeil::TjenarFeil);
    QVERIFY(!dataFeil::fraRawValue(u"DataformatFeil"));
    QVERIFY(!dataFeil::fraRawValue(u"tjenarfeil"));

    const QSet<dataFeil> sett{dataFeil::TjenarFeil, dataFeil::TjenarFeil, dataFeil::UrlFeil};
    QCOMPARE(sett.size(), 2);

    QCOMPARE(WebUntisFeil(dataFeil::TjenarFeil).tekst(), QStringLiteral("TjenarFeil"));
    const TransportFeil tidsavbrot{QNetworkReply::TimeoutError,
                                   QStringLiteral("Operation timed out")};
    QCOMPARE(WebUntisFeil(tidsavbrot).tekst(), QStringLiteral("Operation timed out"));
    QVERIFY(WebUntisFeil(tidsavbrot).somTransportFeil() == tidsavbrot);
    QVERIFY(!WebUntisFeil(tidsavbrot).somDataFeil());
    QVERIFY(!WebUntisFeil(tidsavbrot).somTenesteFeil());

    const TenesteFeil forMange{-6003, QStringLiteral("too many results")};
    QCOMPARE(WebUntisFeil(forMange).tekst(), QStringLiteral("too many results (-6003)"));
    QVERIFY(WebUntisFeil(forMange).somTenesteFeil() == forMange);
    QVERIFY(!WebUntisFeil(forMange).somDataFeil());
    QVERIFY(!WebUntisFeil(forMange).somTransportFeil());
    QVERIFY(WebUntisFeil(forMange) != WebUntisFeil(dataFeil::DekodingsFeil));
    // A message is shown as it stands, even one that looks like a placeholder.
    QCOMPARE(WebUntisFeil(TenesteFeil{1, QStringLiteral("%1 %2")}).tekst(),
             QStringLiteral("%1 %2 (1)"));
}

QTEST_GUILESS_MAIN(TstGrimbrekkForespurnad)
#include "tst_grimbrekk_forespurnad.moc"
