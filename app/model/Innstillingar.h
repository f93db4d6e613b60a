// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "grimbrekk/Resultat.h"

#include <QString>

#include <optional>

class Lager;

// Settings of this implementation that the user may change, such as where the console
// server is. Each lives in the standard store under a key of its own and has a default.
class Innstillingar {
public:
    static inline const QString konsollAdresseNøkkel = QStringLiteral("konsollAdresse");
    static inline const QString standardKonsollAdresse = QStringLiteral("http://127.0.0.1:8765/");
    static inline const QString untisAdresseNøkkel = QStringLiteral("untisAdresse");
    static inline const QString standardUntisAdresse = QStringLiteral("https://mese.webuntis.com");
    static inline const QString untisSokAdresseNøkkel = QStringLiteral("untisSokAdresse");
    static inline const QString standardUntisSokAdresse =
        QStringLiteral("https://schoolsearch.webuntis.com/schoolquery2");

    // The sync folder that holds the cloud store; none chosen by default.
    static inline const QString skyMappeNøkkel = QStringLiteral("skyMappe");
    // This device's name in the sync folder, made once.
    static inline const QString skyEiningNøkkel = QStringLiteral("skyEining");

    // The port of the watch channel, and whether it listens on the local network as well as
    // on this machine.
    static inline const QString klokkePortNøkkel = QStringLiteral("klokkePort");
    static constexpr quint16 standardKlokkePort = 47474;
    static inline const QString klokkeLokaltNettNøkkel = QStringLiteral("klokkeLokaltNett");

    static QString konsollAdresse(const Lager &standard);
    // The stored WebUntis server's base address, else the default.
    static QString untisAdresse(const Lager &standard);
    // The address of the WebUntis school search, else the public one.
    static QString untisSokAdresse(const Lager &standard);
    // The stored port when it is one (0 lets the system choose), else the default.
    static quint16 klokkePort(const Lager &standard);
    // A port the user typed for the watch channel: a number from 1024 to 65535, since the
    // ports below are the system's; else none.
    static std::optional<quint16> klokkePortFrå(const QString &tekst);
    static bool klokkeLokaltNett(const Lager &standard);
    // The chosen sync folder, or empty.
    static QString skyMappe(const Lager &standard);
    enum class SkyMappeFeil { IkkjeMappe, Lager };
    // Chooses `mappe`, a folder that exists, as the sync folder: stores its canonical path and
    // gives this device its id there. Gives the stored path.
    static Resultat<QString, SkyMappeFeil> velSkyMappe(Lager &standard, const QString &mappe);
    // No sync folder any more; the device keeps its id for a later one.
    static bool fjernSkyMappe(Lager &standard);
    // This device's id for the sync folder: a fresh UUID the first time, kept after that.
    static QString skyEining(Lager &standard);

private:
    static QString les(const Lager &standard, const QString &nøkkel, const QString &utgangspunkt);
};
