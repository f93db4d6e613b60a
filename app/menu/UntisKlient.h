#pragma once

#include "grimbrekk/WebUntisAPI.h"

#include <QString>

#include <functional>
#include <memory>

class Lager;

// How the program reaches its WebUntis server: a fresh client for each use, on the process's
// network, the configured base address and the program's clock, and the hand-over of its answers,
// which arrive on the library's network thread, to the user-interface thread.
class UntisKlient {
public:
    UntisKlient(const Nettverk &nettverk, const Lager &standard);

    // The base address: the one given for this run, else the stored one, else the default.
    QString adresse() const;
    // Uses `adresse` for the rest of this run without storing it; an empty text lifts it.
    void overstyrAdresse(const QString &adresse);
    std::shared_ptr<WebUntisAPI> lag() const;

    // Queues `jobb` to run on the thread of the application object; it never waits for it.
    static void påUiTråden(std::function<void()> jobb);

private:
    const Nettverk &m_nettverk;
    const Lager &m_standard;
    QString m_overstyrtAdresse;
};
