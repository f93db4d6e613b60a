#include "TestMiljo.h"
#include "grimbrekk/JsonDekoding.h"
#include "grimbrekk/Klassekart.h"
#include "grimbrekk/Timetable.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTest>

#include <functional>
#include <optional>

// Decoding of recorded answers: each data/<type>-<case>.json sits beside what it must give,
// <case>.forventa.json (the record, encoded back to JSON) or <case>.feil.json (where the
// decode fails). <type> names the record: klassekart, timetable, element or laerar.
class TstGrimbrekkDekoding : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void opptekneSvar_data();
    void opptekneSvar();
    void heiltalHaldAlle64Bit();
    void vekeMed160Periodar();

private:
    std::optional<TestMiljo> m_miljo;
};

namespace {

const QString dataMappe = QStringLiteral(GRIMBREKK_TESTDATA);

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

} // namespace

void TstGrimbrekkDekoding::initTestCase() {
    m_miljo.emplace();
}

void TstGrimbrekkDekoding::opptekneSvar_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QByteArray>("svar");
    QTest::addColumn<QByteArray>("forventa");
    QTest::addColumn<bool>("skalFeile");

    const QStringList filer = QDir(dataMappe).entryList({QStringLiteral("*-*.json")}, QDir::Files);
    int tal = 0;
    for (const QString &fil : filer) {
        if (fil.endsWith(QLatin1String(".forventa.json")) ||
            fil.endsWith(QLatin1String(".feil.json")))
            continue;
        const QString kasus = fil.chopped(5);
        const bool skalFeile = QFile::exists(dataMappe + QLatin1Char('/') + kasus + ".feil.json");
        const QString forventa = kasus + (skalFeile ? ".feil.json" : ".forventa.json");
        QTest::newRow(qPrintable(kasus))
            << kasus.section(QLatin1Char('-'), 0, 0) << les(fil) << les(forventa) << skalFeile;
        ++tal;
    }
    QVERIFY2(tal >= 30, "Dei opptekne svara manglar");
}

void TstGrimbrekkDekoding::opptekneSvar() {
    QFETCH(QString, type);
    QFETCH(QByteArray, svar);
    QFETCH(QByteArray, forventa);
    QFETCH(bool, skalFeile);

    const Dekodar dekod = dekodarFor(type);
    QVERIFY2(dekod, qPrintable("Ukjend type " + type));
    const QJsonObject venta = QJsonDocument::fromJson(forventa).object();
    const Dekoda<QJsonObject> resultat = dekod(svar);

    if (skalFeile) {
        QVERIFY2(!resultat, forklar(resultat).constData());
        QCOMPARE(resultat.feil().stad, venta.value(QLatin1String("stad")).toString());
        QVERIFY(!resultat.feil().grunn.isEmpty());
        return;
    }
    QVERIFY2(resultat, forklar(resultat).constData());
    QVERIFY2(resultat.verdi() == venta, forklar(resultat).constData());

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

QTEST_GUILESS_MAIN(TstGrimbrekkDekoding)
#include "tst_grimbrekk_dekoding.moc"
