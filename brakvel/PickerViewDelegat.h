// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "brakvel/BrakvelEksport.h"

#include <QString>
#include <QUrl>

// Hears what a PickerView's user chooses, and may answer its questions about the rows. The
// first argument of each call is the picker's number. Only valdeCelle must be given: a
// delegate that leaves out bildeForCelle gives no icons, and one that leaves out erCelleVald
// marks no row chosen at the start.
class BRAKVEL_EXPORT PickerViewDelegat {
public:
    virtual ~PickerViewDelegat();

    // The user chose the row showing `tekst`.
    virtual void valdeCelle(int picker, const QString &tekst) = 0;
    // The icon of `rad`; empty for none.
    virtual QUrl bildeForCelle(int picker, int rad) const;
    // Whether `rad` is shown chosen when the rows are laid out.
    virtual bool erCelleVald(int picker, int rad) const;
};
