// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <utility>

// One device's value of one key in the cloud store, with its stamp. A day's lessons (a list of
// lesson JSON items under a "-Fagceller" key) also carry a stamp per lesson, by its identity
// (`unik`), and markers of the lessons deleted, so two devices that change different lessons
// of one day keep both changes. Every other key is last writer wins.
struct Skyverdi {
    QVariant verdi;
    qint64 tid = 0;
    // Day lists: the stamp of each lesson; a lesson not named here has the entry's stamp.
    QHash<QString, qint64> fagtid;
    // Day lists: when each deleted lesson was deleted.
    QHash<QString, qint64> sletta;
    // Day lists: when the day was last replaced as a whole (a WebUntis refresh, an import, a
    // reset: no lesson of the day before was kept), and the lessons it was replaced with;
    // every other lesson not newer than that is gone.
    qint64 heil = 0;
    QStringList heilFag = {};

    friend bool operator==(const Skyverdi &, const Skyverdi &) = default;

    // Whether the key holds a day's lessons, merged lesson by lesson.
    static bool erDagliste(const QString &nøkkel);
    // The identity of an encoded lesson: its `unik`, or its bytes when it has none.
    static QString identitet(const QByteArray &fag);

    // The newest stamp anywhere in the value.
    qint64 nyastStempel() const;

    // The view of a key over the values of several devices (value, device id). Other keys: the
    // newest value, on equal stamps that of the larger device id. Day lists: every lesson in
    // its newest version unless a later deletion marker or a later replacement of the whole
    // day drops it, in the order of the newest list, with lessons that list lacks after the
    // lesson they follow in their own.
    static Skyverdi slåSaman(const QString &nøkkel,
                             const QList<std::pair<Skyverdi, QString>> &verdiar);

    // This device's new entry for a key whose local value became `ny`, given `grunnlag`, the
    // local value when it last agreed with the cloud store (none when it never did), and
    // `syn`, the store's view of the key. What changed since `grunnlag` gets a fresh stamp
    // from `stempel`; without `grunnlag` only what the view lacks does. No value when there is
    // nothing to publish.
    static std::optional<Skyverdi> endring(const QString &nøkkel, const QVariant &ny,
                                           const std::optional<QVariant> &grunnlag,
                                           const std::optional<Skyverdi> &syn,
                                           const std::function<qint64()> &stempel);

    // The typed JSON form of a value; no value for a type the store does not keep (texts,
    // whole and decimal numbers, booleans, binary data, and lists and maps of those).
    static std::optional<QJsonValue> tilTypa(const QVariant &verdi);
    static std::optional<QVariant> fraTypa(const QJsonValue &json);

    // The entry's JSON form in a device file: "v" (the typed value), "tid", and for day lists
    // "fag" and "sletta" (identity to stamp) and "heil" ("tid" and "fag"). An entry without these
    // (written by an older version) reads with every lesson at the entry's stamp. A stamp that
    // is not a whole number from 0 to 2^53 does not read: it would overrun the clock.
    QJsonObject tilJson() const;
    static std::optional<Skyverdi> fraJson(const QJsonObject &json);
};
