// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "edit/paaminning/Paaminningsliste.h"
#include "edit/paaminning/Varslingssenter.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The list of every pending reminder, opened from the menu: each with its lesson, day, moment
// and repeat, and a way to remove it. It follows the pending file, so a reminder the service
// delivers or the reminder screen changes shows here at once.
class PaaminningarController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Varslingssenter *varslingssenter READ varslingssenter WRITE setVarslingssenter NOTIFY
                   varslingssenterEndra)
    Q_PROPERTY(Paaminningsliste *liste READ liste CONSTANT)
    Q_PROPERTY(bool erTom READ erTom NOTIFY listeEndra)
public:
    explicit PaaminningarController(QObject *parent = nullptr);

    Varslingssenter *varslingssenter() const { return m_varslingssenter; }
    void setVarslingssenter(Varslingssenter *senter);
    Paaminningsliste *liste() { return &m_liste; }
    bool erTom() const { return m_liste.rowCount() == 0; }

    // Removes the reminder of row `rad`; one that could not be removed is reported (visFeil).
    Q_INVOKABLE void fjern(int rad);
    // "lukk" or Esc: the view closes the screen (lukk).
    Q_INVOKABLE void avbryt();

signals:
    void varslingssenterEndra();
    void listeEndra();
    // An alert with one "Ok" button.
    void visFeil(const QString &tittel, const QString &melding);
    void lukk();

private:
    void lesPaaNytt();

    QPointer<Varslingssenter> m_varslingssenter;
    Paaminningsliste m_liste;
};
