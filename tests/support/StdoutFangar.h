// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFile>
#include <QStringList>
#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

// Catches what the process writes to standard output while it lives, from every thread.
class StdoutFangar {
public:
    StdoutFangar() {
        std::fflush(stdout);
        m_fil.open();
        m_gamal = ::dup(STDOUT_FILENO);
        ::dup2(m_fil.handle(), STDOUT_FILENO);
    }
    ~StdoutFangar() {
        std::fflush(stdout);
        ::dup2(m_gamal, STDOUT_FILENO);
        ::close(m_gamal);
    }
    StdoutFangar(const StdoutFangar &) = delete;
    StdoutFangar &operator=(const StdoutFangar &) = delete;

    // The lines written so far that start with `start`.
    QStringList linjer(const QString &start) const {
        std::fflush(stdout);
        QFile fil(m_fil.fileName());
        if (!fil.open(QIODevice::ReadOnly))
            return {};
        QStringList utval;
        for (const QString &linje : QString::fromUtf8(fil.readAll()).split(QLatin1Char('\n'))) {
            if (linje.startsWith(start))
                utval.append(linje);
        }
        return utval;
    }

private:
    QTemporaryFile m_fil;
    int m_gamal = -1;
};
