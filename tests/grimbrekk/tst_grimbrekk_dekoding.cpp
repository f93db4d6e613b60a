// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestMiljo.h"
#include "grimbrekk/Forespurnader.h"
#include "grimbrekk/JsonDekoding.h"
#include "grimbrekk/Klassekart.h"
#include "grimbrekk/Skulesok.h"
#include "grimbrekk/Timetable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <functional>

// Decoding of recorded answers: each data/<type>-<case>.json sits beside what it must give,
// <case>.forventa.json (the record, encoded back to JSON) or <case>.feil.json (where the
// decode fails). <type> names the record: klassekart, timetable, element, laerar or skulesok.
// A case that gives something else writes what it gave (<case>.faktisk.json) and the expected
// file, both in one layout, into the build folder and fails with their `diff -u`.
class TstGrimbrekkDekoding : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void opptekneSvar_data();
    void opptekneSvar();
    void heiltalHaldAlle64Bit();
    void vekeMed160Periodar();
    void basisadresseTilSkulen_data();
    void basisadresseTilSkulen();

private:
    TestMiljo m_miljø;
};

namespace {

const QString dataMappe = QStringLiteral(GRIMBREKK_TESTDATA);
const QString faktiskMappe = QStringLiteral(GRIMBREKK_FAKTISK);

QByteArray les(const QString &namn) {
    QFile fil(dataMappe + QLatin1Char('/') + namn);
    if (!fil.open(QIODevice::ReadOnly))
        qFatal("Fann ikkje %s", qPrintable(fil.fileName()));
    return fil.readAll();
}

using Dekodar = std::function<Dekoda<QJsonObject>(const QByteArray &)>;

template <typename T> Dekoda<QJsonObject> dekodOgKod(const QByteArray &json) {
    const Dekoda<T> record = dekodJson<T>(json);
    if (!record)
        return record.feil();
    return record.verdi().tilJson();
}

Dekodar dekodarFor(const QString &type) {
    if (type == QLatin1String("klassekart"))
        return [](const QByteArray &json) -> Dekoda<QJsonObject> {
            const Dekoda<Klassekart> kart = Klassekart::dekod(json);
            if (!kart)
                return kart.feil();
            return kart.verdi().tilJson();
        };
    if (type == QLatin1String("timetable"))
        return [](const QByteArray &json) -> Dekoda<QJsonObject> {
            const Dekoda<Timetable> timetable = Timetable::dekod(json);
            if (!timetable)
                return timetable.feil();
            return timetable.verdi().tilJson();
        };
    if (type == QLatin1String("skulesok"))
        return [](const QByteArray &json) -> Dekoda<QJsonObject> {
            const Dekoda<Skulesok> søk = Skulesok::dekod(json);
            if (!søk)
                return søk.feil();
            return søk.verdi().tilJson();
        };
    if (type == QLatin1String("element"))
        return dekodOgKod<Elements>;
    if (type == QLatin1String("laerar"))
        return dekodOgKod<Elements::Lærar>;
    return {};
}

QByteArray kompakt(const QJsonObject &objekt) {
    return QJsonDocument(objekt).toJson(QJsonDocument::Compact);
}

// What a decode gave, for a failure message: the record as JSON, or why it failed.
template <typename T> QByteArray forklar(const Dekoda<T> &resultat) {
    if (!resultat)
        return resultat.feil().tekst().toUtf8();
    if constexpr (std::is_same_v<T, QJsonObject>)
        return kompakt(resultat.verdi());
    else
        return kompakt(resultat.verdi().tilJson());
}

void skrivInnrykt(const QString &sti, const QJsonObject &objekt) {
    QFile fil(sti);
    if (!fil.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("Kunne ikkje skrive %s", qPrintable(sti));
    fil.write(QJsonDocument(objekt).toJson(QJsonDocument::Indented));
}

// Writes what the case should give (under the expected file's name) and what it gave
// (<case>.faktisk.json) into the build folder, both indented with sorted keys, and returns a
// failure message with the diff between them.
QByteArray skilnad(const QString &kasus, const QString &forventaNamn, const QJsonObject &venta,
                   const QJsonObject &faktisk) {
    QDir().mkpath(faktiskMappe);
    const QString faktiskNamn = kasus + QStringLiteral(".faktisk.json");
    skrivInnrykt(faktiskMappe + QLatin1Char('/') + forventaNamn, venta);
    skrivInnrykt(faktiskMappe + QLatin1Char('/') + faktiskNamn, faktisk);

    const QByteArray melding =
        QStringLiteral("Dekodaren gav anna enn %1/%2; det han gav står i %3/%4")
            .arg(dataMappe, forventaNamn, faktiskMappe, faktiskNamn)
            .toUtf8();
    const QString diff = QStandardPaths::findExecutable(QStringLiteral("diff"));
    if (diff.isEmpty())
        return melding;
    QProcess prosess;
    prosess.setWorkingDirectory(faktiskMappe);
    prosess.start(diff, {QStringLiteral("-u"), forventaNamn, faktiskNamn});
    prosess.waitForFinished();
    return melding + '\n' + prosess.readAllStandardOutput().trimmed();
}

} // namespace

// Outputs of failed cases from an earlier run would be taken for this run's.
void TstGrimbrekkDekoding::initTestCase() {
    QDir(faktiskMappe).removeRecursively();
}

void TstGrimbrekkDekoding::opptekneSvar_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("kasus");
    QTest::addColumn<QByteArray>("svar");
    QTest::addColumn<QString>("forventaNamn");
    QTest::addColumn<QByteArray>("forventa");
    QTest::addColumn<bool>("skalFeile");

