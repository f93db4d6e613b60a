/*
 * Makes WebUntis clients and queues work for the user-interface thread. The address is worked out
 * anew for each client, so an override or a newly stored address takes effect from the next one
 * made.
 */
#include "UntisKlient.h"

#include "model/Innstillingar.h"
#include "model/Klokke.h"

#include <QCoreApplication>

UntisKlient::UntisKlient(const Nettverk &nettverk, const Lager &standard)
    : m_nettverk(nettverk)
    , m_standard(standard) {}

QString UntisKlient::adresse() const {
    return m_overstyrtAdresse.isEmpty() ? Innstillingar::untisAdresse(m_standard)
                                        : m_overstyrtAdresse;
}

void UntisKlient::overstyrAdresse(const QString &adresse) {
    m_overstyrtAdresse = adresse;
}

std::shared_ptr<WebUntisAPI> UntisKlient::lag() const {
    return WebUntisAPI::lag(m_nettverk, QUrl(adresse(), QUrl::StrictMode), &Klokke::no);
}

void UntisKlient::påUiTråden(std::function<void()> jobb) {
    // Without an application object the job is dropped unrun.
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(jobb), Qt::QueuedConnection);
}
