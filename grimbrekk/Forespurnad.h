// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QUrl>

#include <chrono>
#include <utility>

// One HTTP request as the client sends it.
struct Forespurnad {
    QUrl url;
    QByteArray metode;
    // Header lines beyond those the HTTP layer adds itself, in order.
    QList<std::pair<QByteArray, QByteArray>> hovud;
    QByteArray kropp;
    std::chrono::milliseconds tidsgrense{60000};
    // A cookie this request is meant to obtain: the cookie jar forgets any earlier one of this
    // name for the URL before sending, so what the jar holds afterwards came from this answer.
    QByteArray fornyaInformasjonskapsel;

    QByteArray hovudverdi(const QByteArray &namn) const {
        for (const auto &[n, verdi] : hovud) {
            if (n.compare(namn, Qt::CaseInsensitive) == 0)
                return verdi;
        }
        return {};
    }

    friend bool operator==(const Forespurnad &, const Forespurnad &) = default;
};
