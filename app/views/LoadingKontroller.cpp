// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LoadingKontroller.h"

#include <utility>

// Takes the overlay towards lukka and never back, while completions gather in m_fullføringar.
// ferdig and avbryt only start the closing and announce it with tilstandEndra. The view must
// answer with lukka, which empties the list and runs it.
LoadingKontroller::LoadingKontroller(QObject *parent)
    : QObject(parent) {}

void LoadingKontroller::setTint(const QColor &tint) {
    if (m_tint == tint)
        return;
    m_tint = tint;
    emit tintEndra();
}

void LoadingKontroller::ferdig(std::function<void()> fullføring) {
    if (m_tilstand == Tilstand::lukka) {
        // Queued, so the completion never runs inside the caller's own call.
        if (fullføring)
            QMetaObject::invokeMethod(this, std::move(fullføring), Qt::QueuedConnection);
        return;
    }
    if (fullføring)
        m_fullføringar.append(std::move(fullføring));
    if (m_tilstand == Tilstand::lukkar)
        return;
    m_tilstand = Tilstand::lukkar;
    emit tilstandEndra();
}

void LoadingKontroller::avbryt() {
    if (m_tilstand != Tilstand::framme)
        return;
    // Set before the signals, so an owner that answers avbroten with ferdig only adds its
    // completion.
    m_tilstand = Tilstand::lukkar;
    emit tilstandEndra();
    emit avbroten();
}

void LoadingKontroller::lukka() {
    if (m_tilstand == Tilstand::lukka)
        return;
    m_tilstand = Tilstand::lukka;
    emit tilstandEndra();
    // A completion may present the next screen; it sees this overlay gone.
    const QList<std::function<void()>> fullføringar = std::exchange(m_fullføringar, {});
    // A completion that calls ferdig again finds the state lukka, so its new completion is queued
    // and this loop's list stays unchanged.
    for (const std::function<void()> &fullføring : fullføringar)
        fullføring();
    emit harLukka();
}
