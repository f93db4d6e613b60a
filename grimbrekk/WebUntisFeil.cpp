// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "grimbrekk/WebUntisFeil.h"

// Wraps one of three kinds of failure in a variant, the kind being fixed by the constructor used;
// the accessors and tekst then ask the variant which kind it holds.
WebUntisFeil::WebUntisFeil(dataFeil feil)
    : m_feil(feil) {}

// Lets a bare case such as dataFeil::UrlFeil convert implicitly. Going through dataFeil would take
// two user-defined conversions, and C++ allows one.
WebUntisFeil::WebUntisFeil(dataFeil::Kasus feil)
    : m_feil(dataFeil(feil)) {}

WebUntisFeil::WebUntisFeil(TransportFeil feil)
    : m_feil(std::move(feil)) {}

WebUntisFeil::WebUntisFeil(TenesteFeil feil)
    : m_feil(std::move(feil)) {}

std::optional<dataFeil> WebUntisFeil::somDataFeil() const {
    if (const auto *feil = std::get_if<dataFeil>(&m_feil))
        return *feil;
    return std::nullopt;
}

std::optional<TransportFeil> WebUntisFeil::somTransportFeil() const {
    if (const auto *feil = std::get_if<TransportFeil>(&m_feil))
        return *feil;
    return std::nullopt;
}

std::optional<TenesteFeil> WebUntisFeil::somTenesteFeil() const {
    if (const auto *feil = std::get_if<TenesteFeil>(&m_feil))
        return *feil;
    return std::nullopt;
}

QString WebUntisFeil::tekst() const {
    if (const auto *feil = std::get_if<dataFeil>(&m_feil))
        return feil->tekst();
    if (const auto *feil = std::get_if<TransportFeil>(&m_feil))
        return feil->melding;
    // Only the third kind is left here, so std::get cannot throw for a wrong alternative.
    const TenesteFeil &feil = std::get<TenesteFeil>(m_feil);
    return QStringLiteral("%1 (%2)").arg(feil.melding, QString::number(feil.kode));
}
