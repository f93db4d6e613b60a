// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QQmlApplicationEngine;

// For the start-up benchmark: once the first window the engine creates has drawn its first
// frame, writes "fyrste-bilete <wall clock in microseconds>" to stdout, then one line
// "bibliotek <file name>" for each shared library loaded by then.
void meldFyrsteBilete(QQmlApplicationEngine &motor);

// For the start-up profile: with DURMO_FYRSTE_BILETE set, writes "fase <namn> <wall clock in
// microseconds> <resident memory in kB>" to stdout; otherwise does nothing.
void merkFase(const char *namn);
