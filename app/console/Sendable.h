// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

// Anything the console sender can queue: it knows its own JSON encoding.
class Sendable {
public:
    virtual ~Sendable() = default;
    virtual QByteArray jsonData() const = 0;
};
