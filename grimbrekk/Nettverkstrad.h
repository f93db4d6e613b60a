#pragma once

#include "grimbrekk/Forespurnad.h"
#include "grimbrekk/Svar.h"

#include <QMutex>

#include <functional>

class QThread;
class NettverksArbeidar;

// The library's network thread: one per process, started on first use, with one
// QNetworkAccessManager and the process-wide cookie jar. It stops while the application object
// is destroyed; pending requests are aborted then, and each still gets its answer.
class Nettverkstrad {
public:
    static Nettverkstrad &instans();

    // Sends the request; `ferdig` runs exactly once on the network thread with what came back.
    // Once the thread has stopped, or with no application object, it runs at once with an
    // "Operation canceled" transport error.
    void send(Førespurnad førespurnad, std::function<void(const Svar &)> ferdig);
    // Runs `jobb` on the network thread, or at once when the thread has stopped.
    void køyr(std::function<void()> jobb);

private:
    Nettverkstrad() = default;
    bool post(std::function<void(NettverksArbeidar &)> jobb);
    static void stopp();

    QMutex m_lås;
    QThread *m_tråd = nullptr;
    NettverksArbeidar *m_arbeidar = nullptr;
    bool m_stoppa = false;
};
