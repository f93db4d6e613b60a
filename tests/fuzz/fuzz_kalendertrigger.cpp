// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// When a reminder fires, under the Norwegian clock and its summer time changes. For any trigger
// the pending file can hold, and moments around both changes, the next firing comes strictly
// after the moment asked about and never earlier for a later moment, so a time the clock shows
// twice gives one firing, not one before and one after the change.
#include "Fuzzoppsett.h"
#include "edit/paaminning/Kalendertrigger.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>
#include <cstdlib>
#include <ctime>

namespace {

bool norskKlokke() {
    qputenv("TZ", "Europe/Oslo");
    ::tzset();
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static const bool klokke = norskKlokke();
    (void)klokke;
    const auto trigger =
        Kalendertrigger::fraJson(QJsonDocument::fromJson(inndata(data, size)).object());
    if (!trigger)
        return 0;
    for (const qint64 sekund : {1806195600LL, 1824944400LL, 1798761600LL}) {
        QDateTime førre;
        for (int steg = -180; steg <= 180; steg += 15) {
            const QDateTime etter = QDateTime::fromSecsSinceEpoch(sekund + steg * 60);
            const QDateTime neste = trigger->nesteEtter(etter);
            if (!neste.isValid())
                continue;
            if (neste <= etter || (førre.isValid() && neste < førre))
                abort();
            førre = neste;
        }
    }
    return 0;
}
