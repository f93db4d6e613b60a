// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Hentestatus.h"

#include <QPointer>

// Keeps the state of the launch refresh: whether it is running and its last failure. start()
// passes a callback that ends in ferdig(), which turns the progress mark off and sets or clears
// the failure; a stored week clears it too.
Hentestatus::Hentestatus(WebUntisOppdatering &oppdatering, QObject *parent)
    : QObject(parent)
    , m_oppdatering(oppdatering) {
    connect(&m_oppdatering, &WebUntisOppdatering::vekaLagra, this, [this] { settFeil({}); });
}

// Built anew at each read, so a language change needs only feilEndra to show.
QString Hentestatus::feilmelding() const {
    if (!m_feil)
        return {};
    const QString grunn = m_feil->kasus == Importfeil::lagringFeila
                              ? tr("veka kunne ikkje lagrast i %1").arg(m_feil->detalj.value_or(""))
                              : m_feil->detalj.value_or(tr("ukjend feil"));
    return tr("Kunne ikkje hente veka frå WebUntis: %1. Viser den lagra veka.").arg(grunn);
}

void Hentestatus::start() {
    // The callback may come after this object is gone; the guarded pointer then turns it into a
    // no-op.
    QPointer<Hentestatus> meg = this;
    const bool startar =
        m_oppdatering.oppdaterTimeplan(std::nullopt, [meg](const Importutfall &utfall) {
            if (meg)
                meg->ferdig(utfall);
        });
    if (startar && !m_hentar) {
        m_hentar = true;
        emit hentarEndra();
    }
}

void Hentestatus::lukkFeil() {
    settFeil({});
}

void Hentestatus::ferdig(const Importutfall &utfall) {
    m_hentar = false;
    emit hentarEndra();
    // A link removed meanwhile has no week to miss.
    if (!utfall && utfall.feil().kasus != Importfeil::ingenKopling)
        settFeil(utfall.feil());
    else
        settFeil({});
}

void Hentestatus::settFeil(std::optional<Importfeil> feil) {
    // Clearing an empty status is silent, but a new failure is announced even when it replaces
    // another.
    if (!feil && !m_feil)
        return;
    m_feil = std::move(feil);
    emit feilEndra();
}
