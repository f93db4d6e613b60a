// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menu/untis/UntisKlient.h"

#include "model/Innstillingar.h"
#include "model/Tidskjelde.h"

#include <QCoreApplication>

// Decides which addresses to use and builds a new WebUntisAPI for each lag() call from the current
// address and time limit, so later changes affect only clients made afterwards. The network and
// settings are held by reference and must outlive this object.
UntisKlient::UntisKlient(const Nettverk &nettverk, const Innstillingar &innstillingar)
    : m_nettverk(nettverk)
    , m_innstillingar(innstillingar) {}

QString UntisKlient::adresse(const std::optional<QString> &tenar) const {
    if (!m_overstyrtAdresse.isEmpty())
        return m_overstyrtAdresse;
    // An empty server counts as none given, so the stored address is used.
    if (tenar && !tenar->isEmpty())
        return *tenar;
    return m_innstillingar.untisAdresse();
}

void UntisKlient::overstyrAdresse(const QString &adresse) {
    m_overstyrtAdresse = adresse;
}

QString UntisKlient::søkeadresse() const {
    return m_overstyrtSøkeadresse.isEmpty() ? m_innstillingar.untisSokAdresse()
                                            : m_overstyrtSøkeadresse;
}

void UntisKlient::overstyrSøkeadresse(const QString &adresse) {
    m_overstyrtSøkeadresse = adresse;
}

void UntisKlient::setTidsgrense(std::chrono::milliseconds tidsgrense) {
    m_tidsgrense = tidsgrense;
}

std::shared_ptr<WebUntisAPI> UntisKlient::lag(const std::optional<QString> &tenar) const {
    // Strict parsing gives an invalid QUrl for a malformed address instead of a silently corrected
    // one.
    return WebUntisAPI::lag(m_nettverk, QUrl(adresse(tenar), QUrl::StrictMode), &Tidskjelde::no,
                            m_tidsgrense);
}

void UntisKlient::påUiTråden(std::function<void()> jobb) {
    // Queued even when called from the application's own thread, so the job runs only once control
    // returns to the event loop. Without an application object the job is dropped.
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(jobb), Qt::QueuedConnection);
}
