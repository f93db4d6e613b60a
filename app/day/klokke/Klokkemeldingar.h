// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/FagCelleData.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class Lager;

// The two messages a paired watch gets, as text-keyed maps of texts. Lessons go as their
// compact JSON and a list as its items joined with "|" (unescaped, so a "|" inside a lesson
// cannot be told from the separator).
class Klokkemeldingar {
public:
    // A day as its screen shows it: the shown lessons under "<dag>-Fagceller", and the hidden
    // lessons' ids under "Skjulte".
    static QMap<QString, QString> dagmelding(const QString &dag, const QList<FagCelleData> &celler,
                                             const QStringList &skjulte);
    // Every weekday that has a stored list, with all its stored items (hidden ones too) in
    // stored order.
    static QMap<QString, QString> lagTimeplanReferatTilKlokke(const Lager &gruppe);
    // The map as one line of compact JSON, as it goes to standard output.
    static QString somLinje(const QMap<QString, QString> &melding);
};
