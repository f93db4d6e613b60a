// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "grimbrekk/GrimbrekkEksport.h"

#include <QHashFunctions>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

// The WebUntis client's own failures. Each case has a text raw value; shown to a user, a value
// reads as its case name. Compare with the cases directly: feil == dataFeil::TjenarFeil.
class GRIMBREKK_EXPORT dataFeil {
public:
    enum Kasus {
        UgyldigResopns, // the answer carried no HTTP response
        UgyldigData,    // status 200-299 but no body
        DekodingsFeil,  // the body does not decode into the expected record
        TjenarFeil,     // HTTP status outside 200-299
        UrlFeil,        // the configured base address does not form a request URL
        DataformatFeil,
        HttpDatafeil,
        ingenTreff,
    };

    constexpr dataFeil(Kasus kasus)
        : m_kasus(kasus) {}

    // The case with this raw value; an unknown text gives no value.
    static std::optional<dataFeil> fraRawValue(QStringView rawValue);

    constexpr Kasus kasus() const { return m_kasus; }
    QString rawValue() const;
    // The case name, the text form used for display.
    QString tekst() const;

    friend constexpr bool operator==(dataFeil, dataFeil) = default;
    friend size_t qHash(dataFeil feil, size_t seed = 0) noexcept {
        return ::qHash(static_cast<int>(feil.m_kasus), seed);
    }

private:
    Kasus m_kasus;
};

template <> struct std::hash<dataFeil> {
    size_t operator()(dataFeil feil) const noexcept { return qHash(feil); }
};
