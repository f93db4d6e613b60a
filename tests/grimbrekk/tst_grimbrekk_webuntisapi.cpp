// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StdoutFangar.h"
#include "TestMiljo.h"
#include "UntisTestTenar.h"
#include "grimbrekk/Timetable.h"
#include "grimbrekk/WebUntisAPI.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSslConfiguration>
#include <QTest>
#include <QThread>

#include <ctime>
#include <memory>
#include <optional>

using Endepunkt = UntisTestTenar::Endepunkt;
using Svarmaate = UntisTestTenar::Svarmåte;

// WebUntisAPI against a real WebUntis test server on 127.0.0.1.
class TstGrimbrekkWebUntisAPI : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void innloggingKlassarOgTimeplan();
    void stempelFraKlokka();
    void datoetITimeplanenErLokalt();
    void skuleIdFraKallarenVinnOverKrukka();
    void innloggingUtanInformasjonskapselGjevIngenting();
    void feiltabell_data();
    void feiltabell();
    void loggLinjaHarIngenHemmelegheiter();
    void tilkoplingNekta();
    void tidsavbrot();
    void sjolvsignertSertifikatVertNektaTilDetErKlarert();
    void ugyldigBasisadresse_data();
    void ugyldigBasisadresse();
    void instansLeverTilFullforinga();
    void skulesokFinnSkulenSomInnlogginaKjenner();
    void skulesokUtanTreffGjevTomListe();
    void skulesokMedForMangeTreffGjevTenestefeilen();
    void skulesokOverHttpsUtanServerUrl();
    void ugyldigSokeadresse_data();
    void ugyldigSokeadresse();

private:
    TestMiljo m_miljø;
    Nettverk m_nettverk;
};

namespace {

constexpr int ventetid = 20000;
const QByteArray skuleId = QByteArrayLiteral("\"_w6VsIHZpZGFyZWfDpWFuZGU=\"");
const QByteArray klassar = QByteArrayLiteral(
    "{\"elements\":[{\"type\":1,\"id\":31,\"name\":\"2STB\",\"longName\":\"2STB Vg2\"},"
    "{\"type\":1,\"id\":1234,\"name\":\"2STA\",\"longName\":\"2STA "
    "Vg2\"}],\"selectedElementId\":0}");

QByteArray vekefil() {
    QFile fil(QStringLiteral(GRIMBREKK_TESTDATA "/timetable-veke.json"));
    if (!fil.open(QIODevice::ReadOnly))
        qFatal("Fann ikkje vekefila");
    return fil.readAll();
}

// "Now" for the client, settable from the test.
class TestKlokke {
public:
    explicit TestKlokke(const QDateTime &tid)
        : m_tid(tid) {}
    void set(const QDateTime &tid) {
        QMutexLocker låst(&m_lås);
        m_tid = tid;
    }
    WebUntisAPI::Klokke klokke() {
        return [this] {
            QMutexLocker låst(&m_lås);
            return m_tid;
        };
    }

private:
    QMutex m_lås;
    QDateTime m_tid;
};

// Collects what a completion got, how often it ran and on which thread.
template <typename T> class Mottak : public std::enable_shared_from_this<Mottak<T>> {
public:
    WebUntisAPI::Fullføring<T> fullføring() {
        return [mottak = this->shared_from_this()](std::optional<T> verdi) {
            QMutexLocker låst(&mottak->m_lås);
            ++mottak->m_tal;
            mottak->m_verdi = std::move(verdi);
            mottak->m_tråd = QThread::currentThread();
        };
    }
    int tal() const {
        QMutexLocker låst(&m_lås);
        return m_tal;
    }
    std::optional<T> verdi() const {
        QMutexLocker låst(&m_lås);
        return m_verdi;
    }
    bool kvarPaaHovudtraaden() const {
        QMutexLocker låst(&m_lås);
        return m_tråd == QCoreApplication::instance()->thread();
    }

private:
    mutable QMutex m_lås;
    int m_tal = 0;
    std::optional<T> m_verdi;
    QThread *m_tråd = nullptr;
};

template <typename T> std::shared_ptr<Mottak<T>> mottak() {
    return std::make_shared<Mottak<T>>();
}

std::shared_ptr<UntisTestTenar> tenarMedSkule() {
    auto tenar = std::make_shared<UntisTestTenar>();
    tenar->leggTilSkule(QStringLiteral("Ål Vidaregåande"), skuleId);
    tenar->setKlasseliste(klassar);
    tenar->setTimeplan(1234, vekefil());
    return tenar;
}

// Runs one more request through the network thread and waits for it, so that anything still
// queued there for earlier requests has run.
bool tomNettverkstraaden(const Nettverk &nettverk) {
    UntisTestTenar tenar;
    auto m = mottak<QList<Elements::Klasse>>();
    WebUntisAPI::lag(nettverk, tenar.basisadresse())
        ->hentKlassar(QStringLiteral("x"), m->fullføring());
    return QTest::qWaitFor([&] { return m->tal() == 1; }, ventetid);
}

// Four schools for the search, three of them in Voss.
std::shared_ptr<UntisTestTenar> tenarMedSokeskular() {
    auto tenar = std::make_shared<UntisTestTenar>();
    tenar->leggTilSøkeskule(QStringLiteral("Os vidaregåande skule"),
                            QStringLiteral("5200 Os, Skulevegen 4"), QStringLiteral("os-vgs"));
    tenar->leggTilSøkeskule(QStringLiteral("Voss gymnas"), QStringLiteral("5700 Voss"),
                            QStringLiteral("voss-gymnas"));
    tenar->leggTilSøkeskule(QStringLiteral("Voss vidaregåande skule"), QString(),
                            QStringLiteral("voss-vgs"));
    tenar->leggTilSøkeskule(QStringLiteral("Jordbruksskulen på Voss"), QString(),
                            QStringLiteral("voss-jordbruk"));
    return tenar;
}

QString cookieAv(const MottekenFørespurnad &f) {
    return QString::fromUtf8(f.hovudverdi("Cookie"));
}

} // namespace

