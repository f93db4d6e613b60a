/*
 * Saves a plan through Fagcellelagring, then refreshes the open weekday pages. The reload does not
 * depend on the write: it also runs after a failed one, and the caller gets the write's result.
 */
#include "Fagcelleimport.h"

#include "day/TimeplanController.h"
#include "model/Timeplanlager.h"
#include "shell/AppKontroller.h"

bool Fagcelleimport::lagreFagceller(Lager &gruppe, const Lager &standard, const Vekeplan &plan) {
    const bool lagra = Fagcellelagring::lagreFagceller(gruppe, plan);
    lastInnSider(standard);
    return lagra;
}

void Fagcelleimport::lastInnSider(const Lager &standard) {
    AppKontroller *rot = AppKontroller::gjeldande();
    if (!rot)
        return;
    const bool kopla = Timeplanlager::untiskonto(standard).has_value();
    for (TimeplanController *side : rot->timeplanar()) {
        side->oppdaterTittel();
        if (kopla)
            side->skjulAddKnapp();
    }
}
