// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringView>

#include <optional>

// Reads an "HH:mm" time of day as minutes after midnight. Like a date formatter on that
// pattern it also takes one-digit fields ("8:15" is 08:15); anything else gives no value.
std::optional<int> minuttFraKlokkeslett(QStringView tekst);
