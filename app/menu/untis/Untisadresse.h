// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

// A school's WebUntis address as a browser shows it and a pupil pastes it:
// https://<server>/WebUntis/?school=<login name>, often with "#/basic/..." after it.
struct Untisadresse {
    // The server's scheme, host and port, such as https://nessa.webuntis.com.
    QString tenar;
    // The school's login name, the "school" of the query ("+" is a space).
    QString skule;

    // Whether the text is meant as an address rather than a school name.
    static bool liknarAdresse(const QString &tekst);
    // The server and school of an http(s) address whose path is /WebUntis and whose query
    // names a school; no value for anything else.
    static std::optional<Untisadresse> tolk(const QString &tekst);

    friend bool operator==(const Untisadresse &, const Untisadresse &) = default;
};
