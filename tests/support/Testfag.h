// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/FagCelleData.h"

#include <QString>

#include <optional>

// The fields a test may set on a lesson; name them in this order:
//   testfag("Kjemi", {.start = "12:00", .slutt = "12:45", .id = "k"})
struct Fagfelt {
    QString start = QStringLiteral("08:00");
    QString slutt;
    QString lerar = QStringLiteral("KN");
    QString rom = QStringLiteral("A1");
    std::optional<QString> id;
    std::optional<QString> status;
};

// A new lesson in `fagnavn` with fresh UUIDs in `unik` and `id` (unless `id` is given); fields
// a test leaves out start at 08:00 with no end, teacher KN, room A1, held.
inline FagCelleData testfag(const QString &fagnavn, const Fagfelt &felt = {}) {
    FagCelleData f = FagCelleData::ny(felt.start, felt.slutt, felt.lerar, felt.rom, fagnavn);
    if (felt.id)
        f.id = felt.id;
    f.status = felt.status;
    return f;
}
