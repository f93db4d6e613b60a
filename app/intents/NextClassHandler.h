// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Intents.h"

#include <functional>

// Answers "What is the next subject?" from today's stored lessons.
class NextClassHandler {
public:
    void
    handleNextSubject(const NextSubjectIntent &intent,
                      const std::function<void(const NextSubjectIntentResponse &)> &completion);
};
