// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "grimbrekk/WebUntisFeil.h"

#include <QCoreApplication>
#include <QString>

// Why a request to WebUntis failed, in the interface language. tekst() is a clause that reads
// after a colon ("tenaren tok ikkje imot tilkoplinga"); setning() makes a sentence of a clause.
class Feilgrunn {
    Q_DECLARE_TR_FUNCTIONS(Feilgrunn)
public:
    // A transport error by its code, where the code says enough, else by Qt's description of
    // it; a failure of the client's own by its case; a service's error by its message and code.
    static QString tekst(const WebUntisFeil &feil);
    // `ledd` with a capital first letter and a full stop, unless it ends in one already.
    static QString setning(const QString &ledd);
};
