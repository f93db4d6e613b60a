// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "grimbrekk/Dekodingsfeil.h"
#include "grimbrekk/Elements.h"
#include "grimbrekk/GrimbrekkEksport.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>

// The answer to the class-list request: the school's classes in server order.
struct GRIMBREKK_EXPORT Klassekart {
    QList<Elements::Klasse> elements;

    // Decodes the body of a class-list answer.
    static Dekoda<Klassekart> dekod(const QByteArray &json);
    static Dekoda<Klassekart> fraJson(const QJsonValue &json);
    QJsonObject tilJson() const;
    friend bool operator==(const Klassekart &, const Klassekart &) = default;
};
