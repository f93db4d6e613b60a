// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "grimbrekk/Nettverkstrad.h"

#include <QCoreApplication>
#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSet>
#include <QThread>

namespace {

Svar avbrotenSvar(const QUrl &url) {
    Svar svar;
    svar.url = url;
    svar.transportfeil =
        TransportFeil{QNetworkReply::OperationCanceledError, QStringLiteral("Operation canceled")};
    return svar;
}

// Qt reports HTTP error statuses as reply errors too; those answers did arrive and are judged
// by their status. Errors of the network layer (codes below 100) and errors that cut a 2xx
// answer short are transport errors.
bool erTransportfeil(QNetworkReply::NetworkError kode, std::optional<int> status) {
    if (kode == QNetworkReply::NoError)
        return false;
    const bool svarKom = status && (*status < 200 || *status > 299);
    return !(svarKom && kode >= 100);
}

QSet<QByteArray> namnIInformasjonskapslar(const QByteArray &hovud) {
    QSet<QByteArray> namn;
    for (const QByteArray &par : hovud.split(';')) {
        const qsizetype lik = par.indexOf('=');
        namn.insert((lik < 0 ? par : par.left(lik)).trimmed());
    }
    return namn;
}

} // namespace

// Lives on the network thread and owns everything there.
class NettverksArbeidar : public QObject {
public:
    void opprett() {
        m_nett = new QNetworkAccessManager(this);
        m_nett->setCookieJar(new QNetworkCookieJar(m_nett));
    }

    void start(Forespurnad f, std::function<void(const Svar &)> ferdig) {
        QNetworkCookieJar *krukke = m_nett->cookieJar();
        if (!f.fornyaInformasjonskapsel.isEmpty()) {
            for (const QNetworkCookie &c : krukke->cookiesForUrl(f.url)) {
                if (c.name() == f.fornyaInformasjonskapsel)
                    krukke->deleteCookie(c);
            }
        }

        QNetworkRequest førespurnad(f.url);
        førespurnad.setTransferTimeout(static_cast<int>(f.tidsgrense.count()));
        for (const auto &[namn, verdi] : f.hovud)
            førespurnad.setRawHeader(namn, verdi);

        // Qt would replace a Cookie header of the request's own with the jar's cookies. Keep
        // the request's cookies and add those of the jar that do not have the same name.
        const QByteArray eigne = f.hovudverdi(QByteArrayLiteral("Cookie"));
        if (!eigne.isEmpty()) {
            førespurnad.setAttribute(QNetworkRequest::CookieLoadControlAttribute,
                                     QNetworkRequest::Manual);
            const QSet<QByteArray> namn = namnIInformasjonskapslar(eigne);
            QByteArray alle = eigne;
            for (const QNetworkCookie &c : krukke->cookiesForUrl(f.url)) {
                if (!namn.contains(c.name()))
                    alle += "; " + c.toRawForm(QNetworkCookie::NameAndValueOnly);
            }
            førespurnad.setRawHeader(QByteArrayLiteral("Cookie"), alle);
        }

        QNetworkReply *svar = m_nett->sendCustomRequest(førespurnad, f.metode, f.kropp);
        m_ventande.insert(svar, Ventande{f.url, std::move(ferdig), false});
        QObject::connect(svar, &QNetworkReply::finished, this, [this, svar] { avslutt(svar); });
    }

    // Aborts what is pending (each answer still runs) and lets go of the network access.
    void stengNed() {
        const QList<QNetworkReply *> ventande = m_ventande.keys();
        for (QNetworkReply *svar : ventande) {
            auto it = m_ventande.find(svar);
            if (it == m_ventande.end())
                continue;
            it->avbrotenAvOss = true;
            svar->abort();
        }
        const auto att = std::move(m_ventande);
        for (const Ventande &v : att)
            v.ferdig(avbrotenSvar(v.url));
        delete m_nett;
        m_nett = nullptr;
    }

private:
    struct Ventande {
        QUrl url;
        std::function<void(const Svar &)> ferdig;
        bool avbrotenAvOss;
    };

