// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "grimbrekk/JsonLesar.h"

namespace {

// Reads single JSON values strictly: each reader checks the JSON type before it converts, and a
// mismatch becomes a failure worded by feilType. The object reader makes the same check once, on
// construction, before a key is looked up.
QString jsonTypeNamn(const QJsonValue &verdi) {
    switch (verdi.type()) {
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return QStringLiteral("ein sanningsverdi");
    case QJsonValue::Double:
        return QStringLiteral("eit tal");
    case QJsonValue::String:
        return QStringLiteral("ein tekst");
    case QJsonValue::Array:
        return QStringLiteral("ei liste");
    case QJsonValue::Object:
        return QStringLiteral("eit objekt");
    case QJsonValue::Undefined:
        break;
    }
    return QStringLiteral("udefinert");
}

} // namespace

Dekodingsfeil feilType(const QJsonValue &verdi, const char *venta) {
    // QJsonObject::value() gives undefined for an absent key, so a missing key ends up here and is
    // told apart from an explicit null.
    if (verdi.isUndefined())
        return {{}, QStringLiteral("manglar")};
    if (verdi.isNull())
        return {{}, QStringLiteral("er null")};
    return {{},
            QStringLiteral("er %1, skulle vore %2").arg(jsonTypeNamn(verdi), QLatin1String(venta))};
}

Dekoda<qint64> lesHeiltal(const QJsonValue &verdi) {
    if (!verdi.isDouble())
        return feilType(verdi, "eit heiltal");
    // toInteger() gives the exact value of an integer, or of a double that is a whole number
    // within range; anything else falls back to 0 and no longer matches the double.
    const qint64 heiltal = verdi.toInteger();
    // For 2.5 toInteger() gives 0, which differs from 2.5, so it is refused; 3.0 gives 3 and
    // passes.
    if (static_cast<double>(heiltal) != verdi.toDouble())
        return Dekodingsfeil{{}, QStringLiteral("er ikkje eit heiltal som får plass i 64 bit")};
    return heiltal;
}

Dekoda<QString> lesTekst(const QJsonValue &verdi) {
    if (!verdi.isString())
        return feilType(verdi, "ein tekst");
    return verdi.toString();
}

Dekoda<bool> lesSanning(const QJsonValue &verdi) {
    if (!verdi.isBool())
        return feilType(verdi, "ein sanningsverdi");
    return verdi.toBool();
}

// For a non-object m_objekt stays empty and m_feil is set, so les() returns early and resultat()
// reports the wrong type, not a missing key.
JsonObjektLesar::JsonObjektLesar(const QJsonValue &verdi) {
    if (verdi.isObject())
        m_objekt = verdi.toObject();
    else
        m_feil = feilType(verdi, "eit objekt");
}
