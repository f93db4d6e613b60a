// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "grimbrekk/ElementPeriod.h"

#include "grimbrekk/JsonLesar.h"

#include <QJsonArray>

using namespace Qt::Literals::StringLiterals;

Dekoda<ElementPeriod::ElementPointer>
ElementPeriod::ElementPointer::fraJson(const QJsonValue &json) {
    JsonObjektLesar les(json);
    ElementPointer peikar;
    peikar.type = les.heiltal("type"_L1);
    peikar.id = les.heiltal("id"_L1);
    peikar.missing = les.sanning("missing"_L1);
    return les.resultat(std::move(peikar));
}

QJsonObject ElementPeriod::ElementPointer::tilJson() const {
    return {{"type"_L1, type}, {"id"_L1, id}, {"missing"_L1, missing}};
}

Dekoda<ElementPeriod> ElementPeriod::fraJson(const QJsonValue &json) {
    JsonObjektLesar les(json);
    ElementPeriod periode;
    periode.date = les.heiltal("date"_L1);
    periode.id = les.heiltal("id"_L1);
    periode.lessonId = les.heiltal("lessonId"_L1);
    periode.lessonNumber = les.heiltal("lessonNumber"_L1);
    periode.startTime = les.heiltal("startTime"_L1);
    periode.endTime = les.heiltal("endTime"_L1);
    // A failure gains its path on the way out: a bad id in the third pointer is "id", then
    // "[2].id", then "elements[2].id".
    periode.elements = les.les("elements"_L1, [](const QJsonValue &liste) {
        return lesListe(liste, &ElementPointer::fraJson);
    });
    // Read outside the `les` helpers, so a missing, null or non-text state cannot set their
    // failure.
    if (const QJsonValue tilstand = json["cellState"_L1]; tilstand.isString())
        periode.cellState = tilstand.toString();
    return les.resultat(std::move(periode));
}

QJsonObject ElementPeriod::tilJson() const {
    QJsonArray peikarar;
    for (const ElementPointer &peikar : elements)
        peikarar.append(peikar.tilJson());
    QJsonObject objekt{{"date"_L1, date},           {"id"_L1, id},
                       {"lessonId"_L1, lessonId},   {"lessonNumber"_L1, lessonNumber},
                       {"startTime"_L1, startTime}, {"endTime"_L1, endTime},
                       {"elements"_L1, peikarar}};
    // An absent state leaves the key out rather than writing null.
    if (cellState)
        objekt.insert("cellState"_L1, *cellState);
    return objekt;
}
