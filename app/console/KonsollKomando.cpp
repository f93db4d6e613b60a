// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KonsollKomando.h"

#include "JsonVerdi.h"

#include <array>

namespace {

// fraTekst searches this list, so a new case of the enum must be added here as well, or its text
// will not be read back.
const std::array<KonsollKomando::Verdi, 3> alleKomandoar{
    KonsollKomando::tøm, KonsollKomando::skrollingPå, KonsollKomando::skrollingAv};

} // namespace

KonsollKomando::KonsollKomando(Verdi verdi)
    : m_verdi(verdi) {}

QString KonsollKomando::tekst() const {
    switch (m_verdi) {
    case tøm:
        return QStringLiteral("tøm");
    case skrollingPå:
        return QStringLiteral("skrollingPå");
    case skrollingAv:
        return QStringLiteral("skrollingAv");
    }
    // Each case above returns, so control gets here only if m_verdi holds a number outside the
    // enum, which is undefined behaviour.
    Q_UNREACHABLE();
}

QByteArray KonsollKomando::jsonData() const {
    return JsonVerdi::skriv(tekst());
}

std::optional<KonsollKomando> KonsollKomando::fraTekst(const QString &tekst) {
    for (const Verdi verdi : alleKomandoar) {
        // Comparing with tekst() keeps one spelling for both directions. The match is exact,
        // including case.
        if (KonsollKomando(verdi).tekst() == tekst)
            return KonsollKomando(verdi);
    }
    return std::nullopt;
}

std::optional<KonsollKomando> KonsollKomando::fraJson(const QByteArray &json) {
    const std::optional<QJsonValue> verdi = JsonVerdi::les(json);
    // The type test comes first because toString() would turn a number or an object into an empty
    // string.
    if (!verdi || !verdi->isString())
        return std::nullopt;
    return fraTekst(verdi->toString());
}
