// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Klokkeklient;
class Innstillingar;
class TimeplanController;

// What a day page's refresh sets off outside the page, wired where the services are: the
// shortcuts offered to the desktop, the console server the debugging lines go to, and the week
// sent to the paired watches. The connections go with the page.
class Dagsidekopling {
public:
    // Each refresh offers the shortcuts again and points the console sender at the address
    // `standard` names.
    static void koplOppfrisking(TimeplanController &side, const Innstillingar &innstillingar);
    // Each appearance of the page has the background service send the week summary to the
    // paired devices. The day messages need no page: the service sends each day from the store
    // when it changes.
    static void koplKlokke(TimeplanController &side, Klokkeklient &klokke);
};
