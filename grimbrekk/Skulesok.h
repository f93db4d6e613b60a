// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "grimbrekk/Dekodingsfeil.h"
#include "grimbrekk/GrimbrekkEksport.h"
#include "grimbrekk/WebUntisFeil.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>
#include <variant>

// One school that the WebUntis school search found.
struct GRIMBREKK_EXPORT Skuletreff {
    QString displayName;
    // Empty when the service gave none.
    QString address;
    // The host of the school's WebUntis server, such as "nessa.webuntis.com".
    QString server;
    // The school's name for the login.
    QString loginName;
    qint64 schoolId = 0;
    // The school's start page on its server, when the service gave one.
    std::optional<QString> serverUrl;

    // The base address of the school's server: scheme, host and port of serverUrl when that is
    // an http or https address with a host, else https and `server` when that is a plain host
    // name with an optional port, else an invalid address. A path, query, fragment or user
    // name in the answer never reaches it, so a valid one passes
    // Forespurnader::erGyldigBasisadresse. `søkeadresse` is where the search was sent: an
    // answer that came over https never sends the login to plain http (an http serverUrl
    // becomes https on the same host); only a search the user pointed at http may.
    QUrl basisadresse(const QUrl &søkeadresse) const;

    static Dekoda<Skuletreff> fraJson(const QJsonValue &json);
    QJsonObject tilJson() const;
    friend bool operator==(const Skuletreff &, const Skuletreff &) = default;
};

// The answer to the school search: the schools found, in the service's order (possibly none),
// or the error the service answered with instead, such as -6003 "too many results".
struct GRIMBREKK_EXPORT Skulesok {
    std::variant<QList<Skuletreff>, TenesteFeil> svar;

    // Decodes the body of a school-search answer (JSON-RPC 2.0). An answer with an "error"
    // that is not null is that error; any other needs a "result" with its "schools".
    static Dekoda<Skulesok> dekod(const QByteArray &json);
    static Dekoda<Skulesok> fraJson(const QJsonValue &json);
    QJsonObject tilJson() const;
    friend bool operator==(const Skulesok &, const Skulesok &) = default;
};
