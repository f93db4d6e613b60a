// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "day/Dagsordning.h"
#include "model/FagCelleData.h"

#include <QList>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// What a pupil looks for first on a day page: whether it is today's, and on today's page the
// lessons going on now, or when none is, the next ones to start (all that start then). It
// follows the clock minute by minute; Dagsordning decides what is marked. Indices are those of
// the page's shown lessons.
class Nomerke : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a day page's controller")
    Q_PROPERTY(bool erIdag READ erIdag NOTIFY endra)
    Q_PROPERTY(QList<int> markerte READ markerte NOTIFY endra)
    // Whether the marked lessons are going on now (else they are the next ones).
    Q_PROPERTY(bool markerteErNo READ markerteErNo NOTIFY endra)
    // The lessons on today's page that are over.
    Q_PROPERTY(QList<int> ferdige READ ferdige NOTIFY endra)
public:
    explicit Nomerke(QObject *parent = nullptr);

    bool erIdag() const { return m_merke.erIdag; }
    QList<int> markerte() const { return m_merke.indeksar; }
    bool markerteErNo() const { return m_merke.erNo; }
    QList<int> ferdige() const { return m_merke.ferdige; }

    // The page's weekday key and shown lessons, after each refresh.
    void sett(const QString &dag, const QList<FagCelleData> &celler);
    // Looks at the clock again.
    void oppdater();

signals:
    void endra();

private:
    void vent();

    QString m_dag;
    QList<FagCelleData> m_celler;
    Dagsordning::Merke m_merke;
    QTimer m_tikk;
};
