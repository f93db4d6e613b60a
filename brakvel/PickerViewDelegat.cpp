/*
 * Supplies the answers a delegate inherits when it overrides only valdeCelle.
 */
#include "PickerViewDelegat.h"

PickerViewDelegat::~PickerViewDelegat() = default;

QUrl PickerViewDelegat::bildeForCelle(int, int) const {
    return {};
}

bool PickerViewDelegat::erCelleVald(int, int) const {
    return false;
}
