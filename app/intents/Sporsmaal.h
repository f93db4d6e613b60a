// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

// The two questions the voice answers take.
enum class Sporsmaal { nesteFag, timenFerdig };

struct Spørsmålstreff {
    Sporsmaal spørsmål;
    // The query is a whole phrase, not only the beginning of one.
    bool heilt;
};

// Which question a typed or spoken query asks, in English, Bokmål or Nynorsk whatever the
// interface language: a known phrase, ignoring case, question marks and extra spaces, or the
// beginning of one with at least four letters, since launchers ask while the user types.
std::optional<Spørsmålstreff> tolkSpørsmål(const QString &søk);

// The question's id in launcher results ("neste", "slutt"), and back.
QString spørsmålsId(Sporsmaal spørsmål);
std::optional<Sporsmaal> spørsmålFråId(const QString &id);
