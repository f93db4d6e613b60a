#pragma once

#include "model/FagCelleData.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

class Lager;

// The timetable file: one JSON object from weekday key to that day's lessons in stored order.
// Export writes the days that have a stored list; import replaces the whole group store.
class Timeplanfil {
public:
    using Innhald = QMap<QString, QList<FagCelleData>>;

    // Files larger than this are refused unread; a real week is a few kilobytes.
    static constexpr qint64 størsteFil = 16 * 1024 * 1024;

    static Innhald hent(const Lager &gruppe);
    static QByteArray eksporter(const Lager &gruppe);
    // Writes the export to the file at `sti` without destroying what stands there (see
    // Filskrivar); the failure in the system's words.
    static std::optional<QString> eksporterTil(const Lager &gruppe, const QString &sti);

    // The file's lessons, or no value when it is not a timetable file: not a JSON object,
    // a value that is not a list, or a lesson that does not decode.
    static std::optional<Innhald> tolk(const QByteArray &json);
    static std::optional<Innhald> lesFil(const QString &sti);

    // Removes every key of the group store, sets "skalSyneTuut" and stores the file's lists,
    // all in one write, so a failure leaves the store as it was.
    static bool importer(Lager &gruppe, const Innhald &innhald);
    // Removes every key of the group store, then stores true under "skalSyneTuut" together
    // with `nye`.
    static bool tømLagret(Lager &gruppe, const QVariantMap &nye = {});
    // Stores an empty list for each of the five weekdays; nothing else changes.
    static bool tømVeka(Lager &gruppe);
};
