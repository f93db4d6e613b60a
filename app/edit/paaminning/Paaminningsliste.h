// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "edit/paaminning/Paaminningslager.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The pending reminders as rows: the lesson, its day, when the reminder comes and whether it
// comes every week, soonest first. Requests that can never fire again are left out.
class Paaminningsliste : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the reminder list")
public:
    enum Rolle {
        FagnavnRolle = Qt::UserRole + 1,
        DagRolle,
        TidspunktRolle,
        GjentekRolle,
        IdentifierRolle,
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void sett(const QList<Paaminningslager::Ventande> &ventande);
    // The identifier of row `rad`, or empty.
    QString identifier(int rad) const;

private:
    struct Rad {
        QString fagnavn;
        QString dag;
        QDateTime neste;
        bool medKlokkeslett = false;
        bool gjentek = false;
        QString identifier;
    };
    QList<Rad> m_rader;
};
