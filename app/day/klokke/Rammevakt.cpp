// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "day/klokke/Rammevakt.h"

#include <algorithm>

namespace {
// Walks the byte stream in two alternating steps: collect a header in m_hovud, then skip m_igjen
// payload bytes. Both survive between calls, so a frame may be split anywhere, but each byte must
// be passed once and in order.
constexpr quint8 pingKode = 0x9;
} // namespace

Rammevakt::Utfall Rammevakt::les(const QByteArray &nye, qint64 noMs) {
    if (!m_starta) {
        m_starta = true;
        m_sistMs = noMs;
    }
    // Refills by elapsed time up to the cap: with 1 left, 1500 ms gives 1 + 3 = 4.
    m_pingar = std::min(pingarPåEin, m_pingar + double(noMs - m_sistMs) / 1000.0 * pingarISekundet);
    m_sistMs = noMs;
    qsizetype i = 0;
    while (i < nye.size()) {
        if (m_igjen > 0) {
            const qint64 hopp = std::min<qint64>(m_igjen, nye.size() - i);
            m_igjen -= hopp;
            i += qsizetype(hopp);
            continue;
        }
        m_hovud.append(nye[i++]);
        if (m_hovud.size() < 2)
            continue;
        const auto andre = quint8(m_hovud[1]);
        if (!(andre & 0x80))
            return Utfall::Umaskert;
        const int lengd7 = andre & 0x7f;
        // A value of 126 means two length bytes follow, so the header is 2 + 2 + 4 = 8 bytes, mask
        // included.
        const int lengdbytes = lengd7 == 126 ? 2 : lengd7 == 127 ? 8 : 0;
        if (m_hovud.size() < 2 + lengdbytes + 4)
            continue;
        qint64 lengd = lengd7;
        if (lengdbytes > 0) {
            lengd = 0;
            for (int b = 0; b < lengdbytes; ++b)
                lengd = (lengd << 8) | quint8(m_hovud[2 + b]);
            // A length past what any frame may have; the channel refuses the frame itself.
            lengd = std::max<qint64>(lengd, 0);
        }
        if ((quint8(m_hovud[0]) & 0x0f) == pingKode) {
            if (m_pingar < 1)
                return Utfall::ForMangePingar;
            m_pingar -= 1;
        }
        m_hovud.clear();
        m_igjen = lengd;
    }
    return Utfall::Ok;
}
