// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "grimbrekk/GrimbrekkEksport.h"
#include "grimbrekk/Resultat.h"

#include <QString>

// Why a JSON answer did not decode, and where: `stad` is the path to the offending value
// ("result.data.elementPeriods.475[2].startTime"), empty when the document as a whole failed.
struct GRIMBREKK_EXPORT Dekodingsfeil {
    QString stad;
    QString grunn;

    // "stad: grunn", or just the reason for the whole document.
    QString tekst() const;
    // The same failure seen from one level up: `ledd` is a key ("elements") or an index ("[3]").
    Dekodingsfeil under(const QString &ledd) const;

    friend bool operator==(const Dekodingsfeil &, const Dekodingsfeil &) = default;
};

template <typename T> using Dekoda = Resultat<T, Dekodingsfeil>;
