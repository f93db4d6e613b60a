// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "grimbrekk/Logg.h"

#include <cstdio>

void skrivLoggLinje(const QString &linje) {
    const QByteArray utf8 = linje.toUtf8() + '\n';
    // One write per line keeps lines from different threads whole.
    std::fwrite(utf8.constData(), 1, static_cast<std::size_t>(utf8.size()), stdout);
    std::fflush(stdout);
}
