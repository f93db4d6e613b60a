// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FagKort.h"
#include "model/FagCelleData.h"

#include <QAbstractListModel>
#include <QFont>
#include <QtQml/qqmlregistration.h>

class Paaminningsmerke;
class SkjulteFagMirror;

// The rows of a day's card list. Cards are laid out in display order like words on a line:
// a card takes 1/n of the width when its start-time group has n members, and a card that
// does not fit beside the previous ones starts a new row. So each group fills one row.
class FagradModell : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the day screen")
public:
    // A row's cards (a list of FagKort) and the size of their start-time group.
    enum Rolle { KortRolle = Qt::UserRole + 1, GruppeStorleikRolle };

    explicit FagradModell(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Rebuilds the rows from the shown lessons and their group sizes; with `merke`, the cards
    // of day `dag` show their pending reminders. Rows that show what they show already are left
    // alone, cards and all.
    void sett(const QList<FagCelleData> &celler, const QList<QPair<int, bool>> &multiCeller,
              const SkjulteFagMirror &skjulte, const Paaminningsmerke *merke = nullptr,
              const QString &dag = {});
    const QList<QList<FagKort>> &rader() const { return m_rader; }

    // The display copy of a lesson: its colour is derived from the subject name.
    static FagCelleData visingskopi(const FagCelleData &fag);
    // Width of a card in a list `breidde` wide when its group has `n` members.
    Q_INVOKABLE int kortbreidde(qreal breidde, int n) const;
    // Narrower than this, a card cuts its start and end time and most subjects short.
    static constexpr int minsteKortbreidde = 140;
    // Whether a group of `n` is stacked, each card the list's full width, because side by
    // side the cards would be narrower than minsteKortbreidde.
    Q_INVOKABLE bool stabla(qreal breidde, int n) const;
    // The room is left out when it does not fit beside the time.
    Q_INVOKABLE bool romFaarPlass(qreal tidBreidde, qreal romBreidde, qreal kortBreidde) const;
    // Whether `tekst` in `skrift` fits on one line `breidde` wide.
    Q_INVOKABLE bool faarPlass(const QString &tekst, const QFont &skrift, qreal breidde) const;

private:
    QList<QList<FagKort>> m_rader;
};
