// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

// WebUntis element kinds, indexed from 0 (the server numbers them from 1).
enum class ElementType { klasse = 0, lærar = 1, fag = 2, rom = 3 };

inline std::optional<ElementType> elementTypeFra(long long råverdi) {
    if (råverdi < 0 || råverdi > 3)
        return std::nullopt;
    return ElementType(int(råverdi));
}
