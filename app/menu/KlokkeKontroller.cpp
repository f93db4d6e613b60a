// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KlokkeKontroller.h"

#include "day/klokke/Klokkeokt.h"
#include "day/klokke/Klokkeparing.h"
#include "model/Innstillingar.h"
#include "model/Lagringsfeil.h"

KlokkeKontroller::KlokkeKontroller(Klokkeokt &okt, Innstillingar &innstillingar, QObject *parent)
    : QObject(parent)
    , m_okt(okt)
    , m_innstillingar(innstillingar) {
    Klokkeparing *paring = m_okt.paring();
    connect(paring, &Klokkeparing::kodeEndra, this, &KlokkeKontroller::kodeEndra);
    // A pairing uses the code up before it stores the device; the status reads both.
    connect(paring, &Klokkeparing::einingarEndra, this, [this] {
        emit einingarEndra();
        emit kodeEndra();
    });
    connect(&m_okt, &Klokkeokt::talKoplaEndra, this, &KlokkeKontroller::einingarEndra);
    connect(&m_okt, &Klokkeokt::adresseEndra, this, &KlokkeKontroller::adresseEndra);
    connect(&m_innstillingar, &Innstillingar::klokkeLokaltNettEndra, this,
            &KlokkeKontroller::lokaltNettEndra);
    lagKode();
}

bool KlokkeKontroller::harKode() const {
    return !m_okt.paring()->kode().isEmpty();
}

QString KlokkeKontroller::kode() const {
    QString kode = m_okt.paring()->kode();
    for (qsizetype i = kode.size() - 3; i > 0; i -= 3)
        kode.insert(i, u' ');
    return kode;
}

QString KlokkeKontroller::kodeOpplesen() const {
    const QString kode = m_okt.paring()->kode();
    if (kode.isEmpty())
        return tr("Ingen kode");
    QStringList siffer;
    for (const QChar c : kode)
        siffer.append(c);
    return tr("Kode: %1").arg(siffer.join(u' '));
}

QString KlokkeKontroller::kodeStatus() const {
    const Klokkeparing *paring = m_okt.paring();
    if (!paring->kode().isEmpty())
        return tr("Koden gjeld til %1 og kan para éi eining.")
            .arg(paring->kodeGjeldTil().toLocalTime().toString(QStringLiteral("HH:mm")));
    if (paring->talEiningar() > m_einingarVedKode)
        return tr("Eininga er para, og koden er brukt. Lag ein ny kode for å para ei eining til.");
    return tr("Koden gjeld ikkje lenger: han har gått ut, eller han er skriven feil tre gonger. "
              "Lag ein ny kode.");
}

bool KlokkeKontroller::lyttar() const {
    return m_okt.lyttar();
}

QString KlokkeKontroller::adresse() const {
    return m_okt.adresse();
}

QString KlokkeKontroller::lyttarIkkjeTekst() const {
    return tr("Durmo lyttar ikkje etter einingar no. Kanskje er port %1 oppteken av eit anna "
              "program. Vel ein annan port med «durmo klokke PORT» i ein terminal.")
        .arg(m_innstillingar.klokkePort());
}

int KlokkeKontroller::talEiningar() const {
    return m_okt.paring()->talEiningar();
}

QString KlokkeKontroller::einingar() const {
    return tr("Para einingar: %1. Tilkopla no: %2.")
        .arg(m_okt.paring()->talEiningar())
        .arg(m_okt.talKopla());
}

bool KlokkeKontroller::lokaltNett() const {
    return m_innstillingar.klokkeLokaltNett();
}

void KlokkeKontroller::setLokaltNett(bool open) {
    if (open == lokaltNett())
        return;
    if (!m_innstillingar.setKlokkeLokaltNett(open)) {
        // The switch goes back to what is stored.
        emit lokaltNettEndra();
        emit visFeil(Lagringsfeil::tittel(), Lagringsfeil::melding());
    }
}

void KlokkeKontroller::lagKode() {
    m_einingarVedKode = m_okt.paring()->talEiningar();
    m_okt.paring()->lagKode();
}

void KlokkeKontroller::gloymEiningar() {
    emit visGloym();
}

void KlokkeKontroller::gloymStadfesta() {
    if (!m_okt.paring()->gloymEiningar())
        emit visFeil(Lagringsfeil::tittel(), Lagringsfeil::melding());
    m_einingarVedKode = m_okt.paring()->talEiningar();
    emit kodeEndra();
}

void KlokkeKontroller::avbryt() {
    if (!m_lukka)
        emit lukk();
}

void KlokkeKontroller::lukka() {
    if (m_lukka)
        return;
    m_lukka = true;
    emit ferdig();
}
