// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "console/Sendable.h"

#include <QString>
#include <optional>

// A command for the console. Its JSON form is its text value as one JSON string.
class KonsollKomando : public Sendable {
public:
    enum Verdi {
        tøm,         // "tøm": clear the console
        skrollingPå, // "skrollingPå": turn automatic scrolling on
        skrollingAv, // "skrollingAv": turn automatic scrolling off
    };

    // Implicit, so a case stands wherever a command is expected: sendKomando(KonsollKomando::tøm).
    KonsollKomando(Verdi verdi);

    Verdi verdi() const { return m_verdi; }
    QString tekst() const;
    QByteArray jsonData() const override;

    static std::optional<KonsollKomando> fraTekst(const QString &tekst);
    static std::optional<KonsollKomando> fraJson(const QByteArray &json);

    friend bool operator==(KonsollKomando a, KonsollKomando b) { return a.m_verdi == b.m_verdi; }

private:
    Verdi m_verdi;
};
