// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "console/KonsollKomando.h"
#include "console/Melding.h"
#include "console/Sendable.h"

#include <QString>
#include <QUrl>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

// Posts log lines and console commands to a console server, one request at a time and in the
// order they were queued; failed requests are skipped, nothing is retried. A request under
// way holds its item but not its sender, so a dropped sender still finishes the request it
// started. Completions run once per item, on the console's network thread.
class PPAvsendar : public std::enable_shared_from_this<PPAvsendar> {
public:
    using Fullføring = std::function<void()>;

    // Where the shared sender posts until konfigurerVert names another console server.
    static const QString standardVert;

    static std::shared_ptr<PPAvsendar> lag(const QUrl &hostUrl);
    ~PPAvsendar();
    PPAvsendar(const PPAvsendar &) = delete;
    PPAvsendar &operator=(const PPAvsendar &) = delete;

    QUrl hostUrl() const { return m_hostUrl; }
    qint64 sendteMeldingar() const;
    qsizetype sendeStackStorleik() const;
    bool drivMedSending() const;

    // Queues a log line stamped with the current counter and time, then counts it.
    void sendMelding(const QString &melding, Fullføring fullført = {});
    // Counts the command, then queues it.
    void sendKomando(KonsollKomando komando, Fullføring fullført = {});

    // The process-wide sender, created for standardVert on first use.
    static std::shared_ptr<PPAvsendar> delt();
    // Replaces the shared sender with a fresh one for adresse. An address that is not an
    // http or https URL is refused with a line on standard output; the sender stays.
    static void konfigurerVert(const QString &adresse);

private:
    struct Post {
        std::shared_ptr<const Sendable> innhald;
        Fullføring fullført;
    };

    explicit PPAvsendar(QUrl hostUrl);
    std::optional<Post> startSending();
    void send(Post post);
    void ferdig();

    const QUrl m_hostUrl;
    mutable std::mutex m_lås; // guards the three fields below
    qint64 m_sendteMeldingar = 0;
    std::deque<Post> m_sendeStack;
    bool m_drivMedSending = false;
};

// Sends komando through the shared sender from a background worker. With vent the caller
// blocks until the command's request has ended, writing "…" to standard output on every
// check; without it the call returns at once. Waiting from a completion would never end, as
// completions run on the thread that has to finish the request.
void konsollKomando(KonsollKomando komando, bool vent);
