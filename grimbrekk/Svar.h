// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "grimbrekk/WebUntisFeil.h"

#include <QByteArray>
#include <QList>
#include <QNetworkCookie>
#include <QUrl>

#include <optional>

// What came back for one request, before it is judged.
struct Svar {
    // Where the answer came from (after any redirect).
    QUrl url;
    // The HTTP status, when an HTTP response arrived.
    std::optional<int> status;
    // The body, when it was not empty.
    std::optional<QByteArray> kropp;
    std::optional<TransportFeil> transportfeil;
    // The cookie jar's cookies for the request's URL once the answer was in.
    QList<QNetworkCookie> informasjonskapslar;
};
