// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "grimbrekk/dataFeil.h"

#include <array>
#include <utility>

namespace {

// Maps each failure case to its display name and raw value through one constant table, read by
// index from a case and searched row by row from a raw value.
struct Oppføring {
    dataFeil::Kasus kasus;
    const char16_t *namn;
    const char16_t *rawValue;
};

// The rows must stand in the order of the enum, since oppføring uses the case as an index:
// DataformatFeil is 5 and must be the sixth row. Its raw value is the one that differs from its
// name.
constexpr std::array<Oppføring, 8> kasusar{{
    {dataFeil::UgyldigResopns, u"UgyldigResopns", u"UgyldigResopns"},
    {dataFeil::UgyldigData, u"UgyldigData", u"UgyldigData"},
    {dataFeil::DekodingsFeil, u"DekodingsFeil", u"DekodingsFeil"},
    {dataFeil::TjenarFeil, u"TjenarFeil", u"TjenarFeil"},
    {dataFeil::UrlFeil, u"UrlFeil", u"UrlFeil"},
    {dataFeil::DataformatFeil, u"DataformatFeil", u"Fann ingen data."},
    {dataFeil::HttpDatafeil, u"HttpDatafeil", u"HttpDatafeil"},
    {dataFeil::ingenTreff, u"ingenTreff", u"ingenTreff"},
}};

const Oppføring &oppføring(dataFeil::Kasus kasus) {
    return kasusar[static_cast<std::size_t>(kasus)];
}

} // namespace

// The match is exact, capitals included.
std::optional<dataFeil> dataFeil::fraRawValue(QStringView rawValue) {
    for (const Oppføring &o : kasusar) {
        if (rawValue == QStringView(o.rawValue))
            return dataFeil(o.kasus);
    }
    return std::nullopt;
}

QString dataFeil::rawValue() const {
    return QString::fromUtf16(oppføring(m_kasus).rawValue);
}

QString dataFeil::tekst() const {
    return QString::fromUtf16(oppføring(m_kasus).namn);
}
