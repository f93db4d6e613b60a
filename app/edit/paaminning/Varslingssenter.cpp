// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "edit/paaminning/Varslingssenter.h"

#include "edit/paaminning/Skrivebordsvarsel.h"
#include "model/Appid.h"
#include "model/Tidskjelde.h"

#include <QDBusMessage>
#include <QDBusPendingCall>

namespace {
// How long a notification server may take to say it is there.
constexpr int løyveVenting = 3000;
} // namespace

Varslingssenter::Varslingssenter(QDBusConnection buss, Paaminningslager lager, QObject *parent)
    : QObject(parent)
    , m_buss(std::move(buss))
    , m_lager(std::move(lager)) {}

std::optional<QString> Varslingssenter::add(const Varslingsforespurnad &forespurnad) {
    const std::optional<QString> feil = m_lager.leggTil(forespurnad, Tidskjelde::no());
    if (!feil)
        vekkTenesta();
    return feil;
}

void Varslingssenter::spørOmLøyve(std::function<void(bool)> svar) {
    Skrivebordsvarsel::spørEigenskapar(
        m_buss, løyveVenting, this,
        [svar](const std::optional<QStringList> &eigenskapar) { svar(eigenskapar.has_value()); });
}

void Varslingssenter::vekkTenesta() {
    if (!m_buss.isConnected())
        return;
    QDBusMessage kall =
        QDBusMessage::createMethodCall(Appid::tenestenamn(), Appid::påminningsstig(),
                                       Appid::påminningsgrensesnitt(), QStringLiteral("LastInn"));
    kall.setAutoStartService(true);
    m_buss.asyncCall(kall);
}
