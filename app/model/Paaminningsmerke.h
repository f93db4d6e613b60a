// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/FagCelleData.h"

#include <QHash>
#include <QObject>
#include <QString>

// Which lessons have a pending reminder, and when it comes as the cards say it ("måndag 09:10").
// The notification service fills it whenever the pending reminders change; the day screens read
// it for their cards. A lesson is known by its weekday and its identity (id, unik and subject
// name), so a card whose other fields changed still shows its reminder.
class Paaminningsmerke : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The reminders by lesson: weekday key, the lesson, and the moment as a card says it.
    struct Merke {
        QString dag;
        FagCelleData fag;
        QString tidspunkt;
    };
    void sett(const QList<Merke> &merke);
    // The moment of the lesson's pending reminder, or empty when it has none.
    QString tidspunkt(const QString &dag, const FagCelleData &fag) const;

signals:
    void endra();

private:
    static QString nøkkel(const QString &dag, const FagCelleData &fag);
    QHash<QString, QString> m_tidspunkt;
};
