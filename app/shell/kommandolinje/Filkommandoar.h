// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QStringList>

class Kommandolinje;
class Tenester;

// The commands on the timetable file: `eksporter`, `importer` and `nullstill`.
class Filkommandoar {
    // The command line's texts, translated with the rest of it.
    Q_DECLARE_TR_FUNCTIONS(Kommandolinje)
public:
    Filkommandoar(Kommandolinje &ut, Tenester &tenester);

    int eksporter(const QStringList &argument);
    int importer(const QStringList &argument);
    int nullstill(const QStringList &argument);

private:
    Kommandolinje &m_ut;
    Tenester &m_tenester;
};
