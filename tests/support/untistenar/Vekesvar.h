#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>

// Weekly-timetable answers for the tests of the import, shaped like a real server's: a class,
// one teacher, two subjects and one room, and one period per lesson.
namespace Vekesvar {

struct Time {
    qint64 dato;
    qint64 lessonId;
    qint64 start;
    qint64 slutt;
    qint64 fag; // 61 Matematikk, 62 Norsk
};

inline QJsonObject element(qint64 type, qint64 id, const char *namn, const char *langtNamn) {
    return {{"type", type}, {"id", id}, {"name", namn}, {"longName", langtNamn}};
}

inline QByteArray veke(qint64 klasse, const QList<Time> &timar) {
    auto peikar = [](qint64 type, qint64 id) {
        return QJsonObject{{"type", type}, {"id", id}, {"missing", false}, {"state", "REGULAR"}};
    };
    QJsonArray periodar;
    for (const Time &t : timar)
        periodar.append(QJsonObject{
            {"id", t.lessonId * 10},
            {"lessonId", t.lessonId},
            {"lessonNumber", t.lessonId * 100},
            {"date", t.dato},
            {"startTime", t.start},
            {"endTime", t.slutt},
            {"cellState", "STANDARD"},
            {"elements",
             QJsonArray{peikar(1, klasse), peikar(2, 501), peikar(3, t.fag), peikar(4, 71)}},
        });
    const QJsonArray elementa{
        element(1, klasse, "2STA", "2STA Vg2"), element(2, 501, "KN", "Kari Nordmann"),
        element(3, 61, "MAT", "Matematikk"),    element(3, 62, "NOR", "Norsk"),
        element(4, 71, "A101", "Rom A101"),
    };
    const QJsonObject data{{"elementIds", QJsonArray{klasse}},
                           {"elementPeriods", QJsonObject{{QString::number(klasse), periodar}}},
                           {"elements", elementa}};
    return QJsonDocument(QJsonObject{{"result", QJsonObject{{"data", data}}}})
        .toJson(QJsonDocument::Compact);
}

// Class 31: two lessons on Monday and one each Tuesday to Thursday of the week of 27 January
// 2020; nothing on Friday.
inline QByteArray veke31() {
    return veke(31, {{20200127, 3101, 815, 900, 61},
                     {20200127, 3102, 915, 1000, 62},
                     {20200128, 3103, 1330, 1415, 61},
                     {20200129, 3104, 800, 845, 62},
                     {20200130, 3105, 1000, 1045, 61}});
}

// Class 32: one lesson on Monday and one on Friday of the same week.
inline QByteArray veke32() {
    return veke(32, {{20200127, 3201, 1000, 1045, 62}, {20200131, 3202, 1200, 1300, 61}});
}

// The class list of the school, in server order.
inline QByteArray klassar() {
    return R"({"elements":[{"type":1,"id":31,"name":"2STA","longName":"2STA Vg2"},)"
           R"({"type":1,"id":32,"name":"2STB","longName":"2STB Vg2 studiespesialisering"}]})";
}

} // namespace Vekesvar
