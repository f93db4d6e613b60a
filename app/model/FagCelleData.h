// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Farge.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

// One lesson in a weekday's list. Its JSON form is what the store, the timetable file and
// companion devices hold, so keys and rules are fixed: required texts are always written,
// absent optional fields are left out.
struct FagCelleData {
    std::optional<QString> unik;
    std::optional<QString> id;
    QString timestart;
    QString timeslutt;
    std::optional<QString> lerarnavn;
    QString lerarkode;
    QString romnummer;
    QString fagnavn;
    std::optional<Farge> aksentfarge;
    // Absent for a lesson that is held; avlyst or fri for one the school has called off. Other
    // texts (from a newer copy) are kept and count as held.
    std::optional<QString> status;

    static inline const QString avlyst = QStringLiteral("avlyst");
    static inline const QString fri = QStringLiteral("fri");

    // A new lesson with fresh UUID texts in `unik` and `id`.
    static FagCelleData ny(const QString &timestart, const QString &timeslutt,
                           const QString &lerarkode, const QString &romnummer,
                           const QString &fagnavn);
    static QString nyUuid();

    // Whether the lesson takes place: neither cancelled nor a free period.
    bool haldast() const { return status != avlyst && status != fri; }

    QJsonObject tilJson() const;
    QByteArray koda() const;
    static std::optional<FagCelleData> fraJson(const QJsonValue &verdi);
    static std::optional<FagCelleData> dekod(const QByteArray &json);

    // Two lessons are the same when `id`, `unik` and `fagnavn` agree; other fields are ignored.
    friend bool operator==(const FagCelleData &a, const FagCelleData &b);
};

// Text equality under canonical Unicode equivalence.
bool sammeTekst(const QString &a, const QString &b);