void TstGrimbrekkWebUntisAPI::initTestCase() {
    qputenv("TZ", "Europe/Oslo");
    tzset();
}

void TstGrimbrekkWebUntisAPI::innloggingKlassarOgTimeplan() {
    auto tenar = tenarMedSkule();
    QVERIFY2(tenar->erKlar(), qPrintable(tenar->feil()));
    const QDateTime no(QDate(2020, 1, 27), QTime(10, 15, 30, 123));
    TestKlokke klokke(no);
    const auto api = WebUntisAPI::lag(m_nettverk, tenar->basisadresse(), klokke.klokke());

    auto id = mottak<QString>();
    api->hentSkuleId(QStringLiteral("Ål Vidaregåande"), id->fullføring());
    QTRY_COMPARE_WITH_TIMEOUT(id->tal(), 1, ventetid);
    QCOMPARE(id->verdi(), std::optional(QString::fromUtf8(skuleId)));
    QVERIFY(!api->feilmelding());
    QVERIFY(!id->kvarPaaHovudtraaden());

    auto liste = mottak<QList<Elements::Klasse>>();
    api->hentKlassar(*id->verdi(), liste->fullføring());
    QTRY_COMPARE_WITH_TIMEOUT(liste->tal(), 1, ventetid);
    QVERIFY(liste->verdi());
    QCOMPARE(liste->verdi()->size(), 2);
    QCOMPARE(liste->verdi()->at(0).id, 31);
    QCOMPARE(liste->verdi()->at(1).name, QStringLiteral("2STA"));
    QVERIFY(!liste->kvarPaaHovudtraaden());

    auto veke = mottak<Timetable>();
    api->hentTimeplan(*id->verdi(), 1234, no, veke->fullføring());
    QTRY_COMPARE_WITH_TIMEOUT(veke->tal(), 1, ventetid);
    QVERIFY(veke->verdi());
    QVERIFY(*veke->verdi() == Timetable::dekod(vekefil()).verdi());
    QVERIFY(!veke->kvarPaaHovudtraaden());
    QVERIFY(!api->feilmelding());

    QCOMPARE(tenar->avvik(), QStringList());
    const QList<MottekenFørespurnad> f = tenar->førespurnader();
    QCOMPARE(f.size(), 4);

    QCOMPARE(f[0].metode, QByteArrayLiteral("POST"));
    QCOMPARE(f[0].sti, QByteArrayLiteral("/WebUntis/j_spring_security_check"));
    QCOMPARE(f[0].spørjing, QByteArray());
    QCOMPARE(f[0].hovudverdi("Content-Type"),
             QByteArrayLiteral("application/x-www-form-urlencoded"));
    QCOMPARE(f[0].kropp,
             QByteArray("login_url=%2Flogin.do&school=\xc3\xa5l+vidareg\xc3\xa5\x61nde"));
    QVERIFY(!cookieAv(f[0]).contains(QLatin1String("schoolname")));

    // The login answer redirects; the cookies it set go along to the start page.
    QCOMPARE(f[1].metode, QByteArrayLiteral("GET"));
    QCOMPARE(f[1].sti, QByteArrayLiteral("/WebUntis/index.do"));
    const QString sesjon = QStringLiteral("JSESSIONID=") + QString::fromLatin1(tenar->øktId());
    QVERIFY(cookieAv(f[1]).contains(sesjon));

    const QByteArray stempel = "request.preventCache=" + QByteArray::number(no.toMSecsSinceEpoch());
    const QString cookie =
        QStringLiteral("schoolname=") + QString::fromUtf8(skuleId) + QStringLiteral("; ") + sesjon;
    QCOMPARE(f[2].metode, QByteArrayLiteral("POST"));
    QCOMPARE(f[2].sti, QByteArrayLiteral("/WebUntis/Timetable.do"));
    QCOMPARE(f[2].spørjing, stempel);
    QCOMPARE(f[2].hovudverdi("Content-Type"),
             QByteArrayLiteral("application/x-www-form-urlencoded"));
    QCOMPARE(cookieAv(f[2]), cookie);
    QCOMPARE(f[2].kropp, QByteArrayLiteral(
                             "ajaxCommand=getPageConfig&type=1&formatId=4&filter.departmentId=-1"));

    QCOMPARE(f[3].metode, QByteArrayLiteral("POST"));
    QCOMPARE(f[3].sti, QByteArrayLiteral("/WebUntis/Timetable.do"));
    QCOMPARE(f[3].spørjing, stempel);
    QCOMPARE(cookieAv(f[3]), cookie);
    QCOMPARE(f[3].kropp,
             QByteArrayLiteral("ajaxCommand=getWeeklyTimetable&elementType=1&elementId=1234"
                               "&date=20200127&filter.klasseId=-1&filter.klasseOrStudentgroupId=-1"
                               "&filter.restypeId=-1&filter.buildingId=-1&filter.roomGroupId=-1"
                               "&filter.departmentId=-1&formatId=4"));
}

