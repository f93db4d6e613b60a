// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QStringList>

class Kommandolinje;
class Tenester;

// The commands that answer the two voice questions, `neste` and `slutt`, as a sentence or as
// JSON, and `tenar`, the background service that answers them on D-Bus.
class Svarkommandoar {
    // The command line's texts, translated with the rest of it.
    Q_DECLARE_TR_FUNCTIONS(Kommandolinje)
public:
    Svarkommandoar(Kommandolinje &ut, Tenester &tenester);

    int neste(const QStringList &argument, bool json);
    int slutt(const QStringList &argument, bool json);
    int tenar(const QStringList &argument);

private:
    // The answer, and ok when the question was answered.
    int skrivSvar(bool json, bool lukka, const QByteArray &jsonTekst, const QString &setning);

    Kommandolinje &m_ut;
    Tenester &m_tenester;
};
