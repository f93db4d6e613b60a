#pragma once

#include <QDateTime>

// The one source of "now" in the program. Tests set it in-process; a separate process
// under test takes it from DURMO_KLOKKE (an ISO 8601 local date and time).
class Klokke {
public:
    static QDateTime no();
    static void set(const QDateTime &tid);
    static void nullstill();
};