void TstGrimbrekkWebUntisAPI::stempelFraKlokka() {
    auto tenar = tenarMedSkule();
    const QDateTime no(QDate(2020, 1, 27), QTime(10, 15, 30, 123));
    TestKlokke klokke(no);
    const auto api = WebUntisAPI::lag(m_nettverk, tenar->basisadresse(), klokke.klokke());

    auto stempel = [&] {
        auto m = mottak<QList<Elements::Klasse>>();
        api->hentKlassar(QString::fromUtf8(skuleId), m->fullføring());
        if (!QTest::qWaitFor([&] { return m->tal() == 1; }, ventetid))
            return QByteArray();
        return tenar->førespurnader().last().spørjing.split('=').value(1);
    };
    const qint64 første = stempel().toLongLong();
    QCOMPARE(første, no.toMSecsSinceEpoch());
    QCOMPARE(stempel().toLongLong(), første);
    klokke.set(no.addSecs(1));
    QCOMPARE(stempel().toLongLong(), første + 1000);
    // Whole milliseconds, cut and not rounded.
    klokke.set(no.addMSecs(-1));
    QCOMPARE(stempel().toLongLong(), første - 1);
    QCOMPARE(tenar->avvik(), QStringList());
}

void TstGrimbrekkWebUntisAPI::datoetITimeplanenErLokalt() {
    auto tenar = tenarMedSkule();
    const auto api = WebUntisAPI::lag(m_nettverk, tenar->basisadresse());
    // 23:30 UTC on Sunday 26 January is already Monday 27 January in Norway.
    const QDateTime dato(QDate(2020, 1, 26), QTime(23, 30), Qt::UTC);
    auto veke = mottak<Timetable>();
    api->hentTimeplan(QString::fromUtf8(skuleId), 1234, dato, veke->fullføring());
    QTRY_COMPARE_WITH_TIMEOUT(veke->tal(), 1, ventetid);
    QVERIFY(tenar->førespurnader().last().kropp.contains("&date=20200127&"));
}

void TstGrimbrekkWebUntisAPI::skuleIdFraKallarenVinnOverKrukka() {
    auto tenar = tenarMedSkule();
    tenar->leggTilSkule(QStringLiteral("Voss gymnas"), QByteArrayLiteral("_dm9zcw=="));
    const auto api = WebUntisAPI::lag(m_nettverk, tenar->basisadresse());

    auto id = mottak<QString>();
    api->hentSkuleId(QStringLiteral("Ål Vidaregåande"), id->fullføring());
    QTRY_COMPARE_WITH_TIMEOUT(id->tal(), 1, ventetid);
    QCOMPARE(id->verdi(), std::optional(QString::fromUtf8(skuleId)));

    // The jar now holds Ål's cookie; a stored id of another school must be sent instead of it.
    auto liste = mottak<QList<Elements::Klasse>>();
    api->hentKlassar(QStringLiteral("_dm9zcw=="), liste->fullføring());
    QTRY_COMPARE_WITH_TIMEOUT(liste->tal(), 1, ventetid);
    QCOMPARE(cookieAv(tenar->førespurnader().last()),
             QStringLiteral("schoolname=_dm9zcw==; JSESSIONID=") +
                 QString::fromLatin1(tenar->øktId()));
    QCOMPARE(tenar->avvik(), QStringList());
}

