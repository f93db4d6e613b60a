// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "grimbrekk/Dekodingsfeil.h"

QString Dekodingsfeil::tekst() const {
    return stad.isEmpty() ? grunn : stad + QStringLiteral(": ") + grunn;
}

Dekodingsfeil Dekodingsfeil::under(const QString &ledd) const {
    if (stad.isEmpty())
        return {ledd, grunn};
    // "elements" over "[3].id" gives "elements[3].id", with no dot before the index.
    if (stad.startsWith(QLatin1Char('[')))
        return {ledd + stad, grunn};
    return {ledd + QLatin1Char('.') + stad, grunn};
}
