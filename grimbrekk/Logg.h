// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QString>

// Writes one diagnostic line to standard output and flushes it at once.
void skrivLoggLinje(const QString &linje);
