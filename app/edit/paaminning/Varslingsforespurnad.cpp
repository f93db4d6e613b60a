// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "edit/paaminning/Varslingsforespurnad.h"

#include <QJsonValue>

namespace {
// Turns a reminder request into a JSON object and back, with the same key constants in both
// directions, so changing one makes objects stored earlier unreadable. Writing puts out all six
// keys even when a text is empty, and reading requires all six, giving either a complete request
// or none.
const QString identifierNøkkel = QStringLiteral("identifier");
const QString titleNøkkel = QStringLiteral("title");
const QString bodyNøkkel = QStringLiteral("body");
const QString soundNøkkel = QStringLiteral("sound");
const QString userInfoNøkkel = QStringLiteral("userInfo");
const QString triggerNøkkel = QStringLiteral("trigger");
} // namespace

QJsonObject Varslingsforespurnad::tilJson() const {
    QJsonObject info;
    for (auto it = userInfo.cbegin(); it != userInfo.cend(); ++it)
        info.insert(it.key(), it.value());
    return {
        {identifierNøkkel, identifier}, {titleNøkkel, title},   {bodyNøkkel, body},
        {soundNøkkel, sound},           {userInfoNøkkel, info}, {triggerNøkkel, trigger.tilJson()}};
}

std::optional<Varslingsforespurnad> Varslingsforespurnad::fraJson(const QJsonObject &objekt) {
    for (const QString &nøkkel : {identifierNøkkel, titleNøkkel, bodyNøkkel, soundNøkkel}) {
        // A missing key yields an undefined value, which is not a string, so this one test catches
        // both absence and wrong type. An empty title, body or sound passes.
        if (!objekt.value(nøkkel).isString())
            return std::nullopt;
    }
    if (!objekt.value(userInfoNøkkel).isObject() || !objekt.value(triggerNøkkel).isObject())
        return std::nullopt;
    const std::optional<Kalendertrigger> trigger =
        Kalendertrigger::fraJson(objekt.value(triggerNøkkel).toObject());
    if (!trigger)
        return std::nullopt;
    Varslingsforespurnad f;
    f.identifier = objekt.value(identifierNøkkel).toString();
    if (f.identifier.isEmpty())
        return std::nullopt;
    f.title = objekt.value(titleNøkkel).toString();
    f.body = objekt.value(bodyNøkkel).toString();
    f.sound = objekt.value(soundNøkkel).toString();
    const QJsonObject info = objekt.value(userInfoNøkkel).toObject();
    for (auto it = info.constBegin(); it != info.constEnd(); ++it) {
        // One wrong entry, such as a number under "dag", rejects the whole request instead of
        // being dropped silently.
        if (!it.value().isString())
            return std::nullopt;
        f.userInfo.insert(it.key(), it.value().toString());
    }
    f.trigger = *trigger;
    return f;
}
