// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "grimbrekk/Forespurnad.h"
#include "grimbrekk/GrimbrekkEksport.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QUrl>

// Builds the WebUntis requests. The base address is scheme and host (and an optional path
// prefix) of the school's server; every request URL but the school search's is that address
// followed by the request's path.
class GRIMBREKK_EXPORT Forespurnader {
public:
    // Whether the base address can carry requests: http or https, a host, no query or fragment.
    static bool erGyldigBasisadresse(const QUrl &basisadresse);
    // Whether the school search's address can carry the search: http or https, a host, no
    // fragment.
    static bool erGyldigSøkeadresse(const QUrl &søkeadresse);

    // The public school search (JSON-RPC "searchSchool") for `tekst` as the user typed it,
    // sent to `søkeadresse` as it stands.
    static Forespurnad skulesøk(const QUrl &søkeadresse, const QString &tekst);

    // The school's login: the answer sets the "schoolname" cookie.
    static Forespurnad innlogging(const QUrl &basisadresse, const QString &skule);
    // The school's class list. `stempel` is the cache-busting stamp, milliseconds since 1970.
    static Forespurnad klasseliste(const QUrl &basisadresse, const QString &skuleId,
                                   qint64 stempel);
    // One class's timetable for the week around `dato`.
    static Forespurnad vekeTimeplan(const QUrl &basisadresse, const QString &skuleId,
                                    qint64 klasseId, QDate dato, qint64 stempel);

    // The school name as the login form carries it: lower case, spaces as "+", letters as
    // their UTF-8 bytes. Only the characters that would break the form ("%", "&", "+", "=")
    // are percent-escaped.
    static QByteArray skulenøkkel(const QString &skule);
};
