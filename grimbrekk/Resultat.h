// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <utility>
#include <variant>

// Either a value or the failure that kept it from being made.
template <typename T, typename E> class Resultat {
public:
    using Verdi = T;
    using Feil = E;

    Resultat(T verdi)
        : m_innhald(std::in_place_index<0>, std::move(verdi)) {}
    Resultat(E feil)
        : m_innhald(std::in_place_index<1>, std::move(feil)) {}

    bool harVerdi() const { return m_innhald.index() == 0; }
    explicit operator bool() const { return harVerdi(); }

    // Throws std::bad_variant_access when a failure is held, so test harVerdi() first.
    const T &verdi() const & { return std::get<0>(m_innhald); }
    T &&verdi() && { return std::get<0>(std::move(m_innhald)); }
    const E &feil() const { return std::get<1>(m_innhald); }

private:
    std::variant<T, E> m_innhald;
};
