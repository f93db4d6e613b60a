// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

// Diagnostic lines: `linje` writes one flushed line to standard output, `system` one line to
// the system log at the default level. A test may catch system log lines instead.
class Logg {
public:
    static void linje(const QString &tekst);
    static void system(const QString &tekst);

    using Mottakar = std::function<void(const QString &)>;
    static void settSystemMottakar(Mottakar mottakar);
};