void TstGrimbrekkWebUntisAPI::innloggingUtanInformasjonskapselGjevIngenting() {
    auto tenar = tenarMedSkule();
    const auto api = WebUntisAPI::lag(m_nettverk, tenar->basisadresse());
    auto første = mottak<QString>();
    api->hentSkuleId(QStringLiteral("Ål Vidaregåande"), første->fullføring());
    QTRY_COMPARE_WITH_TIMEOUT(første->tal(), 1, ventetid);
    QVERIFY(første->verdi());

    // A school the server does not know: the cookie of the earlier login is still in the jar,
    // and must not come back as this school's id.
    auto ukjend = mottak<QString>();
    api->hentSkuleId(QStringLiteral("Finst ikkje vgs"), ukjend->fullføring());
    QTRY_COMPARE_WITH_TIMEOUT(ukjend->tal(), 1, ventetid);
    QCOMPARE(ukjend->verdi(), std::nullopt);
    QVERIFY(!api->feilmelding());

    // A known school whose login answer lacks the cookie.
    tenar->setSvarmåte(Endepunkt::Innlogging, Svarmaate::UtanInformasjonskapsel);
    auto utan = mottak<QString>();
    api->hentSkuleId(QStringLiteral("Ål Vidaregåande"), utan->fullføring());
    QTRY_COMPARE_WITH_TIMEOUT(utan->tal(), 1, ventetid);
    QCOMPARE(utan->verdi(), std::nullopt);
    QVERIFY(!api->feilmelding());
    QCOMPARE(tenar->avvik(), QStringList());
}

void TstGrimbrekkWebUntisAPI::feiltabell_data() {
    QTest::addColumn<Endepunkt>("endepunkt");
    QTest::addColumn<Svarmaate>("maate");
    QTest::addColumn<std::optional<dataFeil>>("feil");
    QTest::addColumn<QString>("logg");

    const std::optional<dataFeil> transport;
    const QString ingenLogg;
    QTest::newRow("innlogging lukka utan svar")
        << Endepunkt::Innlogging << Svarmaate::LukkUtanSvar << transport << "Handter svar, Feil: ";
    QTest::newRow("innlogging 404")
        << Endepunkt::Innlogging << Svarmaate::IkkjeFunne
        << std::optional<dataFeil>(dataFeil::TjenarFeil) << "Handter svar, TjenarFeil: 404 ";
    QTest::newRow("innlogging 200 utan kropp")
        << Endepunkt::Innlogging << Svarmaate::TomtSvar
        << std::optional<dataFeil>(dataFeil::UgyldigData) << "Handter svar, UgyldigData: 200 ";
    QTest::newRow("klassar lukka utan svar")
        << Endepunkt::Klasseliste << Svarmaate::LukkUtanSvar << transport << "Handter svar, Feil: ";
    QTest::newRow("klassar 404") << Endepunkt::Klasseliste << Svarmaate::IkkjeFunne
                                 << std::optional<dataFeil>(dataFeil::TjenarFeil)
                                 << "Handter svar, TjenarFeil: 404 ";
    QTest::newRow("klassar 200 utan kropp")
        << Endepunkt::Klasseliste << Svarmaate::TomtSvar
        << std::optional<dataFeil>(dataFeil::UgyldigData) << "Handter svar, UgyldigData: 200 ";
    QTest::newRow("klassar HTML") << Endepunkt::Klasseliste << Svarmaate::Html
                                  << std::optional<dataFeil>(dataFeil::DekodingsFeil) << ingenLogg;
    QTest::newRow("timeplan lukka utan svar")
        << Endepunkt::Timeplan << Svarmaate::LukkUtanSvar << transport << "Handter svar, Feil: ";
    QTest::newRow("timeplan 404") << Endepunkt::Timeplan << Svarmaate::IkkjeFunne
                                  << std::optional<dataFeil>(dataFeil::TjenarFeil)
                                  << "Handter svar, TjenarFeil: 404 ";
    QTest::newRow("timeplan 200 utan kropp")
        << Endepunkt::Timeplan << Svarmaate::TomtSvar
        << std::optional<dataFeil>(dataFeil::UgyldigData) << "Handter svar, UgyldigData: 200 ";
    QTest::newRow("timeplan HTML") << Endepunkt::Timeplan << Svarmaate::Html
                                   << std::optional<dataFeil>(dataFeil::DekodingsFeil) << ingenLogg;
    QTest::newRow("skulesøk lukka utan svar")
        << Endepunkt::Skulesok << Svarmaate::LukkUtanSvar << transport << "Handter svar, Feil: ";
    QTest::newRow("skulesøk 404") << Endepunkt::Skulesok << Svarmaate::IkkjeFunne
                                  << std::optional<dataFeil>(dataFeil::TjenarFeil)
                                  << "Handter svar, TjenarFeil: 404 ";
    QTest::newRow("skulesøk 200 utan kropp")
        << Endepunkt::Skulesok << Svarmaate::TomtSvar
        << std::optional<dataFeil>(dataFeil::UgyldigData) << "Handter svar, UgyldigData: 200 ";
    QTest::newRow("skulesøk HTML") << Endepunkt::Skulesok << Svarmaate::Html
                                   << std::optional<dataFeil>(dataFeil::DekodingsFeil) << ingenLogg;
}

