// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "brakvel/Action.h"
#include "brakvel/BrakvelEksport.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// One entry of a row's sub-menu: its name, whether it is the chosen one, its icon and what
// choosing it does.
struct BRAKVEL_EXPORT Menycelle {
    QString namn;
    bool vald = false;
    QUrl ikon;
    Action action;
};

// One row of an action sheet. An action row runs `action` once the sheet has closed; a menu
// row (`erMeny`) opens a sub-menu of `menyceller` and shows the chosen entry's name,
// `menytekst`, at its right end. An operation that takes one argument gets the row itself.
// A row whose action destroys something (`erOydeleggjande`) is drawn in red and says so to
// assistive technology.
struct BRAKVEL_EXPORT ActionsheetAction {
    Q_GADGET
    Q_PROPERTY(QString tekst MEMBER tekst CONSTANT)
    Q_PROPERTY(QUrl bilde MEMBER bilde CONSTANT)
    Q_PROPERTY(bool erMeny MEMBER erMeny CONSTANT)
    Q_PROPERTY(bool erOydeleggjande MEMBER erOydeleggjande CONSTANT)
    Q_PROPERTY(QString menytekst READ menytekstEllerTom CONSTANT)

public:
    QString tekst;
    // An icon drawn in the accent colour (an SVG or another image by URL); empty for none.
    QUrl bilde;
    std::optional<Action> action;
    bool erMeny = false;
    bool erOydeleggjande = false;
    std::optional<QString> menytekst;
    QList<Menycelle> menyceller;

    QString menytekstEllerTom() const { return menytekst.value_or(QString()); }
};
