// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QUrl>
#include <functional>

// The console's own network thread, one per process, started on first use. Every console
// request and its completion run there, so a caller may block its own thread while a line is
// sent. The thread stops when the application object is destroyed; work handed over after
// that is dropped.
class KonsollNett {
public:
    // POSTs body as application/json to url exactly as given, with a fresh network manager
    // (no cookies, cache or credentials carried over from another request) and a 60 s
    // transfer timeout. Calls
    // ferdig on the network thread when the request has ended, whatever its outcome.
    static void post(const QUrl &url, const QByteArray &body, std::function<void()> ferdig);

    // Runs arbeid on the network thread.
    static void køyr(std::function<void()> arbeid);
};
