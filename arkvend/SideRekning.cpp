// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "arkvend/SideRekning.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// A flick slower than this (offset units per second) settles on the nearest page.
constexpr double flikkFart = 500.0;
// Offsets this close to a page boundary (in pages) count as on it.
constexpr double grenseSlark = 1e-6;

int somSide(double sider) {
    return static_cast<int>(std::clamp(sider, double(INT_MIN), double(INT_MAX)));
}

} // namespace

namespace SideRekning {

Sveiping sveiping(int valdSide, double sidelengd, double forskyving) {
    const double d = valdSide * sidelengd - forskyving;
    const int mot = d < 0 ? valdSide + 1 : d > 0 ? valdSide - 1 : valdSide;
    return {mot, std::abs(d) / sidelengd};
}

int sideVed(double forskyving, double sidelengd) {
    const double sider = forskyving / sidelengd;
    const double naermaste = std::round(sider);
    if (std::abs(sider - naermaste) < grenseSlark)
        return somSide(naermaste);
    return somSide(std::trunc(sider));
}

double sideMaal(double forskyving, double fart, double sidelengd, int talSider) {
    if (sidelengd <= 0 || talSider <= 0)
        return 0;
    const double sider = forskyving / sidelengd;
    double side = std::round(sider);
    if (fart > flikkFart)
        side = std::floor(sider + grenseSlark) + 1;
    else if (fart < -flikkFart)
        side = std::ceil(sider - grenseSlark) - 1;
    return std::clamp(side, 0.0, double(talSider - 1)) * sidelengd;
}

} // namespace SideRekning
