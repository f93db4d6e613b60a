// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QStringList>

class TestMiljo;

// What one run of the program gave.
struct Koyringsresultat {
    int status = -1; // -1 when it crashed or did not finish
    QByteArray ut;
    QByteArray feil;
};

// Where the program's stdout goes: captured into Koyringsresultat::ut, to /dev/full (every
// write fails with "no space left"), or nowhere (descriptor 1 closed).
enum class Standardut { fanga, full, lukka };

// Runs the program at `program` in a process of its own over the XDG config folder of
// `miljø`, in the C locale (so messages are in the stored interface language or Nynorsk).
// A non-empty `klokke` (ISO date and time) fixes its "now".
Koyringsresultat koyrDurmo(const QString &program, const TestMiljo &miljø,
                           const QStringList &argument, const QByteArray &klokke = {},
                           Standardut ut = Standardut::fanga);

QByteArray lesFil(const QString &sti);