void TstGrimbrekkWebUntisAPI::feiltabell() {
    QFETCH(Endepunkt, endepunkt);
    QFETCH(Svarmaate, maate);
    QFETCH(std::optional<dataFeil>, feil);
    QFETCH(QString, logg);

    auto tenar = tenarMedSkule();
    tenar->setSvarmåte(endepunkt, maate);
    const auto api = WebUntisAPI::lag(m_nettverk, tenar->basisadresse());
    const QString id = QString::fromUtf8(skuleId);

    StdoutFangar fangar;
    std::function<int()> tal;
    std::function<bool()> fekkIngenting;
    std::function<bool()> paaHovudtraaden;
    auto hent = [&](auto m, auto kall) {
        kall(m->fullføring());
        tal = [m] { return m->tal(); };
        fekkIngenting = [m] { return !m->verdi(); };
        paaHovudtraaden = [m] { return m->kvarPaaHovudtraaden(); };
    };
    switch (endepunkt) {
    case Endepunkt::Innlogging:
        hent(mottak<QString>(),
             [&](auto f) { api->hentSkuleId(QStringLiteral("Ål Vidaregåande"), f); });
        break;
    case Endepunkt::Klasseliste:
        hent(mottak<QList<Elements::Klasse>>(), [&](auto f) { api->hentKlassar(id, f); });
        break;
    case Endepunkt::Timeplan:
        hent(mottak<Timetable>(),
             [&](auto f) { api->hentTimeplan(id, 1234, QDateTime::currentDateTime(), f); });
        break;
    case Endepunkt::Skulesok:
        hent(mottak<QList<Skuletreff>>(),
             [&](auto f) { api->søkSkule(tenar->søkeadresse(), QStringLiteral("Ål"), f); });
        break;
    }
    QTRY_COMPARE_WITH_TIMEOUT(tal(), 1, ventetid);
    QVERIFY(fekkIngenting());
    QVERIFY(!paaHovudtraaden());

    const std::optional<WebUntisFeil> feilmelding = api->feilmelding();
    QVERIFY(feilmelding);
    if (feil)
        QVERIFY(feilmelding->somDataFeil() == feil);
    else
        QVERIFY(feilmelding->somTransportFeil());

    const QStringList linjer = fangar.linjer(QStringLiteral("Handter svar"));
    if (logg.isEmpty()) {
        QCOMPARE(linjer, QStringList());
    } else {
        QCOMPARE(linjer.size(), 1);
        QVERIFY2(linjer.first().startsWith(logg), qPrintable(linjer.first()));
    }

    tenar.reset();
    QVERIFY(tomNettverkstraaden(m_nettverk));
    QCOMPARE(tal(), 1);
}

void TstGrimbrekkWebUntisAPI::loggLinjaHarIngenHemmelegheiter() {
    auto tenar = tenarMedSkule();
    tenar->setSvarmåte(Endepunkt::Timeplan, Svarmaate::IkkjeFunne);
    const QDateTime no(QDate(2020, 1, 27), QTime(10, 15));
    TestKlokke klokke(no);
    const auto api = WebUntisAPI::lag(m_nettverk, tenar->basisadresse(), klokke.klokke());

    StdoutFangar fangar;
    auto id = mottak<QString>();
    api->hentSkuleId(QStringLiteral("Ål Vidaregåande"), id->fullføring());
    QTRY_COMPARE_WITH_TIMEOUT(id->tal(), 1, ventetid);
    auto veke = mottak<Timetable>();
    api->hentTimeplan(*id->verdi(), 1234, no, veke->fullføring());
    QTRY_COMPARE_WITH_TIMEOUT(veke->tal(), 1, ventetid);

    const QString url = tenar->basisadresse().toString() +
                        QStringLiteral("/WebUntis/Timetable.do?request.preventCache=") +
                        QString::number(no.toMSecsSinceEpoch());
    QCOMPARE(fangar.linjer(QStringLiteral("Handter svar")),
             QStringList{QStringLiteral("Handter svar, TjenarFeil: 404 ") + url});
    const QStringList alle = fangar.linjer(QString());
    for (const QString &linje : alle) {
        QVERIFY(!linje.contains(QString::fromUtf8(skuleId)));
        QVERIFY(!linje.contains(QString::fromLatin1(tenar->øktId())));
    }
}

void TstGrimbrekkWebUntisAPI::tilkoplingNekta() {
    QUrl stengd;
    {
        UntisTestTenar tenar;
        stengd = tenar.basisadresse();
    }
    const auto api = WebUntisAPI::lag(m_nettverk, stengd);
    auto id = mottak<QString>();
    api->hentSkuleId(QStringLiteral("Ål Vidaregåande"), id->fullføring());
    QTRY_COMPARE_WITH_TIMEOUT(id->tal(), 1, ventetid);
    QCOMPARE(id->verdi(), std::nullopt);
    QVERIFY(api->feilmelding());
    QCOMPARE(api->feilmelding()->somTransportFeil()->kode, QNetworkReply::ConnectionRefusedError);
    QVERIFY(tomNettverkstraaden(m_nettverk));
    QCOMPARE(id->tal(), 1);
}

