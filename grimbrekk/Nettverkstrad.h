// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "grimbrekk/Forespurnad.h"
#include "grimbrekk/Svar.h"

#include <QMutex>

#include <functional>

class QThread;
class NettverksArbeidar;

// The network thread of a Nettverk, started on first use, with one QNetworkAccessManager and
// the process's cookie jar. Its owner stops it; pending requests are aborted then, and each
// still gets its answer.
class Nettverkstrad {
public:
    Nettverkstrad() = default;
    Nettverkstrad(const Nettverkstrad &) = delete;
    Nettverkstrad &operator=(const Nettverkstrad &) = delete;

    // Sends the request; `ferdig` runs exactly once on the network thread with what came back.
    // Once the thread has stopped, or with no application object, it runs at once with an
    // "Operation canceled" transport error.
    void send(Forespurnad førespurnad, std::function<void(const Svar &)> ferdig);
    // Runs `jobb` on the network thread, or at once when the thread has stopped.
    void køyr(std::function<void()> jobb);
    // Aborts what is pending, waits for the thread to end, and answers later requests at once.
    // Called from any thread but this one.
    void stopp();

private:
    bool post(std::function<void(NettverksArbeidar &)> jobb);

    QMutex m_lås;
    QThread *m_tråd = nullptr;
    NettverksArbeidar *m_arbeidar = nullptr;
    bool m_stoppa = false;
};
