// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Klokkeslett.h"

namespace {
// One or two ASCII digits from position `frå` up to `til`.
std::optional<int> lesTal(QStringView tekst, qsizetype frå, qsizetype til) {
    const qsizetype lengd = til - frå;
    // Turns away an empty field, as in ":15", and keeps the number below 100, so it cannot
    // overflow.
    if (lengd < 1 || lengd > 2)
        return std::nullopt;
    int tal = 0;
    for (qsizetype i = frå; i < til; ++i) {
        const char16_t c = tekst[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        tal = tal * 10 + (c - u'0');
    }
    return tal;
}
} // namespace

std::optional<int> minuttFraKlokkeslett(QStringView tekst) {
    const qsizetype kolon = tekst.indexOf(u':');
    if (kolon < 0)
        return std::nullopt;
    const auto time = lesTal(tekst, 0, kolon);
    // A second colon falls into this field and fails it: "8:15:30" leaves "15:30", which is too
    // long.
    const auto minutt = lesTal(tekst, kolon + 1, tekst.size());
    if (!time || !minutt || *time > 23 || *minutt > 59)
        return std::nullopt;
    // "8:15" gives 8 * 60 + 15 = 495; results run from 0 to 1439.
    return *time * 60 + *minutt;
}
