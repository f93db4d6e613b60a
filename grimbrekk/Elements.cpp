// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "grimbrekk/Elements.h"

#include "grimbrekk/JsonLesar.h"

using namespace Qt::Literals::StringLiterals;

Dekoda<Elements> Elements::fraJson(const QJsonValue &json) {
    JsonObjektLesar les(json);
    Elements element;
    element.id = les.heiltal("id"_L1);
    element.type = les.heiltal("type"_L1);
    element.name = les.tekst("name"_L1);
    element.longName = les.tekst("longName"_L1);
    return les.resultat(std::move(element));
}

QJsonObject Elements::tilJson() const {
    return {{"id"_L1, id}, {"type"_L1, type}, {"name"_L1, name}, {"longName"_L1, longName}};
}

Dekoda<Elements::Klasse> Elements::Klasse::fraJson(const QJsonValue &json) {
    JsonObjektLesar les(json);
    Klasse klasse;
    klasse.id = les.heiltal("id"_L1);
    klasse.name = les.tekst("name"_L1);
    klasse.longName = les.tekst("longName"_L1);
    return les.resultat(std::move(klasse));
}

QJsonObject Elements::Klasse::tilJson() const {
    // The constant kind is written although fraJson does not read it, which lets the output decode
    // as a plain Elements too.
    return {{"id"_L1, id}, {"type"_L1, type}, {"name"_L1, name}, {"longName"_L1, longName}};
}

Dekoda<Elements::Lærar> Elements::Lærar::fraJson(const QJsonValue &json) {
    JsonObjektLesar les(json);
    Lærar lærar;
    lærar.id = les.heiltal("id"_L1);
    lærar.name = les.tekst("name"_L1);
    lærar.longName = les.tekst("longName"_L1);
    // Required like the rest: a teacher without a forename fails, while an empty text passes.
    lærar.forename = les.tekst("forename"_L1);
    return les.resultat(std::move(lærar));
}

QJsonObject Elements::Lærar::tilJson() const {
    return {{"id"_L1, id},
            {"type"_L1, type},
            {"name"_L1, name},
            {"longName"_L1, longName},
            {"forename"_L1, forename}};
}
