// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "grimbrekk/Dekodingsfeil.h"
#include "grimbrekk/ElementPeriod.h"
#include "grimbrekk/Elements.h"
#include "grimbrekk/GrimbrekkEksport.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QString>

// The answer to the weekly-timetable request.
struct GRIMBREKK_EXPORT Timetable {
    struct GRIMBREKK_EXPORT TimetableResult {
        struct GRIMBREKK_EXPORT TimetableData {
            // Ids of the elements the answer is about.
            QList<qint64> elementIds;
            // Periods keyed by element id written as text; one entry, the class, for a class week.
            QMap<QString, QList<ElementPeriod>> elementPeriods;
            // Every element that the periods point to.
            QList<Elements> elements;

            static Dekoda<TimetableData> fraJson(const QJsonValue &json);
            QJsonObject tilJson() const;
            friend bool operator==(const TimetableData &, const TimetableData &) = default;
        };

        TimetableData data;

        static Dekoda<TimetableResult> fraJson(const QJsonValue &json);
        QJsonObject tilJson() const;
        friend bool operator==(const TimetableResult &, const TimetableResult &) = default;
    };

    TimetableResult result;

    // Decodes the body of a weekly-timetable answer.
    static Dekoda<Timetable> dekod(const QByteArray &json);
    static Dekoda<Timetable> fraJson(const QJsonValue &json);
    QJsonObject tilJson() const;
    friend bool operator==(const Timetable &, const Timetable &) = default;
};
