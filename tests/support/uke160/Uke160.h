// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "grimbrekk/Dekodingsfeil.h"
#include "grimbrekk/Timetable.h"

#include <QByteArray>
#include <QFile>
#include <QString>

// A recorded week of one class with 160 periods, shaped like a real weekly-timetable answer
// (extra keys, substitutions, cancellations), for tests and benchmarks of the import pipeline.
struct Uke160 {
    static QString sti() { return QStringLiteral(GRIMBREKK_UKE160); }

    // The bytes of the answer; empty if the file cannot be read.
    static QByteArray les() {
        QFile fil(sti());
        return fil.open(QIODevice::ReadOnly) ? fil.readAll() : QByteArray();
    }

    // The decode step of the pipeline: answer bytes to a Timetable.
    static Dekoda<Timetable> dekod(const QByteArray &svar) { return Timetable::dekod(svar); }
};
