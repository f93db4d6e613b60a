// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "grimbrekk/Dekodingsfeil.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>

#include <optional>
#include <type_traits>

// Strict reading of the JSON in WebUntis answers: a missing key, a null or a value of the wrong
// JSON type is a failure, and integers must be whole numbers that fit in 64 bits. Keys that are
// not asked for are ignored.

Dekodingsfeil feilType(const QJsonValue &verdi, const char *venta);

Dekoda<qint64> lesHeiltal(const QJsonValue &verdi);
Dekoda<QString> lesTekst(const QJsonValue &verdi);
Dekoda<bool> lesSanning(const QJsonValue &verdi);

template <typename Les>
using LestVerdi = typename std::invoke_result_t<Les, const QJsonValue &>::Verdi;

template <typename Les>
Dekoda<QList<LestVerdi<Les>>> lesListe(const QJsonValue &verdi, Les lesElement) {
    if (!verdi.isArray())
        return feilType(verdi, "ei liste");
    const QJsonArray liste = verdi.toArray();
    QList<LestVerdi<Les>> ut;
    ut.reserve(liste.size());
    for (qsizetype i = 0; i < liste.size(); ++i) {
        auto element = lesElement(liste.at(i));
        if (!element)
            return element.feil().under(QStringLiteral("[%1]").arg(i));
        ut.append(std::move(element).verdi());
    }
    return ut;
}

// A value that may be missing or null: nothing then, else what `lesVerdi` reads.
template <typename Les>
Dekoda<std::optional<LestVerdi<Les>>> lesValfri(const QJsonValue &verdi, Les lesVerdi) {
    if (verdi.isUndefined() || verdi.isNull())
        return std::optional<LestVerdi<Les>>();
    auto lest = lesVerdi(verdi);
    if (!lest)
        return lest.feil();
    return std::optional<LestVerdi<Les>>(std::move(lest).verdi());
}

template <typename Les>
Dekoda<QMap<QString, LestVerdi<Les>>> lesKart(const QJsonValue &verdi, Les lesElement) {
    if (!verdi.isObject())
        return feilType(verdi, "eit objekt");
    const QJsonObject objekt = verdi.toObject();
    QMap<QString, LestVerdi<Les>> ut;
    for (auto it = objekt.begin(); it != objekt.end(); ++it) {
        auto element = lesElement(it.value());
        if (!element)
            return element.feil().under(it.key());
        ut.insert(it.key(), std::move(element).verdi());
    }
    return ut;
}

// Reads the keys of one JSON object. The first failure is kept; every read after it returns an
// empty value, and resultat() hands the failure on instead of the half-built record.
class JsonObjektLesar {
public:
    explicit JsonObjektLesar(const QJsonValue &verdi);

    template <typename Les> LestVerdi<Les> les(QLatin1StringView nøkkel, Les lesVerdi) {
        if (m_feil)
            return {};
        auto lest = lesVerdi(m_objekt.value(nøkkel));
        if (!lest) {
            m_feil = lest.feil().under(QString(nøkkel));
            return {};
        }
        return std::move(lest).verdi();
    }

    qint64 heiltal(QLatin1StringView nøkkel) { return les(nøkkel, lesHeiltal); }
    QString tekst(QLatin1StringView nøkkel) { return les(nøkkel, lesTekst); }
    bool sanning(QLatin1StringView nøkkel) { return les(nøkkel, lesSanning); }
    // A text that may be missing or null.
    std::optional<QString> valfriTekst(QLatin1StringView nøkkel) {
        return les(nøkkel, [](const QJsonValue &verdi) { return lesValfri(verdi, lesTekst); });
    }

    template <typename T> Dekoda<T> resultat(T verdi) const {
        if (m_feil)
            return *m_feil;
        return verdi;
    }

private:
    QJsonObject m_objekt;
    std::optional<Dekodingsfeil> m_feil;
};
