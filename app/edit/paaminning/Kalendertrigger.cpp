// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "edit/paaminning/Kalendertrigger.h"

#include <QJsonValue>

#include <array>

namespace {

struct Komponent {
    const char *nøkkel;
    std::optional<int> Kalendertrigger::*felt;
    int minst;
    int mest;
};

// Largest first.
constexpr std::array komponentar{
    Komponent{"year", &Kalendertrigger::year, 1, 9999},
    Komponent{"month", &Kalendertrigger::month, 1, 12},
    Komponent{"day", &Kalendertrigger::day, 1, 31},
    Komponent{"weekday", &Kalendertrigger::weekday, 1, 7},
    Komponent{"hour", &Kalendertrigger::hour, 0, 23},
    Komponent{"minute", &Kalendertrigger::minute, 0, 59},
};

// A date that recurs only every few years (29 February on a given weekday) still comes round
// within this many days.
constexpr qint64 lengsteLeiting = 366 * 29;

bool dagenPassar(const Kalendertrigger &t, QDate dato) {
    return (!t.year || *t.year == dato.year()) && (!t.month || *t.month == dato.month()) &&
           (!t.day || *t.day == dato.day()) && (!t.weekday || *t.weekday == dato.dayOfWeek());
}

// The moment the local clock shows `tid` on `dato`. A time the clock skips when summer time
// begins is taken as the first moment after the gap; one it shows twice when summer time ends
// as the first of the two, so a reminder there fires once.
QDateTime augneblikk(QDate dato, QTime tid) {
    const QDateTime lokal(dato, tid);
    if (!lokal.isValid()) {
        const QDateTime vegg(dato, tid, Qt::UTC);
        for (int minutt = 1; minutt <= 26 * 60; ++minutt) {
            const QDateTime vidare = vegg.addSecs(minutt * 60);
            const QDateTime etterGapet(vidare.date(), vidare.time());
            if (etterGapet.isValid())
                return etterGapet;
        }
        return {};
    }
    QDateTime fyrst = lokal;
    for (const int skift : {3600, 1800}) {
        const QDateTime tidlegare = lokal.addSecs(-skift);
        if (tidlegare.date() == dato && tidlegare.time() == tid && tidlegare < fyrst)
            fyrst = tidlegare;
    }
    return fyrst;
}

} // namespace

Kalendertrigger Kalendertrigger::påDato(const QDate &dato, const std::optional<QTime> &tid) {
    Kalendertrigger t;
    t.year = dato.year();
    t.month = dato.month();
    t.day = dato.day();
    t.weekday = dato.dayOfWeek();
    if (tid) {
        t.hour = tid->hour();
        t.minute = tid->minute();
    }
    return t;
}

QDateTime Kalendertrigger::nesteEtter(const QDateTime &etter) const {
    // How deep the given components go: 0 year, 1 month, 2 day or weekday, 3 hour, 4 minute.
    const int djupn = minute ? 4 : hour ? 3 : (day || weekday) ? 2 : month ? 1 : year ? 0 : -1;
    if (djupn < 0)
        return {};
    // A component left out below that depth takes its lowest value; one above it matches all.
    Kalendertrigger t = *this;
    if (!t.month && djupn < 1)
        t.month = 1;
    if (!t.day && !t.weekday && djupn < 2)
        t.day = 1;
    QList<int> timar;
    if (hour)
        timar = {*hour};
    else if (djupn == 4)
        for (int h = 0; h < 24; ++h)
            timar.append(h);
    else
        timar = {0};
    const int minuttet = minute.value_or(0);

    QDate dato = etter.date();
    if (year && *year > dato.year())
        dato = QDate(*year, 1, 1);
    for (qint64 n = 0; n <= lengsteLeiting; ++n, dato = dato.addDays(1)) {
        if (year && dato.year() > *year)
            return {};
        if (!dagenPassar(t, dato))
            continue;
        for (int time : std::as_const(timar)) {
            const QDateTime tid = augneblikk(dato, QTime(time, minuttet));
            if (tid > etter)
                return tid;
        }
    }
    return {};
}

QJsonObject Kalendertrigger::tilJson() const {
    QJsonObject objekt;
    for (const Komponent &k : komponentar) {
        if (const std::optional<int> &v = this->*k.felt)
            objekt.insert(QLatin1String(k.nøkkel), *v);
    }
    objekt.insert(QStringLiteral("repeats"), repeats);
    return objekt;
}

std::optional<Kalendertrigger> Kalendertrigger::fraJson(const QJsonObject &objekt) {
    Kalendertrigger t;
    bool nokon = false;
    for (const Komponent &k : komponentar) {
        const QJsonValue v = objekt.value(QLatin1String(k.nøkkel));
        if (v.isUndefined())
            continue;
        const double d = v.toDouble(-1);
        if (!v.isDouble() || d != int(d) || d < k.minst || d > k.mest)
            return std::nullopt;
        t.*k.felt = int(d);
        nokon = true;
    }
    const QJsonValue gjenta = objekt.value(QStringLiteral("repeats"));
    if (!nokon || !(gjenta.isBool() || gjenta.isUndefined()))
        return std::nullopt;
    t.repeats = gjenta.toBool();
    return t;
}
