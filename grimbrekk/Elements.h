// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "grimbrekk/Dekodingsfeil.h"
#include "grimbrekk/GrimbrekkEksport.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <concepts>

// What the element records have in common: JSON in both directions and the four read-only
// properties id, type, name and longName.
template <typename T>
concept ElementsElement = requires(const T &element, const QJsonValue &json) {
    { element.id } -> std::convertible_to<qint64>;
    { element.type } -> std::convertible_to<qint64>;
    { element.name } -> std::convertible_to<QString>;
    { element.longName } -> std::convertible_to<QString>;
    { element.tilJson() } -> std::same_as<QJsonObject>;
    { T::fraJson(json) } -> std::same_as<Dekoda<T>>;
};

// The description of one element of a timetable answer: a class, teacher, subject or room.
struct GRIMBREKK_EXPORT Elements {
    // A class in the class list. Its kind is always 1; a "type" in the JSON is not read.
    struct GRIMBREKK_EXPORT Klasse {
        static constexpr qint64 type = 1;
        qint64 id = 0;
        QString name;
        QString longName;

        static Dekoda<Klasse> fraJson(const QJsonValue &json);
        QJsonObject tilJson() const;
        friend bool operator==(const Klasse &, const Klasse &) = default;
    };

    // A teacher. Its kind is always 2; a "type" in the JSON is not read.
    struct GRIMBREKK_EXPORT Lærar {
        static constexpr qint64 type = 2;
        qint64 id = 0;
        QString name;
        QString longName;
        QString forename;

        static Dekoda<Lærar> fraJson(const QJsonValue &json);
        QJsonObject tilJson() const;
        friend bool operator==(const Lærar &, const Lærar &) = default;
    };

    qint64 id = 0;
    // 1 class, 2 teacher, 3 subject, 4 room.
    qint64 type = 0;
    // Short name: class name, teacher code, subject code or room number.
    QString name;
    QString longName;

    static Dekoda<Elements> fraJson(const QJsonValue &json);
    QJsonObject tilJson() const;
    friend bool operator==(const Elements &, const Elements &) = default;
};

static_assert(ElementsElement<Elements>);
static_assert(ElementsElement<Elements::Klasse>);
static_assert(ElementsElement<Elements::Lærar>);