void TstGrimbrekkWebUntisAPI::tidsavbrot() {
    auto tenar = tenarMedSkule();
    tenar->setSvarmåte(Endepunkt::Klasseliste, Svarmaate::Seint);
    tenar->setSeinking(std::chrono::seconds(30));
    const auto api =
        WebUntisAPI::lag(m_nettverk, tenar->basisadresse(), {}, std::chrono::milliseconds(300));

    auto liste = mottak<QList<Elements::Klasse>>();
    api->hentKlassar(QString::fromUtf8(skuleId), liste->fullføring());
    QTRY_COMPARE_WITH_TIMEOUT(liste->tal(), 1, ventetid);
    QCOMPARE(liste->verdi(), std::nullopt);
    QVERIFY(api->feilmelding());
    QCOMPARE(api->feilmelding()->somTransportFeil()->kode, QNetworkReply::TimeoutError);

    tenar.reset();
    QVERIFY(tomNettverkstraaden(m_nettverk));
    QCOMPARE(liste->tal(), 1);
}

void TstGrimbrekkWebUntisAPI::sjolvsignertSertifikatVertNektaTilDetErKlarert() {
    UntisTestTenar tenar(UntisTestTenar::Protokoll::Https);
    QVERIFY2(tenar.erKlar(), qPrintable(tenar.feil()));
    tenar.leggTilSkule(QStringLiteral("Ål Vidaregåande"), skuleId);
    QCOMPARE(tenar.basisadresse().scheme(), QStringLiteral("https"));

    const auto api = WebUntisAPI::lag(m_nettverk, tenar.basisadresse());
    auto id = mottak<QString>();
    api->hentSkuleId(QStringLiteral("Ål Vidaregåande"), id->fullføring());
    QTRY_COMPARE_WITH_TIMEOUT(id->tal(), 1, ventetid);
    QCOMPARE(id->verdi(), std::nullopt);
    QVERIFY(api->feilmelding());
    QCOMPARE(api->feilmelding()->somTransportFeil()->kode, QNetworkReply::SslHandshakeFailedError);
    QCOMPARE(tenar.førespurnader().size(), 0);
    QVERIFY(tomNettverkstraaden(m_nettverk));
    QCOMPARE(id->tal(), 1);

    // Once the certificate's issuer is trusted, the same server is reached: the refused
    // handshake left nothing behind that fails the next request.
    const QSslConfiguration før = QSslConfiguration::defaultConfiguration();
    QSslConfiguration medTestrot = før;
    QVERIFY(medTestrot.addCaCertificates(tenar.sertifikatfil()));
    QSslConfiguration::setDefaultConfiguration(medTestrot);
    auto igjen = mottak<QString>();
    api->hentSkuleId(QStringLiteral("Ål Vidaregåande"), igjen->fullføring());
    QTRY_COMPARE_WITH_TIMEOUT(igjen->tal(), 1, ventetid);
    QSslConfiguration::setDefaultConfiguration(før);
    QCOMPARE(igjen->verdi(), std::optional(QString::fromUtf8(skuleId)));
    QVERIFY(!api->feilmelding());
    QCOMPARE(tenar.avvik(), QStringList());
}

void TstGrimbrekkWebUntisAPI::ugyldigBasisadresse_data() {
    QTest::addColumn<QString>("basis");
    QTest::newRow("tom") << QString();
    QTest::newRow("utan skjema") << QStringLiteral("ajax.webuntis.com");
    QTest::newRow("ftp") << QStringLiteral("ftp://ajax.webuntis.com");
}

void TstGrimbrekkWebUntisAPI::ugyldigBasisadresse() {
    QFETCH(QString, basis);
    const auto api = WebUntisAPI::lag(m_nettverk, QUrl(basis));

    auto id = mottak<QString>();
    api->hentSkuleId(QStringLiteral("Ål Vidaregåande"), id->fullføring());
    auto liste = mottak<QList<Elements::Klasse>>();
    api->hentKlassar(QStringLiteral("x"), liste->fullføring());
    auto veke = mottak<Timetable>();
    api->hentTimeplan(QStringLiteral("x"), 1, QDateTime::currentDateTime(), veke->fullføring());

    QTRY_COMPARE_WITH_TIMEOUT(veke->tal(), 1, ventetid);
    QVERIFY(tomNettverkstraaden(m_nettverk));
    QCOMPARE(id->tal(), 1);
    QCOMPARE(liste->tal(), 1);
    QCOMPARE(veke->tal(), 1);
    QCOMPARE(id->verdi(), std::nullopt);
    QCOMPARE(liste->verdi(), std::nullopt);
    QVERIFY(!veke->verdi());
    QVERIFY(!id->kvarPaaHovudtraaden());
    QVERIFY(api->feilmelding() == dataFeil::UrlFeil);
}

