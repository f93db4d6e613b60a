// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "grimbrekk/GrimbrekkEksport.h"

#include <memory>

class Nettverkstrad;

// The network of a process: one thread with one QNetworkAccessManager and the process's cookie
// jar, started on first use. The program makes one, keeps it while it talks to servers, and
// makes every WebUntisAPI on it. When it goes, which must be before the application object,
// the thread stops: pending requests are aborted and each still gets its answer, and requests
// made later through clients that outlived it complete at once with "Operation canceled".
class GRIMBREKK_EXPORT Nettverk {
public:
    Nettverk();
    ~Nettverk();
    Nettverk(const Nettverk &) = delete;
    Nettverk &operator=(const Nettverk &) = delete;

    // Shared with every client made on this network, so a late request finds it stopped.
    std::shared_ptr<Nettverkstrad> tråd() const { return m_tråd; }

private:
    std::shared_ptr<Nettverkstrad> m_tråd;
};
