// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "grimbrekk/Klassekart.h"

#include "grimbrekk/JsonDekoding.h"
#include "grimbrekk/JsonLesar.h"

#include <QJsonArray>

using namespace Qt::Literals::StringLiterals;

// Converts the class list between JSON and its record: dekod goes through dekodJson to fraJson,
// and tilJson writes back the key that fraJson reads.
Dekoda<Klassekart> Klassekart::dekod(const QByteArray &json) {
    return dekodJson<Klassekart>(json);
}

Dekoda<Klassekart> Klassekart::fraJson(const QJsonValue &json) {
    JsonObjektLesar les(json);
    Klassekart kart;
    kart.elements = les.les("elements"_L1, [](const QJsonValue &liste) {
        // One class that fails to decode fails the whole list, with its index added to the
        // failure.
        return lesListe(liste, &Elements::Klasse::fraJson);
    });
    return les.resultat(std::move(kart));
}

QJsonObject Klassekart::tilJson() const {
    QJsonArray klassar;
    for (const Elements::Klasse &klasse : elements)
        klassar.append(klasse.tilJson());
    return {{"elements"_L1, klassar}};
}
