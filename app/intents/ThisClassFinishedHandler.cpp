// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ThisClassFinishedHandler.h"

#include "DagensFag.h"

void ThisClassFinishedHandler::handleThisClassFinished(
    const ThisClassFinishedIntent &,
    const std::function<void(const ThisClassFinishedIntentResponse &)> &completion) {
    // The latest lesson by start time that has started; its end is not compared with now.
    const QList<FagCelleData> fag = DagensFag::haldneITidsorden(DagensFag::les());
    const FagCelleData *kandidat = nullptr;
    for (const FagCelleData &f : fag) {
        if (DagensFag::harStarta(f))
            kandidat = &f;
    }
    if (kandidat)
        completion(ThisClassFinishedIntentResponse::successIntentResponse(kandidat->fagnavn,
                                                                          kandidat->timeslutt));
    else
        completion(ThisClassFinishedIntentResponse{IntentResponseCodeVerdi::failure, {}, {}});
}
