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
