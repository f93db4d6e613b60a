// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dagsidekopling.h"

#include "console/PPAvsendar.h"
#include "day/TimeplanController.h"
#include "day/klokke/Klokkeklient.h"
#include "intents/Donasjon.h"
#include "model/Innstillingar.h"

// Ties signals of a day page to work outside it, holding no state of its own.
void Dagsidekopling::koplOppfrisking(TimeplanController &side, const Innstillingar &innstillingar) {
    // The settings are captured by reference and read at each refresh, so they must outlive the
    // page, which is both sender and context.
    QObject::connect(&side, &TimeplanController::oppfriska, &side, [&innstillingar] {
        Donasjon::donerSnarvegane();
        PPAvsendar::konfigurerVert(innstillingar.konsollAdresse());
    });
}

void Dagsidekopling::koplKlokke(TimeplanController &side, Klokkeklient &klokke) {
    QObject::connect(&side, &TimeplanController::vist, &klokke, &Klokkeklient::sendReferat);
}
