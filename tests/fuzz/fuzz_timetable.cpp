// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The weekly-timetable answer of a WebUntis server and its import into lessons. A decoded
// answer must survive its own encoding, and every imported lesson must carry "HH:mm" times.
#include "Fuzzoppsett.h"
#include "grimbrekk/JsonDekoding.h"
#include "grimbrekk/Timetable.h"
#include "menu/untis/Timeplanimport.h"

#include <QRegularExpression>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const Dekoda<Timetable> svar = dekodJson<Timetable>(inndata(data, size));
    if (!svar)
        return 0;
    const Dekoda<Timetable> igjen = Timetable::fraJson(svar.verdi().tilJson());
    if (!igjen || !(igjen.verdi() == svar.verdi()))
        abort();

    static const QRegularExpression tid(QStringLiteral("^([01][0-9]|2[0-3]):[0-5][0-9]$"));
    const auto &veke = svar.verdi().result.data;
    const Vekeplan plan = Timeplanimport::timeplanTilFagceller(veke.elementPeriods, veke.elements);
    for (const auto &[dag, fag] : plan) {
        for (const FagCelleData &f : fag) {
            if (!tid.match(f.timestart).hasMatch() || !tid.match(f.timeslutt).hasMatch())
                abort();
        }
    }
    return 0;
}
