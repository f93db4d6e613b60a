// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "grimbrekk/Dekodingsfeil.h"
#include "grimbrekk/GrimbrekkEksport.h"

#include <QByteArray>
#include <QJsonValue>

// Parses a JSON document: its top-level object or array, or why the bytes are not JSON.
GRIMBREKK_EXPORT Dekoda<QJsonValue> lesJsonDokument(const QByteArray &json);

// Decodes the bytes of a JSON answer into any record of the response model (T::fraJson).
template <typename T> Dekoda<T> dekodJson(const QByteArray &json) {
    const Dekoda<QJsonValue> dokument = lesJsonDokument(json);
    if (!dokument)
        return dokument.feil();
    return T::fraJson(dokument.verdi());
}
