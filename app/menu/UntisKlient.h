#pragma once

#include "grimbrekk/WebUntisAPI.h"

#include <functional>
#include <memory>

// How the program reaches its WebUntis server: a fresh client for each use, on the configured
// base address and the program's clock, and the hand-over of its answers, which arrive on the
// library's network thread, to the user-interface thread.
class UntisKlient {
public:
    static std::shared_ptr<WebUntisAPI> lag();
    // Queues `jobb` to run on the thread of the application object; it never waits for it.
    static void påUiTråden(std::function<void()> jobb);
};
