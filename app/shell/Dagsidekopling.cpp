// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dagsidekopling.h"

#include "console/PPAvsendar.h"
#include "day/TimeplanController.h"
#include "day/klokke/Klokkemeldingar.h"
#include "day/klokke/Klokkeokt.h"
#include "intents/Donasjon.h"
#include "model/Innstillingar.h"
#include "model/Lager.h"
#include "model/Logg.h"
#include "model/SkjulteFagMirror.h"

namespace {

void sendDagTilKlokka(Klokkeokt &økt, SkjulteFagMirror &skjulte, const QString &dag,
                      const QList<FagCelleData> &celler) {
    if (!økt.støtta())
        return;
    økt.sendMessage(Klokkemeldingar::dagmelding(dag, celler, skjulte.hentSkjulte()),
                    [](const QString &feil) {
                        Logg::linje(QStringLiteral("Feil med å sende “celler” til klokka. i "
                                                   "“didSet” til “celler: [FagCelleData]”, "
                                                   "Linje 73 i “TimeplanController”: ") +
                                    feil);
                    });
}

} // namespace

void Dagsidekopling::koplOppfrisking(TimeplanController &side, const Innstillingar &innstillingar) {
    QObject::connect(&side, &TimeplanController::oppfriska, &side, [&innstillingar] {
        Donasjon::donerSnarvegane();
        PPAvsendar::konfigurerVert(innstillingar.konsollAdresse());
    });
}

void Dagsidekopling::koplKlokke(TimeplanController &side, Klokkeokt &økt,
                                SkjulteFagMirror &skjulte) {
    // Connected before the page activates the session, so a device gets the day first.
    QObject::connect(&økt, &Klokkeokt::einingKopla, &side, [&side, &økt, &skjulte] {
        if (!side.celler().isEmpty())
            sendDagTilKlokka(økt, skjulte, side.dag(), side.celler());
    });
    side.aktiverKlokke(økt);
    QObject::connect(&side, &TimeplanController::oppfriska, &side,
                     [&økt, &skjulte](const QString &dag, const QList<FagCelleData> &celler) {
                         sendDagTilKlokka(økt, skjulte, dag, celler);
                     });
}
