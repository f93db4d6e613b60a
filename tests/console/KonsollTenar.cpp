// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KonsollTenar.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTimer>
#include <QtHttpServer/QAbstractHttpServer>
#include <deque>
#include <mutex>

// Notes down each request and answers it at once, after a delay or when told to, as m_svar says.
// It lives in the thread of KonsollTenar: the held replies are touched only there and need no
// lock, while the list and the counters are also read from outside and are guarded by m_lås.
class HttpTenar : public QAbstractHttpServer {
public:
    explicit HttpTenar(KonsollTenar::Svar svar)
        : m_svar(svar) {}

    QList<KonsollTenar::Mottak> mottekne() const {
        const std::lock_guard vakt(m_lås);
        return m_mottekne;
    }
    qsizetype talSvar() const {
        const std::lock_guard vakt(m_lås);
        return m_talSvar;
    }
    int flestOpne() const {
        const std::lock_guard vakt(m_lås);
        return m_flestOpne;
    }

    // Replies go out in order of arrival. The queue can be empty when a timer fires, if its
    // request was released by hand earlier.
    void sleppEldste() {
        if (m_haldne.empty())
            return;
        QHttpServerResponder svar = std::move(m_haldne.front());
        m_haldne.pop_front();
        svarNo(std::move(svar));
    }

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override {
        KonsollTenar::Mottak mottak;
        mottak.erPost = request.method() == QHttpServerRequest::Method::Post;
        // Leaves the path and query, so a test can compare them without knowing the port.
        mottak.url = request.url().adjusted(QUrl::RemoveScheme | QUrl::RemoveAuthority);
        mottak.body = request.body();
        mottak.contentType = request.value("content-type");
        for (const auto &[namn, verdi] : request.headers())
            mottak.harCookie |= namn.compare("cookie", Qt::CaseInsensitive) == 0;
        {
            // The lock must be released before svarNo, which takes the same mutex and would
            // otherwise deadlock. The peak only grows: three requests in before the first reply
            // give 3, also after they are answered.
            const std::lock_guard vakt(m_lås);
            m_mottekne.append(mottak);
            ++m_opne;
            m_flestOpne = std::max(m_flestOpne, m_opne);
        }

        QHttpServerResponder svar = makeResponder(request, socket);
        switch (m_svar) {
        case KonsollTenar::Svar::straks:
            svarNo(std::move(svar));
            break;
        case KonsollTenar::Svar::seint:
            m_haldne.push_back(std::move(svar));
            // The timer releases the oldest held reply, not necessarily this one. With this as
            // context it does not fire after the server is deleted.
            QTimer::singleShot(250, this, [this] { sleppEldste(); });
            break;
        case KonsollTenar::Svar::haldt:
            m_haldne.push_back(std::move(svar));
            break;
        }
        return true;
    }

    void missingHandler(const QHttpServerRequest &, QTcpSocket *) override {}

private:
    // Counts before writing, so a client that has its reply already finds it in talSvar. The
    // cookie lets harCookie show whether a client sends it back later.
    void svarNo(QHttpServerResponder &&svar) {
        {
            const std::lock_guard vakt(m_lås);
            --m_opne;
            ++m_talSvar;
        }
        svar.write(QByteArray("ok"), {{"Set-Cookie", "sesjon=hemmeleg; Path=/"}});
    }

    const KonsollTenar::Svar m_svar;
    std::deque<QHttpServerResponder> m_haldne;
    mutable std::mutex m_lås;
    QList<KonsollTenar::Mottak> m_mottekne;
    qsizetype m_talSvar = 0;
    int m_opne = 0;
    int m_flestOpne = 0;
};

KonsollTenar::KonsollTenar(Svar svar)
    : m_tenar(new HttpTenar(svar)) {
    // The server has no parent, since an object with one cannot be moved. The thread must run
    // before the blocking call, which waits for its event loop, and port 0 lets the system pick a
    // free port.
    m_tenar->moveToThread(&m_tråd);
    m_tråd.start();
    QMetaObject::invokeMethod(
        m_tenar, [this] { m_port = m_tenar->listen(QHostAddress::LocalHost, 0); },
        Qt::BlockingQueuedConnection);
}

KonsollTenar::~KonsollTenar() {
    // The server is deleted in its own thread, where its sockets and timers belong, and before
    // quit, while the event loop can still run the call.
    QMetaObject::invokeMethod(
        m_tenar, [this] { delete m_tenar; }, Qt::BlockingQueuedConnection);
    m_tråd.quit();
    m_tråd.wait();
}

QUrl KonsollTenar::adresse(const QString &stiOgSpørsmål) const {
    // The path is inserted last, so percent codes in it are not taken for placeholders. It follows
    // the port directly and must bring its own leading slash.
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(stiOgSpørsmål));
}

QList<KonsollTenar::Mottak> KonsollTenar::mottekne() const {
    return m_tenar->mottekne();
}

qsizetype KonsollTenar::talMottekne() const {
    return m_tenar->mottekne().size();
}

qsizetype KonsollTenar::talSvar() const {
    return m_tenar->talSvar();
}

int KonsollTenar::flestOpne() const {
    return m_tenar->flestOpne();
}

void KonsollTenar::sleppEldste() {
    // Returns once the reply is counted and written. Calling it from the server's own thread would
    // deadlock.
    QMetaObject::invokeMethod(
        m_tenar, [this] { m_tenar->sleppEldste(); }, Qt::BlockingQueuedConnection);
}
