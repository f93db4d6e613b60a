// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

// The texts of a reminder, in the interface language of the moment they are asked for: the
// service asks at delivery, so a reminder speaks the language the pupil uses then.
class Paaminningstekst {
    Q_DECLARE_TR_FUNCTIONS(Paaminningstekst)
public:
    // "Du har snart Matte."
    static QString snart(const QString &fagnavn);
    // "«Tysk» er avlyst i dag."
    static QString avlyst(const QString &fagnavn);
    // The notification's button that opens the lesson's day.
    static QString opne();
    // When a reminder comes: the weekday's name and, with a time, "HH:mm" ("måndag 09:10"); with
    // `medDato` the date after the weekday ("måndag 14. desember 09:10").
    static QString tidspunkt(const QDateTime &tid, bool medKlokkeslett, bool medDato = false);
};
