// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NextClassHandler.h"

#include "DagensFag.h"
#include "model/Logg.h"

// Finds the day's next lesson and hands its name and start time to the completion. DagensFag
// reads, filters and sorts the lessons, and the loop stops at the first that has not started. The
// completion runs once, before the method returns, which DbusSvar and Svarsetningar depend on.
void NextClassHandler::handleNextSubject(
    const NextSubjectIntent &,
    const std::function<void(const NextSubjectIntentResponse &)> &completion) {
    Logg::system(QStringLiteral("NCHandler"));
    const QList<FagCelleData> fag =
        DagensFag::les([] { Logg::system(QStringLiteral("faaaaaaag!")); });
    Logg::system(QStringLiteral("Har dekoda"));

    // The first lesson by start time that has not started yet.
    const QList<FagCelleData> haldne = DagensFag::haldneITidsorden(fag);
    // Points into haldne, so that list must stay alive and unchanged until the completion has run.
    const FagCelleData *kandidat = nullptr;
    for (const FagCelleData &f : haldne) {
        Logg::system(QStringLiteral("Timee"));
        if (!DagensFag::harStarta(f)) {
            kandidat = &f;
            Logg::system(QStringLiteral("SkalComplete"));
            break;
        }
    }
    // No candidate means that no held lessons were found or that all have started.
    if (kandidat)
        completion(NextSubjectIntentResponse::successIntentResponse(kandidat->fagnavn,
                                                                    kandidat->timestart));
    else
        completion(NextSubjectIntentResponse{IntentResponseCodeVerdi::failure, {}, {}});
}
