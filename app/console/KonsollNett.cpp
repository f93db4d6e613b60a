// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KonsollNett.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <mutex>

namespace {

constexpr int tidsgrenseMs = 60'000;

struct Nettråd {
    Nettråd() {
        tråd.setObjectName(QStringLiteral("durmo-konsoll"));
        // The move has to happen on the creating thread, since Qt only lets an object be pushed
        // away from the thread it lives in.
        kontekst->moveToThread(&tråd);
        tråd.start();
    }
    ~Nettråd() {
        // The deferred delete is posted before quit, so the thread handles it while finishing, and
        // managers still under way go with their parent. The wait is required because destroying a
        // QThread that still runs is fatal.
        kontekst->deleteLater();
        tråd.quit();
        tråd.wait();
    }

    QThread tråd;
    QObject *kontekst = new QObject; // parent of the managers of requests under way
};

std::mutex lås;
Nettråd *nettråd = nullptr;
bool stoppa = false;

void stopp() {
    Nettråd *gamal = nullptr;
    {
        const std::lock_guard vakt(lås);
        gamal = std::exchange(nettråd, nullptr);
        stoppa = true;
    }
    // Deleted outside the lock: the destructor waits for the network thread, and work running
    // there may call påTråden, which needs the same lock.
    delete gamal;
}

void påTråden(std::function<void(QObject *kontekst)> arbeid) {
    const std::lock_guard vakt(lås);
    if (stoppa)
        return;
    if (!nettråd) {
        nettråd = new Nettråd;
        qAddPostRoutine(stopp);
    }
    QObject *kontekst = nettråd->kontekst;
    // Queued even when the caller is already on the network thread, so arbeid never runs while lås
    // is held and may itself hand over more work.
    QMetaObject::invokeMethod(
        kontekst, [kontekst, arbeid = std::move(arbeid)] { arbeid(kontekst); },
        Qt::QueuedConnection);
}

} // namespace

void KonsollNett::post(const QUrl &url, const QByteArray &body, std::function<void()> ferdig) {
    påTråden([url, body, ferdig = std::move(ferdig)](QObject *kontekst) {
        auto *nett = new QNetworkAccessManager(kontekst);
        QNetworkRequest førespurnad(url);
        førespurnad.setTransferTimeout(tidsgrenseMs);
        // Qt warns about a POST body without a content type and would label it as a form.
        førespurnad.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
        QNetworkReply *svar = nett->post(førespurnad, body);
        QObject::connect(svar, &QNetworkReply::finished, nett, [nett, ferdig] {
            // The manager owns the reply whose signal is being handled, so it is deleted only once
            // control is back in the event loop.
            nett->deleteLater();
            ferdig();
        });
    });
}

void KonsollNett::køyr(std::function<void()> arbeid) {
    påTråden([arbeid = std::move(arbeid)](QObject *) { arbeid(); });
}
