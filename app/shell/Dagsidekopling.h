// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Klokkeokt;
class Innstillingar;
class SkjulteFagMirror;
class TimeplanController;

// What a day page's refresh sets off outside the page, wired where the services are: the
// shortcuts offered to the desktop, the console server the debugging lines go to, and the day
// sent to the paired watches. The connections go with the page.
class Dagsidekopling {
public:
    // Each refresh offers the shortcuts again and points the console sender at the address
    // `standard` names.
    static void koplOppfrisking(TimeplanController &side, const Innstillingar &innstillingar);
    // Activates the watch session with the page as its delegate; from then on each refresh
    // sends the page's day to the paired devices, and a device that connects gets the day when
    // it shows lessons (before the week summary the delegate sends).
    static void koplKlokke(TimeplanController &side, Klokkeokt &økt, SkjulteFagMirror &skjulte);
};
