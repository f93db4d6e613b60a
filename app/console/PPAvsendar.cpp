// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PPAvsendar.h"

#include "KonsollNett.h"

#include <QSemaphore>
#include <QThreadPool>
#include <chrono>
#include <cstdio>

namespace {

constexpr int ventestegMs = 100;

struct DeltAvsendar {
    std::mutex lås;
    std::shared_ptr<PPAvsendar> avsendar;
};

// Never destroyed: the shared sender may be used until the process ends.
DeltAvsendar &deltAvsendar() {
    static auto *delt = new DeltAvsendar;
    return *delt;
}

double sekundSidan1970() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// Validity alone is not enough, since a URL can be valid without a host or with another scheme:
// "localhost:8765" parses with "localhost" as its scheme and is refused.
bool erKonsollAdresse(const QUrl &url) {
    return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") &&
           !url.host().isEmpty();
}

void skrivLinje(const QString &linje) {
    const QByteArray utf8 = linje.toUtf8() + '\n';
    std::fwrite(utf8.constData(), 1, utf8.size(), stdout);
    // Flushed per line so the text shows at once even when standard output is buffered, as it is
    // when sent to a pipe.
    std::fflush(stdout);
}

} // namespace

const QString PPAvsendar::standardVert = QStringLiteral("http://127.0.0.1:8765/");

// Senders must be owned by a shared_ptr: send() relies on weak_from_this(), which would be empty
// otherwise, and the queue would stop after its first item. make_shared cannot be used because the
// constructor is private.
std::shared_ptr<PPAvsendar> PPAvsendar::lag(const QUrl &hostUrl) {
    return std::shared_ptr<PPAvsendar>(new PPAvsendar(hostUrl));
}

PPAvsendar::PPAvsendar(QUrl hostUrl)
    : m_hostUrl(std::move(hostUrl)) {}

// Items that never went out are dropped unsent, but their completions still run once, so a
// caller waiting for one is not left waiting for ever.
PPAvsendar::~PPAvsendar() {
    // No lock is taken: the last owner is gone, and a request that ends later can no longer get
    // hold of this sender through its weak pointer.
    for (Post &post : m_sendeStack) {
        if (post.fullført)
            KonsollNett::køyr(std::move(post.fullført));
    }
}

qint64 PPAvsendar::sendteMeldingar() const {
    const std::lock_guard vakt(m_lås);
    return m_sendteMeldingar;
}

qsizetype PPAvsendar::sendeStackStorleik() const {
    const std::lock_guard vakt(m_lås);
    return static_cast<qsizetype>(m_sendeStack.size());
}

bool PPAvsendar::drivMedSending() const {
    const std::lock_guard vakt(m_lås);
    return m_drivMedSending;
}

void PPAvsendar::sendMelding(const QString &melding, Fullføring fullført) {
    std::optional<Post> neste;
    {
        const std::lock_guard vakt(m_lås);
        // Stamping, queueing and counting share one lock, so ids rise in queue order. The id is
        // the count before this line, and commands count too: a line, a command and a line give
        // the two lines ids 0 and 2.
        auto linje = std::make_shared<Melding>(melding, sekundSidan1970(), m_sendteMeldingar);
        m_sendeStack.push_back({std::move(linje), std::move(fullført)});
        ++m_sendteMeldingar;
        neste = startSending();
    }
    // Encoding and posting wait until m_lås is released, so it is never held while KonsollNett
    // takes its own lock.
    if (neste)
        send(std::move(*neste));
}

void PPAvsendar::sendKomando(KonsollKomando komando, Fullføring fullført) {
    std::optional<Post> neste;
    {
        const std::lock_guard vakt(m_lås);
        ++m_sendteMeldingar;
        m_sendeStack.push_back({std::make_shared<KonsollKomando>(komando), std::move(fullført)});
        neste = startSending();
    }
    if (neste)
        send(std::move(*neste));
}

// Called with m_lås held: takes the oldest item if no request is under way.
std::optional<PPAvsendar::Post> PPAvsendar::startSending() {
    if (m_drivMedSending || m_sendeStack.empty())
        return std::nullopt;
    m_drivMedSending = true;
    Post post = std::move(m_sendeStack.front());
    m_sendeStack.pop_front();
    return post;
}

void PPAvsendar::send(Post post) {
    // Encoded in a statement of its own because the lambda below moves post away, and the order in
    // which call arguments are evaluated is not fixed.
    const QByteArray body = post.innhald->jsonData();
    KonsollNett::post(m_hostUrl, body, [avsendar = weak_from_this(), post = std::move(post)] {
        if (post.fullført)
            post.fullført();
        // If the sender is gone, the chain ends here; its destructor has dealt with whatever was
        // still queued.
        if (const std::shared_ptr<PPAvsendar> levande = avsendar.lock())
            levande->ferdig();
    });
}

// Runs after the item's completion, without the lock held, so a completion may queue more.
void PPAvsendar::ferdig() {
    std::optional<Post> neste;
    {
        const std::lock_guard vakt(m_lås);
        // The flag is cleared and the next item taken under one lock. With an empty queue the flag
        // stays false, and the next sendMelding or sendKomando starts the chain again.
        m_drivMedSending = false;
        neste = startSending();
    }
    if (neste)
        send(std::move(*neste));
}

std::shared_ptr<PPAvsendar> PPAvsendar::delt() {
    DeltAvsendar &delt = deltAvsendar();
    const std::lock_guard vakt(delt.lås);
    if (!delt.avsendar)
        delt.avsendar = lag(QUrl(standardVert));
    return delt.avsendar;
}

void PPAvsendar::konfigurerVert(const QString &adresse) {
    const QUrl url(adresse, QUrl::StrictMode);
    if (!erKonsollAdresse(url)) {
        skrivLinje(QStringLiteral("Konsolladressa «%1» vart avvist: skriv ei http- eller "
                                  "https-adresse.")
                       .arg(adresse));
        return;
    }
    DeltAvsendar &delt = deltAvsendar();
    std::shared_ptr<PPAvsendar> gamal; // released after the lock, with its pending items
    {
        const std::lock_guard vakt(delt.lås);
        // The new sender starts with an empty queue and a counter at 0; nothing is carried over.
        // Code that still holds the old sender keeps posting to the old address.
        gamal = std::exchange(delt.avsendar, lag(url));
    }
}

void konsollKomando(KonsollKomando komando, bool vent) {
    // Shared between this call and the completion, because without vent the function returns long
    // before the completion releases it.
    auto sendt = std::make_shared<QSemaphore>();
    QThreadPool::globalInstance()->start([komando, sendt] {
        PPAvsendar::delt()->sendKomando(komando, [sendt] { sendt->release(); });
    });
    if (!vent)
        return;
    // Each failed attempt lasts ventestegMs, so a command that takes about 350 ms prints three
    // lines before the fourth attempt succeeds.
    while (!sendt->tryAcquire(1, ventestegMs))
        skrivLinje(QStringLiteral("…"));
}
