// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "arkvend/ArkvendEksport.h"

// The page arithmetic of a pager, measured along its paging axis: page length is the width of
// a horizontal pager (or the height of a vertical one), offset is the scroll position.
namespace SideRekning {

struct Sveiping {
    int mot;           // the page being moved towards
    double progresjon; // the fraction of a page length moved away from the chosen page
};

// Where a scroll offset lies relative to the chosen page. Needs a page length above 0.
ARKVEND_EXPORT Sveiping sveiping(int valdSide, double sidelengd, double forskyving);

// The page a settled offset shows: the offset in pages, truncated towards zero. An offset a
// hair short of a page boundary (floating-point rest) counts as on the boundary.
ARKVEND_EXPORT int sideVed(double forskyving, double sidelengd);

// The offset at which a paging scroll settles when the user lets go at offset forskyving
// moving at fart (offset units per second, positive towards later pages): the next page in
// the direction of a flick, else the nearest page; always one of the talSider pages.
ARKVEND_EXPORT double sideMaal(double forskyving, double fart, double sidelengd, int talSider);

} // namespace SideRekning
