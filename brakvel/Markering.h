// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <algorithm>

// Where a keyboard highlight over `tal` rows goes from `markert` (-1 for none) after `steg`
// rows: it stays in the list, and from none the first step down goes to the first row and
// the first step up to the last.
inline int flyttaMarkering(int markert, int steg, int tal) {
    if (tal <= 0)
        return -1;
    if (steg == 0)
        return markert;
    if (markert < 0)
        return steg > 0 ? 0 : tal - 1;
    return std::clamp(markert + steg, 0, tal - 1);
}
