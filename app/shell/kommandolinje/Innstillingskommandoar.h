// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QStringList>

class Kommandolinje;
class Tenester;

// The commands that show and change settings: the sync folder (`sky`) and the watch channel's
// port and network (`klokke`, `klokke nett`).
class Innstillingskommandoar {
    // The command line's texts, translated with the rest of it.
    Q_DECLARE_TR_FUNCTIONS(Kommandolinje)
public:
    Innstillingskommandoar(Kommandolinje &ut, Tenester &tenester);

    int sky(const QStringList &argument);
    int klokke(const QStringList &argument);
    int klokkeNett(const QStringList &argument);

private:
    Kommandolinje &m_ut;
    Tenester &m_tenester;
};