    void avslutt(QNetworkReply *reply) {
        auto it = m_ventande.find(reply);
        if (it == m_ventande.end())
            return;
        const Ventande ventande = std::move(*it);
        m_ventande.erase(it);
        reply->deleteLater();

        Svar svar;
        svar.url = reply->url();
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid())
            svar.status = status.toInt();
        const QNetworkReply::NetworkError kode = reply->error();
        if (erTransportfeil(kode, svar.status)) {
            // A reply that nobody here aborted was cut off by the transfer timeout.
            if (kode == QNetworkReply::OperationCanceledError && !ventande.avbrotenAvOss)
                svar.transportfeil = TransportFeil{QNetworkReply::TimeoutError,
                                                   QStringLiteral("Operation timed out")};
            else
                svar.transportfeil = TransportFeil{kode, reply->errorString()};
        }
        QByteArray kropp = reply->isOpen() ? reply->readAll() : QByteArray();
        if (!kropp.isEmpty())
            svar.kropp = std::move(kropp);
        svar.informasjonskapslar = m_nett->cookieJar()->cookiesForUrl(ventande.url);

        // After a failed TLS handshake Qt keeps failing every later request to that host until
        // its connections are dropped. Each request should start afresh, so drop them as soon
        // as nothing else is in flight.
        if (kode == QNetworkReply::SslHandshakeFailedError)
            m_tilkoplingarUgyldige = true;
        if (m_tilkoplingarUgyldige && m_ventande.isEmpty()) {
            m_nett->clearConnectionCache();
            m_tilkoplingarUgyldige = false;
        }
        ventande.ferdig(svar);
    }

    QNetworkAccessManager *m_nett = nullptr;
    QHash<QNetworkReply *, Ventande> m_ventande;
    bool m_tilkoplingarUgyldige = false;
};

void Nettverkstrad::send(Forespurnad førespurnad, std::function<void(const Svar &)> ferdig) {
    const QUrl url = førespurnad.url;
    auto delt = std::make_shared<std::function<void(const Svar &)>>(std::move(ferdig));
    const bool sendt =
        post([f = std::move(førespurnad), delt](NettverksArbeidar &arbeidar) mutable {
            arbeidar.start(std::move(f), std::move(*delt));
        });
    if (!sendt)
        (*delt)(avbrotenSvar(url));
}

void Nettverkstrad::køyr(std::function<void()> jobb) {
    auto delt = std::make_shared<std::function<void()>>(std::move(jobb));
    if (!post([delt](NettverksArbeidar &) { (*delt)(); }))
        (*delt)();
}

bool Nettverkstrad::post(std::function<void(NettverksArbeidar &)> jobb) {
    QMutexLocker låst(&m_lås);
    if (m_stoppa || !QCoreApplication::instance())
        return false;
    if (!m_tråd) {
        m_tråd = new QThread;
        m_tråd->setObjectName(QStringLiteral("grimbrekk-nett"));
        m_arbeidar = new NettverksArbeidar;
        m_arbeidar->moveToThread(m_tråd);
        QObject::connect(m_tråd, &QThread::finished, m_arbeidar, &QObject::deleteLater);
        m_tråd->start();
        NettverksArbeidar *arbeidar = m_arbeidar;
        QMetaObject::invokeMethod(arbeidar, [arbeidar] { arbeidar->opprett(); });
    }
    NettverksArbeidar *arbeidar = m_arbeidar;
    // Jobs posted here run in order, and all of them before the stop that stopp() posts later.
    QMetaObject::invokeMethod(arbeidar, [arbeidar, jobb = std::move(jobb)] { jobb(*arbeidar); });
    return true;
}

void Nettverkstrad::stopp() {
    QThread *tråd = nullptr;
    NettverksArbeidar *arbeidar = nullptr;
    {
        QMutexLocker låst(&m_lås);
        m_stoppa = true;
        tråd = std::exchange(m_tråd, nullptr);
        arbeidar = std::exchange(m_arbeidar, nullptr);
    }
    if (!tråd)
        return;
    QMetaObject::invokeMethod(
        arbeidar, [arbeidar] { arbeidar->stengNed(); }, Qt::BlockingQueuedConnection);
    tråd->quit();
    tråd->wait();
    delete tråd;
}
