// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSslConfiguration>
#include <QString>

#include <optional>

// A self-signed certificate for localhost and 127.0.0.1, made by the openssl command in a
// folder of the caller's, as a server-side TLS configuration.
class SjolvsignertSertifikat {
public:
    // Writes cert.pem and key.pem into `mappe`. Gives nothing when openssl fails; `feil` then
    // says why.
    static std::optional<QSslConfiguration> lag(const QString &mappe, QString *feil);
};
