// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Lagringsfeil.h"

#include <QCoreApplication>

// Supplies the title and text of the save-failure alert, looked up at each call in the translation
// installed then.
QString Lagringsfeil::tittel() {
    return QCoreApplication::translate("Lagringsfeil", "Whoops,");
}

QString Lagringsfeil::melding() {
    return QCoreApplication::translate(
        "Lagringsfeil", "Kunne ikkje lagre endringa. Sjå at det er plass på disken, og prøv att.");
}
