// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Dag.h"

namespace {
// The order must follow the enumerators of Dag, since dagTekst indexes this table with the enum's
// value: Dag::ons is 2 and gives "ons".
const std::array<QString, 5> &tekstar() {
    static const std::array<QString, 5> t{QStringLiteral("man"), QStringLiteral("tys"),
                                          QStringLiteral("ons"), QStringLiteral("tor"),
                                          QStringLiteral("fre")};
    return t;
}
} // namespace

QString dagTekst(Dag dag) {
    return tekstar()[std::size_t(dag)];
}

// The match is on case as well, so "Man" gives no value.
std::optional<Dag> dagFraTekst(const QString &tekst) {
    for (Dag dag : alleDagar) {
        if (dagTekst(dag) == tekst)
            return dag;
    }
    return std::nullopt;
}

QString dagNøkkel(const QDateTime &tid) {
    const int vekedag = tid.toLocalTime().date().dayOfWeek(); // Monday 1 .. Sunday 7
    if (vekedag >= 1 && vekedag <= 5)
        return tekstar()[std::size_t(vekedag - 1)];
    // An invalid date also ends here, as its dayOfWeek is 0.
    return dagTekst(Dag::fre);
}
