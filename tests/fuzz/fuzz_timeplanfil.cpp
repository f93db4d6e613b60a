// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The timetable file import. An accepted file gives at least one weekday, only weekdays, no more
// lessons on a day than a day may hold, and names each of its other keys as left out, in a note
// that stays on one line; a refused file says why.
#include "Fuzzoppsett.h"
#include "menu/Timeplanfil.h"
#include "model/Dag.h"
#include "model/Timeplanlager.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray json = inndata(data, size);
    const Timeplanfil::Lesing lesing = Timeplanfil::tolk(json);
    if (!lesing) {
        if (lesing.feil().isEmpty())
            abort();
        return 0;
    }
    const Timeplanfil::Lesen &lesen = lesing.verdi();
    if (lesen.innhald.isEmpty())
        abort();
    for (auto it = lesen.innhald.cbegin(); it != lesen.innhald.cend(); ++it) {
        if (!dagFraTekst(it.key()) || it.value().size() > Timeplanlager::flestPerDag)
            abort();
    }
    for (const QString &nøkkel : lesen.utelatne) {
        if (dagFraTekst(nøkkel))
            abort();
    }
    if (lesen.innhald.size() + lesen.utelatne.size() !=
        QJsonDocument::fromJson(json).object().size())
        abort();
    for (const char32_t teikn : Timeplanfil::utelatneMelding(lesen.utelatne).toUcs4()) {
        if (!QChar::isPrint(teikn))
            abort();
    }
    return 0;
}
