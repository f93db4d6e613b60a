// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "grimbrekk/Timetable.h"

#include "grimbrekk/JsonDekoding.h"
#include "grimbrekk/JsonLesar.h"

#include <QJsonArray>

using namespace Qt::Literals::StringLiterals;

using TimetableData = Timetable::TimetableResult::TimetableData;

// Converts a timetable answer between JSON and nested records. Decoding goes from the bytes
// through dekodJson to Timetable, then by way of "result" and "data" to the lists and the map read
// here. Each level has its own JsonObjektLesar, and a failure in an inner level is passed
// outwards, gaining the key or index of each level it leaves. The tilJson methods build the same
// nesting in reverse.
Dekoda<TimetableData> TimetableData::fraJson(const QJsonValue &json) {
    JsonObjektLesar les(json);
    TimetableData data;
    data.elementIds = les.les("elementIds"_L1,
                              [](const QJsonValue &liste) { return lesListe(liste, lesHeiltal); });
    data.elementPeriods = les.les("elementPeriods"_L1, [](const QJsonValue &kart) {
        // The keys are kept as strings, as JSON has them. One bad period fails the whole map, and
        // the failure names its index and then its key.
        return lesKart(
            kart, [](const QJsonValue &liste) { return lesListe(liste, &ElementPeriod::fraJson); });
    });
    data.elements = les.les(
        "elements"_L1, [](const QJsonValue &liste) { return lesListe(liste, &Elements::fraJson); });
    return les.resultat(std::move(data));
}

QJsonObject TimetableData::tilJson() const {
    QJsonArray idar;
    for (qint64 id : elementIds)
        idar.append(id);
    QJsonObject periodar;
    for (auto it = elementPeriods.cbegin(); it != elementPeriods.cend(); ++it) {
        QJsonArray liste;
        for (const ElementPeriod &periode : it.value())
            liste.append(periode.tilJson());
        // A key with no periods is still written, with an empty list, so it is not lost when read
        // back.
        periodar.insert(it.key(), liste);
    }
    QJsonArray element;
    for (const Elements &e : elements)
        element.append(e.tilJson());
    return {{"elementIds"_L1, idar}, {"elementPeriods"_L1, periodar}, {"elements"_L1, element}};
}

Dekoda<Timetable::TimetableResult> Timetable::TimetableResult::fraJson(const QJsonValue &json) {
    JsonObjektLesar les(json);
    TimetableResult resultat;
    resultat.data = les.les("data"_L1, &TimetableData::fraJson);
    return les.resultat(std::move(resultat));
}

QJsonObject Timetable::TimetableResult::tilJson() const {
    return {{"data"_L1, data.tilJson()}};
}

Dekoda<Timetable> Timetable::dekod(const QByteArray &json) {
    return dekodJson<Timetable>(json);
}

Dekoda<Timetable> Timetable::fraJson(const QJsonValue &json) {
    JsonObjektLesar les(json);
    Timetable timetable;
    // An answer without "result" fails here as missing; no empty timetable is returned in its
    // place.
    timetable.result = les.les("result"_L1, &TimetableResult::fraJson);
    return les.resultat(std::move(timetable));
}

QJsonObject Timetable::tilJson() const {
    return {{"result"_L1, result.tilJson()}};
}
