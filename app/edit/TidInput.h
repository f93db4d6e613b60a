// SPDX-FileCopyrightText: 2026 Durmo developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringView>

class TextFelt;

// The filter of the time fields: only a 24-hour "HH:mm" time can be typed, and the colon
// comes by itself. It runs after every change of the field's text and keeps the longest start
// of the text that begins such a time, so a character that is not allowed simply disappears,
// whether typed or pasted. A first digit 3 to 9 can only be the hour itself and gets its 0:
// 8 gives 08: and 930 gives 09:30.
class TidInput {
public:
    static void filtrer(TextFelt &felt);
    // Whether `tid` is a whole time, "00:00" to "23:59".
    static bool erHeil(QStringView tid);
    // Whether both are whole times and `slutt` comes after `start`.
    static bool erTidsrom(QStringView start, QStringView slutt);

private:
    // The characters allowed at position `plass` (from 0) of "HH:mm"; after a first "2" the
    // hour's second digit goes only up to 3.
    static QStringView lovlegeTeikn(qsizetype plass, QChar fyrste);
};
