// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The rows of the day chooser: each row's title and image. There may be fewer images than
// titles; a row without one has an empty image.
class DagvalRader : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the day chooser")
public:
    enum Rolle { TittelRolle = Qt::UserRole + 1, BildeRolle };

    explicit DagvalRader(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void sett(const QStringList &titlar, const QStringList &bilder);

private:
    QStringList m_titlar;
    QStringList m_bilder;
};
