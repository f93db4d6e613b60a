// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

// The failures of linking to a WebUntis class. The raw values are the Nynorsk message texts,
// translated before they are shown.
class UntisFeilmeldingar {
    Q_DECLARE_TR_FUNCTIONS(UntisFeilmeldingar)
public:
    enum Kasus {
        ingenSkule,     // no school by that name, or the login failed
        ingenKlassar,   // the class list failed or came back empty
        forMangeSkular, // the school search matched too many schools to list
        skulesokFeila,  // the school search did not answer
    };

    constexpr UntisFeilmeldingar(Kasus kasus)
        : m_kasus(kasus) {}

    constexpr Kasus kasus() const { return m_kasus; }
    QString rawValue() const;
    // The message in the interface language.
    QString tekst() const;

    // A status line: the translated message, then `detalj` (a Feilgrunn) as a sentence of its
    // own when there is one; with no failure just `detalj`, or nothing.
    static QString melding(std::optional<UntisFeilmeldingar> feil,
                           const std::optional<QString> &detalj);

    friend constexpr bool operator==(UntisFeilmeldingar, UntisFeilmeldingar) = default;

private:
    Kasus m_kasus;
};
