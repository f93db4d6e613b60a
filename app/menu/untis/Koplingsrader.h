// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The rows of the linking screen: the schools the school search found, then the classes of
// the chosen school. Each part is replaced on its own, so the other keeps its rows (and the
// view its place in them).
class Koplingsrader : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the linking screen")
    Q_PROPERTY(int talSkular READ talSkular NOTIFY talEndra)
    Q_PROPERTY(int talKlassar READ talKlassar NOTIFY talEndra)
public:
    enum Rolle { TittelRolle = Qt::UserRole + 1, UndertittelRolle, SeksjonRolle, ValdRolle };
    struct Rad {
        QString tittel;
        QString undertittel;
    };

    using QAbstractListModel::QAbstractListModel;

    int talSkular() const { return int(m_skular.size()); }
    int talKlassar() const { return int(m_klassar.size()); }
    void settSkular(const QList<Rad> &skular);
    void settKlassar(const QList<Rad> &klassar);
    // Marks school `indeks` as the one whose classes are shown; -1 marks none.
    void settValdSkule(int indeks);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &indeks, int rolle) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void talEndra();

private:
    void erstatt(QList<Rad> &del, int fyrste, const QList<Rad> &nye);

    QList<Rad> m_skular;
    QList<Rad> m_klassar;
    int m_valdSkule = -1;
};
