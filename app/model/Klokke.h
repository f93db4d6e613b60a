#pragma once

#include <QDateTime>

#include <optional>

// The one source of "now" in the program, always in local time. Tests set it in-process; a
// separate process under test takes it from DURMO_KLOKKE (an ISO 8601 date and time; with a
// zone or offset it is turned into local time), and says on stderr when that does not parse.
class Klokke {
public:
    static QDateTime no();
    // The local date and time `tekst` names, or no value when it is not an ISO 8601 date and
    // time.
    static std::optional<QDateTime> tolk(const QString &tekst);
    static void set(const QDateTime &tid);
    static void nullstill();
};
