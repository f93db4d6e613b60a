// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lesson decoder: a stored or imported lesson. What decodes must encode and decode again
// to the same lesson, and its colour must be usable by the day page.
#include "Fuzzoppsett.h"
#include "model/FagCelleData.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const auto fag = FagCelleData::dekod(inndata(data, size));
    if (!fag)
        return 0;
    const auto igjen = FagCelleData::dekod(fag->koda());
    if (!igjen || igjen->tilJson() != fag->tilJson())
        abort();
    if (fag->aksentfarge && !fag->aksentfarge->tilFarge().isValid())
        abort();
    return 0;
}
