// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/FagCelleData.h"

#include "grimbrekk/Resultat.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

class Lager;

// The timetable file: one JSON object from weekday key to that day's lessons in stored order.
// Export writes the days that have a stored list. Import takes the five weekdays of a file and
// replaces the whole group store with them; the file's other keys are left out and named.
class Timeplanfil {
    Q_DECLARE_TR_FUNCTIONS(Timeplanfil)
public:
    using Innhald = QMap<QString, QList<FagCelleData>>;

    // A file read for import: the lessons of its weekdays, and its other keys (such as a
    // misspelt day), which import leaves out.
    struct Lesen {
        Innhald innhald;
        QStringList utelatne;
    };
    // What was read, or why the file is refused, in the interface language.
    using Lesing = Resultat<Lesen, QString>;

    // Files larger than this are refused unread; a real week is a few kilobytes.
    static constexpr qint64 størsteFil = 16 * 1024 * 1024;

    static Innhald hent(const Lager &gruppe);
    static QByteArray eksporter(const Lager &gruppe);
    // Writes the export to the file at `sti` without destroying what stands there (see
    // Filskrivar); the failure in the system's words.
    static std::optional<QString> eksporterTil(const Lager &gruppe, const QString &sti);

    // Refuses what is not a timetable file (not a JSON object, a weekday that is not a list, a
    // lesson that does not decode), a file without any of the five weekday keys, and one with
    // more lessons on a day than a day may hold (Timeplanlager). Keys other than the weekdays
    // are not read beyond their names.
    static Lesing tolk(const QByteArray &json);
    // Reads only a regular file (a FIFO or a device there, or a link to one, is refused at once)
    // of at most `størsteFil` bytes; each refusal says why.
    static Lesing lesFil(const QString &sti);
    // Tells the pupil which keys import left out; empty when there are none.
    static QString utelatneMelding(const QStringList &utelatne);

    // Removes every key of the group store, sets "skalSyneTuut" and stores the file's lists,
    // all in one write, so a failure leaves the store as it was.
    static bool importer(Lager &gruppe, const Innhald &innhald);
    // Removes every key of the group store, then stores true under "skalSyneTuut" together
    // with `nye`.
    static bool tømLagret(Lager &gruppe, const QVariantMap &nye = {});
    // Stores an empty list for each of the five weekdays; nothing else changes.
    static bool tømVeka(Lager &gruppe);
};
