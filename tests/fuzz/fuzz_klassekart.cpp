// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The class-list answer of a WebUntis server. A decoded list must survive its own encoding.
#include "Fuzzoppsett.h"
#include "grimbrekk/JsonDekoding.h"
#include "grimbrekk/Klassekart.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const Dekoda<Klassekart> svar = dekodJson<Klassekart>(inndata(data, size));
    if (!svar)
        return 0;
    const Dekoda<Klassekart> igjen = Klassekart::fraJson(svar.verdi().tilJson());
    if (!igjen || !(igjen.verdi() == svar.verdi()))
        abort();
    return 0;
}
