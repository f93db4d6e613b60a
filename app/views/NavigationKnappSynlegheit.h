// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "NavigasjonsDelegat.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

// Decides on which screens of its navigation stack a bar button shows. A screen is known
// by its `restaurasjonsId`, else its `tittel`, else "--". The button's view does the fading:
// it follows skalVisast and skalFadast, and reports the end of a fade-out with harFadaUt.
// It hears the stack as one of the delegatar of the button's NavBarKnappDelegateController.
class NavigationKnappSynlegheit : public NavigasjonsDelegat {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList synlegeKontrollerar READ synlegeKontrollerar WRITE setSynlegeKontrollerar
                   NOTIFY synlegeKontrollerarEndra)
    Q_PROPERTY(bool skalSkjule READ skalSkjule WRITE setSkalSkjule NOTIFY skalSkjuleEndra)
    Q_PROPERTY(bool erSkjult READ erSkjult NOTIFY erSkjultEndra)

public:
    using NavigasjonsDelegat::NavigasjonsDelegat;

    // The name a screen is listed under.
    static QString identifikator(const QObject *skjerm);

    QStringList synlegeKontrollerar() const { return m_synlegeKontrollerar; }
    void setSynlegeKontrollerar(const QStringList &synlege);
    // Lists the given screens under their names.
    Q_INVOKABLE void settSynlegeSkjermar(const QList<QObject *> &skjermar);
    bool skalSkjule() const { return m_skalSkjule; }
    void setSkalSkjule(bool skalSkjule);
    bool erSkjult() const { return m_erSkjult; }

    // Whether the button belongs on `skjerm`: its restaurasjonsId or else its tittel is listed.
    Q_INVOKABLE bool passar(const QObject *skjerm) const;

    // The stack is about to show `skjerm`; an interactive change may still be cancelled.
    void vilVise(QQuickItem *skjerm, bool interaktiv) override;
    // The swipe has ended; when cancelled the stack stays on `skjerm`.
    Q_INVOKABLE void interaksjonSlutt(bool avbroten, QObject *skjerm);
    // The fade-out started by skalFadast has run to its end.
    Q_INVOKABLE void harFadaUt();

signals:
    // Show the button, hidden when `skjult`, and fade it in.
    void skalVisast(bool skjult);
    // Fade the button out, then call harFadaUt.
    void skalFadast();
    void synlegeKontrollerarEndra();
    void skalSkjuleEndra();
    void erSkjultEndra();

private:
    void vurder(const QObject *skjerm);
    void setErSkjult(bool skjult);

    QStringList m_synlegeKontrollerar;
    bool m_skalSkjule = false;
    bool m_erSkjult = false;
    bool m_ventarPaaSlutt = false;
};
