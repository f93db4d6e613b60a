// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

struct NextSubjectIntent;
struct ThisClassFinishedIntent;

// Offers the two shortcuts to the desktop: KRunner finds the answers through its registration
// file for D-Bus runners, which names the background service and the runner's path. A day page
// donates on every refresh of a day with lessons; the file is written only when its content
// changed, so a refresh costs one small read.
class Donasjon {
public:
    // Makes sure the registration file is current, then writes one line per shortcut on
    // stdout: "HARDONERTINTENT VELLUKKA", or "ERRORDONATINGINTENT: " and why it failed.
    static void donerSnarvegane();

    // $XDG_DATA_HOME/krunner/dbusplugins/no.durmo.Durmo.desktop
    static QString registreringsfil();
    // The file's content, with the suggested phrases as its comment.
    static QByteArray registrering(const NextSubjectIntent &neste,
                                   const ThisClassFinishedIntent &slutt);
};
