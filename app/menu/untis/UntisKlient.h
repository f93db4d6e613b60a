// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "grimbrekk/WebUntisAPI.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class Innstillingar;

// How the program reaches WebUntis: a fresh client for each use, on the process's network,
// the server address for a school and the address of the school search, and the hand-over of
// the client's answers, which arrive on the library's network thread, to the user-interface
// thread.
class UntisKlient {
public:
    UntisKlient(const Nettverk &nettverk, const Innstillingar &innstillingar);

    // The base address of the server to ask: the one given for this run, else the school's own
    // server `tenar` (a link's or a search result's), else the stored one, else the default.
    QString adresse(const std::optional<QString> &tenar = std::nullopt) const;
    // Uses `adresse` for the rest of this run without storing it; an empty text lifts it.
    void overstyrAdresse(const QString &adresse);
    // The school search's address: the one given for this run, else the stored one, else the
    // public one.
    QString søkeadresse() const;
    void overstyrSøkeadresse(const QString &adresse);
    // How long a request may stall before it fails with a timeout (a minute until set).
    void setTidsgrense(std::chrono::milliseconds tidsgrense);
    // A client for the server adresse(tenar) gives.
    std::shared_ptr<WebUntisAPI> lag(const std::optional<QString> &tenar = std::nullopt) const;

    // Queues `jobb` to run on the thread of the application object; it never waits for it.
    static void påUiTråden(std::function<void()> jobb);

private:
    const Nettverk &m_nettverk;
    const Innstillingar &m_innstillingar;
    QString m_overstyrtAdresse;
    QString m_overstyrtSøkeadresse;
    std::chrono::milliseconds m_tidsgrense = WebUntisAPI::standardTidsgrense;
};
