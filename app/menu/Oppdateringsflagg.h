#pragma once

#include <atomic>

// Process-wide flags of the WebUntis refresh: a weekly fetch is under way, a refresh has
// started and not finished, and the launch refresh has finished (never cleared again).
struct Oppdateringsflagg {
    static inline std::atomic_bool hentarTimeplan = false;
    static inline std::atomic_bool oppdateringStarta = false;
    static inline std::atomic_bool oppdateringFerdig = false;
};
