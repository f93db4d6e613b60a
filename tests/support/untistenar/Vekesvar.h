// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>

// Weekly-timetable answers for the tests of the import, shaped like a real server's: a class,
// two teachers, three subjects and one room, and one period per lesson. As on real servers,
// each kind of element is numbered on its own: subject 71 and room 71 are two elements.
namespace Vekesvar {

struct Time {
    qint64 dato;
    qint64 lessonId;
    qint64 start;
    qint64 slutt;
    qint64 fag; // 61 Matematikk, 62 Norsk, 71 Engelsk
    const char *tilstand = "STANDARD";
    qint64 lerar = 501; // 501 KN, 502 OH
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
            {"cellState", t.tilstand},
            {"elements",
             QJsonArray{peikar(1, klasse), peikar(2, t.lerar), peikar(3, t.fag), peikar(4, 71)}},
        });
    const QJsonArray elementa{
        element(1, klasse, "2STA", "2STA Vg2"), element(2, 501, "KN", "Kari Nordmann"),
        element(2, 502, "OH", "Ola Hansen"),    element(3, 61, "MAT", "Matematikk"),
        element(3, 62, "NOR", "Norsk"),         element(3, 71, "ENG", "Engelsk"),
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

// Class 33, Monday 27 January 2020: a period in every state real servers send. English at
// 08:15 is cancelled and a substitute teacher holds Norwegian in its place; 09:15 and 10:15 are
// a changed room and an extra lesson, 11:15 a free period, 12:15 a lesson with a note, 13:15 an
// ordinary lesson.
inline QByteArray vekeMedKvarTilstand() {
    return veke(33, {{20200127, 3301, 815, 900, 71, "CANCEL"},
                     {20200127, 3302, 815, 900, 62, "SUBSTITUTION", 502},
                     {20200127, 3303, 915, 1000, 61, "ROOMSUBSTITUTION"},
                     {20200127, 3304, 1015, 1100, 62, "ADDITIONAL"},
                     {20200127, 3305, 1115, 1200, 71, "FREE"},
                     {20200127, 3306, 1215, 1300, 61, "SUBST_TEXT"},
                     {20200127, 3307, 1315, 1400, 71}});
}

// The class list of the school, in server order.
inline QByteArray klassar() {
    return R"({"elements":[{"type":1,"id":31,"name":"2STA","longName":"2STA Vg2"},)"
           R"({"type":1,"id":32,"name":"2STB","longName":"2STB Vg2 studiespesialisering"}]})";
}

} // namespace Vekesvar
