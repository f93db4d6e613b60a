// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "PickerViewDelegat.h"

PickerViewDelegat::~PickerViewDelegat() = default;

QUrl PickerViewDelegat::bildeForCelle(int, int) const {
    return {};
}

bool PickerViewDelegat::erCelleVald(int, int) const {
    return false;
}
