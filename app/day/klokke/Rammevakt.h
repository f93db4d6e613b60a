// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

// Reads the WebSocket frames a client sends, as they come, before the channel answers them:
// a client's frames must be masked (RFC 6455, 5.1), and pings, which the channel answers by
// itself, may come only a few at a time and then a couple a second. Only the frame headers are
// looked at; payloads are skipped.
class Rammevakt {
public:
    static constexpr double pingarPåEin = 5;
    static constexpr double pingarISekundet = 2;

    enum class Utfall { Ok, Umaskert, ForMangePingar };

    // The bytes that came since the last call, at `noMs` on a monotonic clock. Once it has
    // said anything but Ok the connection must close.
    Utfall les(const QByteArray &nye, qint64 noMs);

private:
    // What is known of the frame being read: its header so far, and the payload left to skip.
    QByteArray m_hovud;
    qint64 m_igjen = 0;
    double m_pingar = pingarPåEin;
    qint64 m_sistMs = 0;
    bool m_starta = false;
};
