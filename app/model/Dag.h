// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QString>

#include <array>
#include <optional>

// The five school days; the raw text is the weekday key used in store keys and page titles.
enum class Dag { man, tys, ons, tor, fre };

inline constexpr std::array<Dag, 5> alleDagar{Dag::man, Dag::tys, Dag::ons, Dag::tor, Dag::fre};

QString dagTekst(Dag dag);
// Exactly one of "man", "tys", "ons", "tor", "fre"; anything else gives no value.
std::optional<Dag> dagFraTekst(const QString &tekst);
// The weekday key of a date in local time; Saturday and Sunday give "fre".
QString dagNøkkel(const QDateTime &tid);
