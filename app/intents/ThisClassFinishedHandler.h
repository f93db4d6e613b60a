// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Intents.h"

#include <functional>

// Answers "When is this class finished?" from today's stored lessons.
class ThisClassFinishedHandler {
public:
    void handleThisClassFinished(
        const ThisClassFinishedIntent &intent,
        const std::function<void(const ThisClassFinishedIntentResponse &)> &completion);
};