void TstGrimbrekkWebUntisAPI::instansLeverTilFullforinga() {
    auto tenar = tenarMedSkule();
    tenar->setSvarmåte(Endepunkt::Klasseliste, Svarmaate::Seint);
    tenar->setSeinking(std::chrono::milliseconds(300));

    auto api = WebUntisAPI::lag(m_nettverk, tenar->basisadresse());
    const std::weak_ptr<WebUntisAPI> svak = api;
    auto levde = std::make_shared<std::atomic<int>>(0);
    auto klassar = std::make_shared<std::atomic<int>>(-1);
    api->hentKlassar(QString::fromUtf8(skuleId),
                     [svak, levde, klassar](std::optional<QList<Elements::Klasse>> liste) {
                         // The caller let go long ago; the instance is still there to ask.
                         const auto api = svak.lock();
                         levde->fetch_add(api && !api->feilmelding() ? 1 : 100);
                         klassar->store(liste ? liste->size() : -1);
                     });
    api.reset();
    QVERIFY(!svak.expired());

    QTRY_COMPARE_WITH_TIMEOUT(levde->load(), 1, ventetid);
    QCOMPARE(klassar->load(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(svak.expired(), ventetid);
}

// The search finds the school and the server it lives on; the login there knows it by its
// login name. The search goes to the address it is given, whatever the instance's base address.
void TstGrimbrekkWebUntisAPI::skulesokFinnSkulenSomInnlogginaKjenner() {
    auto tenar = tenarMedSokeskular();
    const QByteArray vossId =
        tenar->leggTilSøkeskule(QStringLiteral("Voss \"Nordre\" skule"),
                                QStringLiteral("5710 Skulestadmo"), QStringLiteral("voss-nordre"));
    QVERIFY2(tenar->erKlar(), qPrintable(tenar->feil()));
    const auto søkar = WebUntisAPI::lag(m_nettverk, QUrl());

    auto funne = mottak<QList<Skuletreff>>();
    søkar->søkSkule(tenar->søkeadresse(), QStringLiteral("VOSS"), funne->fullføring());
    QTRY_COMPARE_WITH_TIMEOUT(funne->tal(), 1, ventetid);
    QVERIFY(!søkar->feilmelding());
    QVERIFY(!funne->kvarPaaHovudtraaden());
    QVERIFY(funne->verdi());
    const QList<Skuletreff> skular = *funne->verdi();
    QStringList namn;
    for (const Skuletreff &s : skular)
        namn.append(s.displayName);
    QCOMPARE(namn, (QStringList{"Voss gymnas", "Voss vidaregåande skule", "Jordbruksskulen på Voss",
                                "Voss \"Nordre\" skule"}));

    const Skuletreff &nordre = skular.last();
    QCOMPARE(nordre.loginName, QStringLiteral("voss-nordre"));
    QCOMPARE(nordre.address, QStringLiteral("5710 Skulestadmo"));
    QCOMPARE(nordre.schoolId, 5);
    QCOMPARE(nordre.serverUrl,
             tenar->basisadresse().toString() + QStringLiteral("/WebUntis/?school=voss-nordre"));
    QCOMPARE(nordre.basisadresse(tenar->søkeadresse()), tenar->basisadresse());

    const MottekenFørespurnad søk = tenar->førespurnader().constLast();
    QCOMPARE(søk.sti, QByteArrayLiteral("/schoolquery2"));
    QCOMPARE(QJsonDocument::fromJson(søk.kropp).object().value("params").toArray(),
             (QJsonArray{QJsonObject{{"search", "VOSS"}}}));

    auto id = mottak<QString>();
    WebUntisAPI::lag(m_nettverk, nordre.basisadresse(tenar->søkeadresse()))
        ->hentSkuleId(nordre.loginName, id->fullføring());
    QTRY_COMPARE_WITH_TIMEOUT(id->tal(), 1, ventetid);
    QCOMPARE(id->verdi(), std::optional(QString::fromUtf8(vossId)));
    QCOMPARE(tenar->avvik(), QStringList());
}

void TstGrimbrekkWebUntisAPI::skulesokUtanTreffGjevTomListe() {
    auto tenar = tenarMedSokeskular();
    const auto api = WebUntisAPI::lag(m_nettverk, tenar->basisadresse());
    auto funne = mottak<QList<Skuletreff>>();
    api->søkSkule(tenar->søkeadresse(), QStringLiteral("Ålesund"), funne->fullføring());
    QTRY_COMPARE_WITH_TIMEOUT(funne->tal(), 1, ventetid);
    QCOMPARE(funne->verdi(), std::optional(QList<Skuletreff>()));
    QVERIFY(!api->feilmelding());
    QCOMPARE(tenar->avvik(), QStringList());
}

void TstGrimbrekkWebUntisAPI::skulesokMedForMangeTreffGjevTenestefeilen() {
    auto tenar = tenarMedSokeskular();
    tenar->setSøkegrense(2);
    const auto api = WebUntisAPI::lag(m_nettverk, tenar->basisadresse());

    StdoutFangar fangar;
    auto funne = mottak<QList<Skuletreff>>();
    api->søkSkule(tenar->søkeadresse(), QStringLiteral("voss"), funne->fullføring());
    QTRY_COMPARE_WITH_TIMEOUT(funne->tal(), 1, ventetid);
    QCOMPARE(funne->verdi(), std::nullopt);
    QVERIFY(api->feilmelding());
    QVERIFY(api->feilmelding()->somTenesteFeil() ==
            (TenesteFeil{-6003, QStringLiteral("too many results")}));
    QCOMPARE(api->feilmelding()->tekst(), QStringLiteral("too many results (-6003)"));
    QCOMPARE(fangar.linjer(QStringLiteral("Handter svar")), QStringList());

    // Two schools are within the limit; the next answer clears the error.
    auto færre = mottak<QList<Skuletreff>>();
    api->søkSkule(tenar->søkeadresse(), QStringLiteral("Vidaregåande"), færre->fullføring());
    QTRY_COMPARE_WITH_TIMEOUT(færre->tal(), 1, ventetid);
    QVERIFY(færre->verdi());
    QCOMPARE(færre->verdi()->size(), 2);
    QVERIFY(!api->feilmelding());
}

// Without serverUrl the school's server is https and the answer's "server": here that reaches
// the same test server, once its certificate is trusted.
void TstGrimbrekkWebUntisAPI::skulesokOverHttpsUtanServerUrl() {
    UntisTestTenar tenar(UntisTestTenar::Protokoll::Https);
    QVERIFY2(tenar.erKlar(), qPrintable(tenar.feil()));
    const QByteArray skuleId = tenar.leggTilSøkeskule(QStringLiteral("Florø ungdomsskule"),
                                                      QString(), QStringLiteral("floro-us"), false);
    const QSslConfiguration før = QSslConfiguration::defaultConfiguration();
    QSslConfiguration medTestrot = før;
    QVERIFY(medTestrot.addCaCertificates(tenar.sertifikatfil()));
    QSslConfiguration::setDefaultConfiguration(medTestrot);
    const auto api = WebUntisAPI::lag(m_nettverk, QUrl());

    auto funne = mottak<QList<Skuletreff>>();
    api->søkSkule(tenar.søkeadresse(), QStringLiteral("florø"), funne->fullføring());
    QTRY_COMPARE_WITH_TIMEOUT(funne->tal(), 1, ventetid);
    std::optional<QString> id;
    if (funne->verdi() && funne->verdi()->size() == 1) {
        const QUrl basis = funne->verdi()->first().basisadresse(tenar.søkeadresse());
        auto innlogga = mottak<QString>();
        WebUntisAPI::lag(m_nettverk, basis)
            ->hentSkuleId(QStringLiteral("floro-us"), innlogga->fullføring());
        if (QTest::qWaitFor([&] { return innlogga->tal() == 1; }, ventetid))
            id = innlogga->verdi();
    }
    QSslConfiguration::setDefaultConfiguration(før);

    const std::optional<WebUntisFeil> feil = api->feilmelding();
    QVERIFY2(funne->verdi(), qPrintable(feil ? feil->tekst() : QString()));
    QCOMPARE(funne->verdi()->size(), 1);
    const Skuletreff florø = funne->verdi()->first();
    QCOMPARE(florø.serverUrl, std::nullopt);
    QCOMPARE(florø.address, QString());
    QCOMPARE(florø.basisadresse(tenar.søkeadresse()), tenar.basisadresse());
    QCOMPARE(id, std::optional(QString::fromUtf8(skuleId)));
    QCOMPARE(tenar.avvik(), QStringList());
}

void TstGrimbrekkWebUntisAPI::ugyldigSokeadresse_data() {
    QTest::addColumn<QString>("adresse");
    QTest::newRow("tom") << QString();
    QTest::newRow("utan skjema") << QStringLiteral("schoolsearch.webuntis.com/schoolquery2");
    QTest::newRow("fil") << QStringLiteral("file:///tmp/schoolquery2");
    QTest::newRow("med fragment") << QStringLiteral(
        "https://schoolsearch.webuntis.com/schoolquery2#x");
}

void TstGrimbrekkWebUntisAPI::ugyldigSokeadresse() {
    QFETCH(QString, adresse);
    // A good base address does not make up for a bad search address.
    const auto api =
        WebUntisAPI::lag(m_nettverk, QUrl(QStringLiteral("https://ajax.webuntis.com")));
    auto funne = mottak<QList<Skuletreff>>();
    api->søkSkule(QUrl(adresse), QStringLiteral("voss"), funne->fullføring());
    QTRY_COMPARE_WITH_TIMEOUT(funne->tal(), 1, ventetid);
    QCOMPARE(funne->verdi(), std::nullopt);
    QVERIFY(!funne->kvarPaaHovudtraaden());
    QVERIFY(api->feilmelding() == dataFeil::UrlFeil);
    QVERIFY(tomNettverkstraaden(m_nettverk));
    QCOMPARE(funne->tal(), 1);
}

QTEST_GUILESS_MAIN(TstGrimbrekkWebUntisAPI)
#include "tst_grimbrekk_webuntisapi.moc"
