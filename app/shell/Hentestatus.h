// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "menu/untis/WebUntisOppdatering.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The launch refresh as the pages show it: it runs behind the stored week, with a small
// progress mark while the linked class's week is fetched, and when the week does not come, a
// status line that says why and that the stored week is shown. The line goes when the pupil
// closes it or when a later fetch stores a week.
class Hentestatus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the root screen")
    Q_PROPERTY(bool hentar READ hentar NOTIFY hentarEndra)
    Q_PROPERTY(bool feilSynleg READ feilSynleg NOTIFY feilEndra)
    Q_PROPERTY(QString feilmelding READ feilmelding NOTIFY feilEndra)
public:
    explicit Hentestatus(WebUntisOppdatering &oppdatering, QObject *parent = nullptr);

    bool hentar() const { return m_hentar; }
    bool feilSynleg() const { return m_feil.has_value(); }
    // The status line in the interface language; empty while there is none.
    QString feilmelding() const;

    // Starts the launch refresh of the linked class; without one nothing shows.
    void start();
    // The pupil closes the status line.
    Q_INVOKABLE void lukkFeil();

signals:
    void hentarEndra();
    // Also when the interface language changes: the line is read again.
    void feilEndra();

private:
    void ferdig(const Importutfall &utfall);
    void settFeil(std::optional<Importfeil> feil);

    WebUntisOppdatering &m_oppdatering;
    bool m_hentar = false;
    std::optional<Importfeil> m_feil;
};
