// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NavigationKnappSynlegheit.h"

#include <QQuickItem>
#include <QVariant>

namespace {
// A null screen and a screen without the property both give an empty string.
QString tekst(const QObject *skjerm, const char *namn) {
    return skjerm ? skjerm->property(namn).toString() : QString();
}
} // namespace

QString NavigationKnappSynlegheit::identifikator(const QObject *skjerm) {
    const QString id = tekst(skjerm, "restaurasjonsId");
    if (!id.isEmpty())
        return id;
    const QString tittel = tekst(skjerm, "tittel");
    return tittel.isEmpty() ? QStringLiteral("--") : tittel;
}

void NavigationKnappSynlegheit::setSynlegeKontrollerar(const QStringList &synlege) {
    if (m_synlegeKontrollerar == synlege)
        return;
    m_synlegeKontrollerar = synlege;
    emit synlegeKontrollerarEndra();
}

void NavigationKnappSynlegheit::settSynlegeSkjermar(const QList<QObject *> &skjermar) {
    QStringList namn;
    // The names are read now; a tittel that changes later does not update the list.
    for (const QObject *skjerm : skjermar)
        namn.append(identifikator(skjerm));
    setSynlegeKontrollerar(namn);
}

void NavigationKnappSynlegheit::setSkalSkjule(bool skalSkjule) {
    if (m_skalSkjule == skalSkjule)
        return;
    m_skalSkjule = skalSkjule;
    emit skalSkjuleEndra();
}

bool NavigationKnappSynlegheit::passar(const QObject *skjerm) const {
    // Both names are tried, so a screen whose restaurasjonsId is set but not listed can still
    // match by its tittel.
    return m_synlegeKontrollerar.contains(tekst(skjerm, "restaurasjonsId")) ||
           m_synlegeKontrollerar.contains(tekst(skjerm, "tittel"));
}

void NavigationKnappSynlegheit::vilVise(QQuickItem *skjerm, bool interaktiv) {
    // With nothing listed the button is left as it is on every screen.
    if (m_synlegeKontrollerar.isEmpty())
        return;
    vurder(skjerm);
    // An interactive change is judged at once as if it will complete, and this flag lets
    // interaksjonSlutt take it back. A change that is not interactive clears a flag left from
    // before.
    m_ventarPaaSlutt = interaktiv;
}

void NavigationKnappSynlegheit::interaksjonSlutt(bool avbroten, QObject *skjerm) {
    if (!m_ventarPaaSlutt)
        return;
    m_ventarPaaSlutt = false;
    // A completed swipe needs no new decision, since vilVise has already judged its screen. A
    // cancelled one is judged again for the screen that stays.
    if (avbroten)
        vurder(skjerm);
}

void NavigationKnappSynlegheit::harFadaUt() {
    setErSkjult(true);
}

void NavigationKnappSynlegheit::vurder(const QObject *skjerm) {
    if (passar(skjerm)) {
        // Cleared before skalVisast, so the view already reads erSkjult as false when it starts to
        // fade in. In the other branch erSkjult waits for harFadaUt, because the button is still
        // visible while it fades.
        setErSkjult(false);
        emit skalVisast(m_skalSkjule);
    } else {
        emit skalFadast();
    }
}

void NavigationKnappSynlegheit::setErSkjult(bool skjult) {
    if (m_erSkjult == skjult)
        return;
    m_erSkjult = skjult;
    emit erSkjultEndra();
}