    // Recorded answers are named <type>-<case>.json; what sits beside them has a second
    // suffix (.forventa.json, .feil.json) and is never an answer.
    const QStringList filer = QDir(dataMappe).entryList({QStringLiteral("*-*.json")}, QDir::Files);
    int tal = 0;
    for (const QString &fil : filer) {
        if (QFileInfo(fil).completeSuffix() != QLatin1String("json"))
            continue;
        const QString kasus = fil.chopped(5);
        const bool skalFeile = QFile::exists(dataMappe + QLatin1Char('/') + kasus + ".feil.json");
        const QString forventa = kasus + (skalFeile ? ".feil.json" : ".forventa.json");
        QTest::newRow(qPrintable(kasus)) << kasus.section(QLatin1Char('-'), 0, 0) << kasus
                                         << les(fil) << forventa << les(forventa) << skalFeile;
        ++tal;
    }
    QVERIFY2(tal >= 30, "Dei opptekne svara manglar");
}

void TstGrimbrekkDekoding::opptekneSvar() {
    QFETCH(QString, type);
    QFETCH(QString, kasus);
    QFETCH(QByteArray, svar);
    QFETCH(QString, forventaNamn);
    QFETCH(QByteArray, forventa);
    QFETCH(bool, skalFeile);

    const Dekodar dekod = dekodarFor(type);
    QVERIFY2(dekod, qPrintable("Ukjend type " + type));
    const QJsonObject venta = QJsonDocument::fromJson(forventa).object();
    const Dekoda<QJsonObject> resultat = dekod(svar);

    // What the expected file would have to hold for this answer.
    const QJsonObject faktisk =
        resultat ? resultat.verdi() : QJsonObject{{QStringLiteral("stad"), resultat.feil().stad}};
    if (bool(resultat) == skalFeile || faktisk != venta) {
        const QByteArray grunn =
            resultat ? QByteArray() : "\nDekodaren melde: " + forklar(resultat);
        QFAIL((skilnad(kasus, forventaNamn, venta, faktisk) + grunn).constData());
    }
    if (skalFeile) {
        QVERIFY(!resultat.feil().grunn.isEmpty());
        return;
    }

    // What a record encodes to decodes to the same record.
    const Dekoda<QJsonObject> att = dekod(kompakt(resultat.verdi()));
    QVERIFY2(att, forklar(att).constData());
    QVERIFY(att.verdi() == resultat.verdi());
}

void TstGrimbrekkDekoding::heiltalHaldAlle64Bit() {
    const Dekoda<Klassekart> kart = Klassekart::dekod(les("klassekart-id-over-2-53.json"));
    QVERIFY2(kart, forklar(kart).constData());
    QCOMPARE(kart.verdi().elements.at(0).id, Q_INT64_C(9007199254740993));
    QCOMPARE(kart.verdi().elements.at(1).id, std::numeric_limits<qint64>::min());
}

void TstGrimbrekkDekoding::vekeMed160Periodar() {
    const Dekoda<Timetable> veke = Timetable::dekod(les("uke160.json"));
    QVERIFY2(veke, forklar(veke).constData());
    const auto &data = veke.verdi().result.data;
    QCOMPARE(data.elementIds, QList<qint64>{2741});
    QCOMPARE(data.elementPeriods.size(), 1);
    const QList<ElementPeriod> &periodar = data.elementPeriods.first();
    QCOMPARE(periodar.size(), 160);
    QCOMPARE(periodar.first().date, 20200302);
    QCOMPARE(periodar.first().startTime, 815);
    QCOMPARE(periodar.last().date, 20200306);
    QCOMPARE(periodar.last().endTime, 1535);
}

