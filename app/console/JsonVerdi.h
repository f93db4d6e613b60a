// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <optional>

// One JSON value on its own, written and read outside an object or array. The console
// posts bodies that are a bare string, and writes its log line with a fixed member order,
// neither of which QJsonDocument does by itself.
namespace JsonVerdi {

QByteArray skriv(const QJsonValue &verdi);
std::optional<QJsonValue> les(const QByteArray &json);

} // namespace JsonVerdi
