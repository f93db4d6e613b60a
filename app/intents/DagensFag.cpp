// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DagensFag.h"

#include "model/Dag.h"
#include "model/Klokkeslett.h"
#include "model/Lager.h"
#include "model/Tidskjelde.h"
#include "model/Timeplanlager.h"

#include <algorithm>

// Reads the current day's stored lessons and works out which take place and which have begun.
// les() looks the list up under the key for Tidskjelde's date, haldneITidsorden() filters and
// sorts such a list, and harStarta() compares one lesson with the clock. Nothing is kept between
// calls.
QList<FagCelleData> DagensFag::les(const std::function<void()> &førDekoding) {
    const Lager gruppe(Lager::gruppeSti());
    const QString dag = dagNøkkel(Tidskjelde::no());
    QList<FagCelleData> fag;
    const QVariantList lagra =
        gruppe.liste(Timeplanlager::fagcelleNøkkel(dag)).value_or(QVariantList());
    for (const QVariant &element : lagra) {
        // toByteArray() would also convert a string to UTF-8 bytes, so the type is checked first.
        if (element.metaType().id() != QMetaType::QByteArray)
            continue;
        if (førDekoding)
            førDekoding();
        if (auto lest = FagCelleData::dekod(element.toByteArray()))
            fag.append(std::move(*lest));
    }
    return fag;
}

QList<FagCelleData> DagensFag::haldneITidsorden(const QList<FagCelleData> &fag) {
    QList<std::pair<int, FagCelleData>> haldne;
    for (const FagCelleData &f : fag) {
        if (const std::optional<int> start = minuttFraKlokkeslett(f.timestart);
            start && f.haldast())
            haldne.append({*start, f});
    }
    // Only the start minute is compared, so starts 500, 480, 500 become 480 and then the two at
    // 500 as stored.
    std::stable_sort(haldne.begin(), haldne.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<FagCelleData> ut;
    ut.reserve(haldne.size());
    for (auto &[start, f] : haldne)
        ut.append(std::move(f));
    return ut;
}

bool DagensFag::harStarta(const FagCelleData &fag) {
    const QTime no = Tidskjelde::no().time();
    const auto start = minuttFraKlokkeslett(fag.timestart);
    // Seconds are dropped: a start of 08:30 is minute 510, not started at 08:30:59 but started at
    // 08:31 (511).
    return start && *start < no.hour() * 60 + no.minute();
}
