// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "grimbrekk/Dekodingsfeil.h"
#include "grimbrekk/GrimbrekkEksport.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

// One period of a weekly timetable: a single lesson occurrence on one date.
struct GRIMBREKK_EXPORT ElementPeriod {
    // A reference from a period to one of the answer's elements.
    struct GRIMBREKK_EXPORT ElementPointer {
        // 1 class, 2 teacher, 3 subject, 4 room.
        qint64 type = 0;
        qint64 id = 0;
        bool missing = false;

        static Dekoda<ElementPointer> fraJson(const QJsonValue &json);
        QJsonObject tilJson() const;
        friend bool operator==(const ElementPointer &, const ElementPointer &) = default;
    };

    // year × 10000 + month × 100 + day
    qint64 date = 0;
    qint64 id = 0;
    // The same for every period of a weekly repeating lesson.
    qint64 lessonId = 0;
    qint64 lessonNumber = 0;
    // hours × 100 + minutes: 815 is 08:15
    qint64 startTime = 0;
    qint64 endTime = 0;
    QList<ElementPointer> elements;
    // How the period stands: "STANDARD", "CANCEL", "FREE", "SUBSTITUTION" and others. Read
    // when the answer holds it as text; absent otherwise, which never fails the decoding.
    std::optional<QString> cellState;

    static Dekoda<ElementPeriod> fraJson(const QJsonValue &json);
    QJsonObject tilJson() const;
    friend bool operator==(const ElementPeriod &, const ElementPeriod &) = default;
};
