// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "menu/Fagcellelagring.h"

#include "grimbrekk/ElementPeriod.h"
#include "grimbrekk/Elements.h"

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// Turns a class's weekly WebUntis timetable into lessons per weekday. Pure: no store, no
// network.
class Timeplanimport {
public:
    // One lesson per period of the first entry of `elementPeriods`, in the answer's order, on
    // the weekday of the period's date (Saturday counts as Friday, Sunday as Monday). Teacher
    // code, room and subject come from the last pointer of each kind, looked up by kind and id
    // in `elements` (a later element of the same kind and id wins); an id that is not there
    // leaves the field empty. A cancelled period ("CANCEL") gets the status avlyst, a free one
    // ("FREE") fri. A period whose date is not a calendar date or whose start or end is not a
    // time of day is left out.
    static Vekeplan timeplanTilFagceller(const QMap<QString, QList<ElementPeriod>> &elementPeriods,
                                         const QList<Elements> &elements);

    // hours × 100 + minutes as "HH:mm": 815 gives "08:15", 1330 "13:30". No value when it is
    // not three or four digits of a time of day (below 100, over 2359, or minutes over 59).
    static std::optional<QString> formaterTid(qint64 n);
    // The weekday of a date written year × 10000 + month × 100 + day, or no value when that is
    // not a calendar date of eight digits.
    static std::optional<Dag> dagFor(qint64 dato);
};
