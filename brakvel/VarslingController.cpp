// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "VarslingController.h"

#include <utility>

VarslingController::VarslingController(QObject *parent)
    : QObject(parent) {}

VarslingController::VarslingController(const QString &tittel, const QString &beskrivelse,
                                       const QString &knapptekst, bool avbrytbar,
                                       Fullføring fullføring, QObject *parent)
    : QObject(parent)
    , m_tittel(tittel)
    , m_besk(beskrivelse)
    , m_knapp(knapptekst)
    , m_avbrytbar(avbrytbar)
    , m_fullføring(std::move(fullføring)) {}

void VarslingController::setTittel(const QString &tittel) {
    if (tittel == m_tittel)
        return;
    m_tittel = tittel;
    emit tittelChanged();
}

void VarslingController::setBesk(const QString &besk) {
    if (besk == m_besk)
        return;
    m_besk = besk;
    emit beskChanged();
}

void VarslingController::setKnapp(const QString &knapp) {
    if (knapp == m_knapp)
        return;
    // Has to be read before m_knapp changes. Giving an empty button a text can move the default
    // from Avbrytknapp to Handlingsknapp, and meldStandard signals only if the result differs.
    const Standardknapp før = standardknapp();
    m_knapp = knapp;
    emit knappChanged();
    meldStandard(før);
}

void VarslingController::setAvbrytbar(bool avbrytbar) {
    if (avbrytbar == m_avbrytbar)
        return;
    const Standardknapp før = standardknapp();
    m_avbrytbar = avbrytbar;
    emit avbrytbarChanged();
    meldStandard(før);
}

void VarslingController::setOydeleggjande(bool øydeleggjande) {
    if (øydeleggjande == m_øydeleggjande)
        return;
    const Standardknapp før = standardknapp();
    m_øydeleggjande = øydeleggjande;
    emit oydeleggjandeChanged();
    meldStandard(før);
}

VarslingController::Standardknapp VarslingController::standardknapp() const {
    const bool handling = !m_knapp.isEmpty();
    if (m_valdStandard) {
        // An explicit choice counts only while its button is there; otherwise the answer is Ingen,
        // with no return to the automatic rule.
        const bool synleg = (*m_valdStandard == Handlingsknapp && handling) ||
                            (*m_valdStandard == Avbrytknapp && m_avbrytbar);
        return synleg ? *m_valdStandard : Ingen;
    }
    // A destructive action is not made the default by itself: with a button text and avbrytbar
    // set, the answer is Avbrytknapp.
    if (m_øydeleggjande)
        return m_avbrytbar ? Avbrytknapp : Ingen;
    if (handling)
        return Handlingsknapp;
    return m_avbrytbar ? Avbrytknapp : Ingen;
}

void VarslingController::setStandardknapp(Standardknapp knapp) {
    if (m_valdStandard == knapp)
        return;
    const Standardknapp før = standardknapp();
    // Stored even when it matches the automatic answer, because from now on the choice no longer
    // follows the other settings.
    m_valdStandard = knapp;
    meldStandard(før);
}

void VarslingController::meldStandard(Standardknapp før) {
    if (standardknapp() != før)
        emit standardknappChanged();
}

void VarslingController::viewWillAppear() {
    if (m_tilstand != Ny && m_tilstand != Lukka)
        return;
    // A notice shown again must not carry over the answer from its last closing.
    m_skalFullfore = false;
    setTilstand(Vist);
}

void VarslingController::lukk(bool skalFullfore) {
    // The first call decides: once in Lukkar, a later one cannot change whether the completion
    // runs.
    if (m_tilstand != Ny && m_tilstand != Vist)
        return;
    m_skalFullfore = skalFullfore;
    setTilstand(Lukkar);
}

void VarslingController::lukkMedFullforing() {
    lukk(true);
}

void VarslingController::lukkUtanFullforing() {
    lukk(false);
}

void VarslingController::touchesBegan(Treff treff) {
    if (treff == Utanfor || (treff == Boksen && m_avbrytbar))
        lukk(false);
}

void VarslingController::vartLukka() {
    if (m_tilstand == Lukka)
        return;
    // Set before the completion runs, so a vartLukka called from inside it returns at once and
    // nothing runs twice.
    setTilstand(Lukka);
    if (m_skalFullfore && m_fullføring)
        m_fullføring(this);
    emit lukka(m_skalFullfore);
}

void VarslingController::setTilstand(Tilstand tilstand) {
    if (tilstand == m_tilstand)
        return;
    m_tilstand = tilstand;
    emit tilstandChanged();
}
