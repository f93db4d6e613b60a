#pragma once

#include "Fagcellelagring.h"

class Lager;

// Writes imported lessons and shows them: every weekday in the plan replaces that day's
// stored list, then every weekday page of the root screen reloads, and while a WebUntis class
// is linked the pages' add buttons hide for good. Runs on the user-interface thread.
class Fagcelleimport {
public:
    static bool lagreFagceller(Lager &gruppe, const Lager &standard, const Vekeplan &plan);
    // Reloads the root screen's pages from the store, if there is a root screen, and hides
    // their add buttons when a link is stored.
    static void lastInnSider(const Lager &standard);
};
