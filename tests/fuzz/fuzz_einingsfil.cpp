// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Another device's file in the sync folder. What reads must write and read again to the same
// values, with every stamp within what the clock can hold, and no value past the bound.
#include "Fuzzoppsett.h"
#include "model/Einingsfil.h"

#include <QJsonDocument>

#include <QJsonObject>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    QStringList merknader;
    const auto fil = Einingsfil::tolk(inndata(data, size), 0, merknader);
    if (!fil)
        return 0;
    for (const Skyverdi &v : fil->verdiar) {
        if (v.nyastStempel() < 0 || v.nyastStempel() > (qint64(1) << 53))
            abort();
    }
    // Written again, a value may take more room (numbers in full): only what still fits the
    // bounds must read back.
    const QByteArray skriven = fil->tilJson();
    if (skriven.size() > Einingsfil::maksFil)
        return 0;
    QStringList igjenMerknader;
    const auto igjen = Einingsfil::tolk(skriven, 0, igjenMerknader);
    if (!igjen)
        abort();
    for (auto it = fil->verdiar.cbegin(); it != fil->verdiar.cend(); ++it) {
        const bool passar = QJsonDocument(it->tilJson()).toJson(QJsonDocument::Compact).size() <=
                            Einingsfil::maksVerdi;
        if (passar != igjen->verdiar.contains(it.key()) ||
            (passar && igjen->verdiar.value(it.key()) != *it))
            abort();
    }
    for (const QString &nøkkel : igjen->verdiar.keys()) {
        if (!fil->verdiar.contains(nøkkel))
            abort();
    }
    return 0;
}