// The school's server comes from the search answer, which is outside input: only a scheme, a
// host and a port may come through, and a value that is not one of the two forms is passed over.
void TstGrimbrekkDekoding::basisadresseTilSkulen_data() {
    QTest::addColumn<QString>("server");
    QTest::addColumn<std::optional<QString>>("serverUrl");
    QTest::addColumn<QString>("forventa");
    QTest::addColumn<QUrl>("sokeadresse");

    const QString nessa = QStringLiteral("nessa.webuntis.com");
    const QString ugyldig;
    auto url = [](const char *tekst) { return std::optional(QString::fromUtf8(tekst)); };
    const std::optional<QString> ingen;
    const QUrl https(QStringLiteral("https://mobile.webuntis.com/ms/schoolquery2"));

    QTest::newRow("serverUrl") << nessa << url("https://nessa.webuntis.com/WebUntis/?school=os")
                               << "https://nessa.webuntis.com" << https;
    QTest::newRow("serverUrl med port og fragment")
        << nessa << url("https://nessa.webuntis.com:8443/WebUntis/?school=os#start")
        << "https://nessa.webuntis.com:8443" << https;
    QTest::newRow("serverUrl over http frå eit søk over https")
        << "127.0.0.1" << url("http://127.0.0.1:4711/WebUntis/") << "https://127.0.0.1:4711"
        << https;
    QTest::newRow("serverUrl over http på port 80 frå eit søk over https")
        << nessa << url("http://fjell.webuntis.com:80/WebUntis/") << "https://fjell.webuntis.com"
        << https;
    QTest::newRow("serverUrl over http frå eit søk over http")
        << "127.0.0.1" << url("http://127.0.0.1:4711/WebUntis/") << "http://127.0.0.1:4711"
        << QUrl("http://127.0.0.1:4712/ms/schoolquery2");
    QTest::newRow("serverUrl med brukar og passord")
        << nessa << url("https://ola:hemmeleg@fjell.webuntis.com/WebUntis/")
        << "https://fjell.webuntis.com" << https;
    QTest::newRow("serverUrl null") << nessa << ingen << "https://nessa.webuntis.com" << https;
    QTest::newRow("server med port")
        << "nessa.webuntis.com:8443" << ingen << "https://nessa.webuntis.com:8443" << https;
    QTest::newRow("server med store bokstavar")
        << "NESSA.WebUntis.com" << ingen << "https://nessa.webuntis.com" << https;
    QTest::newRow("serverUrl javascript") << nessa << url("javascript:alert(document.cookie)")
                                          << "https://nessa.webuntis.com" << https;
    QTest::newRow("serverUrl fil")
        << nessa << url("file:///etc/passwd") << "https://nessa.webuntis.com" << https;
    QTest::newRow("serverUrl utan vert")
        << nessa << url("https:///WebUntis/") << "https://nessa.webuntis.com" << https;
    QTest::newRow("serverUrl med bakoverskråstrek")
        << nessa << url("https://nessa.webuntis.com\\@evil.example/")
        << "https://nessa.webuntis.com" << https;
    QTest::newRow("serverUrl med port utanfor") << nessa << url("https://nessa.webuntis.com:99999/")
                                                << "https://nessa.webuntis.com" << https;
    QTest::newRow("serverUrl tom") << nessa << url("") << "https://nessa.webuntis.com" << https;
    QTest::newRow("server med sti og brukar") << "evil.example/x@y" << ingen << ugyldig << https;
    QTest::newRow("server med brukar") << "ola@nessa.webuntis.com" << ingen << ugyldig << https;
    QTest::newRow("server med skjema") << "https://nessa.webuntis.com" << ingen << ugyldig << https;
    QTest::newRow("server med spørjing") << "nessa.webuntis.com?x=1" << ingen << ugyldig << https;
    QTest::newRow("server med port utanfor")
        << "nessa.webuntis.com:70000" << ingen << ugyldig << https;
    QTest::newRow("server med port 0") << "nessa.webuntis.com:0" << ingen << ugyldig << https;
    QTest::newRow("server med mellomrom") << "nessa webuntis.com" << ingen << ugyldig << https;
    QTest::newRow("server tom") << "" << ingen << ugyldig << https;
    QTest::newRow("begge gale") << "evil.example/x@y" << url("file:///etc/passwd") << ugyldig
                                << https;
}

void TstGrimbrekkDekoding::basisadresseTilSkulen() {
    QFETCH(QString, server);
    QFETCH(std::optional<QString>, serverUrl);
    QFETCH(QString, forventa);
    QFETCH(QUrl, sokeadresse);

    Skuletreff skule;
    skule.server = server;
    skule.serverUrl = serverUrl;
    const QUrl adresse = skule.basisadresse(sokeadresse);
    if (forventa.isEmpty()) {
        QVERIFY2(!adresse.isValid(), qPrintable(adresse.toString()));
        return;
    }
    QCOMPARE(adresse.toString(), forventa);
    QVERIFY(Forespurnader::erGyldigBasisadresse(adresse));
}

QTEST_GUILESS_MAIN(TstGrimbrekkDekoding)
#include "tst_grimbrekk_dekoding.moc"
