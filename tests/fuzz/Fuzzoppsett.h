// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// The fuzzer's input as bytes, without a copy.
QByteArray inndata(const uint8_t *data, size_t size);
