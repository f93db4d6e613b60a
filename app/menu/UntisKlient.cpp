#include "UntisKlient.h"

#include "model/Innstillingar.h"
#include "model/Klokke.h"

#include <QCoreApplication>

std::shared_ptr<WebUntisAPI> UntisKlient::lag() {
    return WebUntisAPI::lag(QUrl(Innstillingar::untisAdresse(), QUrl::StrictMode), &Klokke::no);
}

void UntisKlient::påUiTråden(std::function<void()> jobb) {
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(jobb), Qt::QueuedConnection);
}
