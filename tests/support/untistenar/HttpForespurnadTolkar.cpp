// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HttpForespurnadTolkar.h"

// Cuts a byte stream into HTTP/1.x requests. Received data is appended to a buffer, and each call
// for the next request takes at most one complete request from its front. No result means either
// that more bytes are needed or that the input was malformed; the latter sets a flag that stops
// all further parsing.
QByteArray MottekenFørespurnad::hovudverdi(const QByteArray &namn) const {
    for (const auto &[n, verdi] : hovud) {
        if (n.compare(namn, Qt::CaseInsensitive) == 0)
            return verdi;
    }
    return {};
}

void HttpForespurnadTolkar::leggTil(const QByteArray &data) {
    m_buffer += data;
}

std::optional<MottekenFørespurnad> HttpForespurnadTolkar::neste() {
    if (m_feil)
        return std::nullopt;
    const qsizetype slutt = m_buffer.indexOf("\r\n\r\n");
    if (slutt < 0)
        return std::nullopt;

    // Splitting at "\n" leaves a "\r" on the lines, which trimmed() removes.
    const QList<QByteArray> linjer = m_buffer.left(slutt).split('\n');
    const QList<QByteArray> første = linjer.value(0).trimmed().split(' ');
    if (første.size() != 3 || !første[2].startsWith("HTTP/1.")) {
        m_feil = true;
        return std::nullopt;
    }
    MottekenFørespurnad f;
    f.metode = første[0];
    // "/a?b=1" becomes path "/a" and query "b=1".
    const qsizetype spørsmål = første[1].indexOf('?');
    if (spørsmål < 0) {
        f.sti = første[1];
    } else {
        f.sti = første[1].left(spørsmål);
        f.spørjing = første[1].mid(spørsmål + 1);
    }
    for (qsizetype i = 1; i < linjer.size(); ++i) {
        const QByteArray linje = linjer[i].trimmed();
        const qsizetype kolon = linje.indexOf(':');
        if (kolon <= 0) {
            m_feil = true;
            return std::nullopt;
        }
        f.hovud.append({linje.left(kolon).trimmed(), linje.mid(kolon + 1).trimmed()});
    }
    // Bodies are measured by Content-Length alone, so other framing is refused.
    if (!f.hovudverdi("Transfer-Encoding").isEmpty()) {
        m_feil = true;
        return std::nullopt;
    }

    bool ok = true;
    const QByteArray lengdeTekst = f.hovudverdi("Content-Length");
    const qsizetype lengde = lengdeTekst.isEmpty() ? 0 : lengdeTekst.toLongLong(&ok);
    if (!ok || lengde < 0) {
        m_feil = true;
        return std::nullopt;
    }
    const qsizetype kroppStart = slutt + 4;
    // Nothing has been consumed yet, so the next call parses the headers again.
    if (m_buffer.size() < kroppStart + lengde)
        return std::nullopt;
    f.kropp = m_buffer.mid(kroppStart, lengde);
    // With slutt 60 and length 5, 69 bytes go; a following request stays buffered.
    m_buffer.remove(0, kroppStart + lengde);
    return f;
}
