// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>

#include <optional>
#include <utility>

// One HTTP request as a test server received it.
struct MottekenFørespurnad {
    QByteArray metode;
    // The target up to "?", and what follows it.
    QByteArray sti;
    QByteArray spørjing;
    QList<std::pair<QByteArray, QByteArray>> hovud;
    QByteArray kropp;

    // The value of the first header line of that name (any case), or empty.
    QByteArray hovudverdi(const QByteArray &namn) const;
};

// Cuts the bytes of one connection into HTTP/1.1 requests (bodies sized by Content-Length).
class HttpForespurnadTolkar {
public:
    void leggTil(const QByteArray &data);
    // The next complete request, if the bytes so far hold one.
    std::optional<MottekenFørespurnad> neste();
    // The bytes are not HTTP this reader understands; the connection is best closed.
    bool harFeil() const { return m_feil; }

private:
    QByteArray m_buffer;
    bool m_feil = false;
};
