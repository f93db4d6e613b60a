#pragma once

#include <QStringView>

class TextFelt;

// The filter of the time fields: only a 24-hour "HH:mm" time can be typed, and the colon
// comes by itself. It runs after every change of the field's text and keeps the longest start
// of the text that begins such a time, so a character that is not allowed simply disappears,
// whether typed or pasted.
class TidInput {
public:
    static void filtrer(TextFelt &felt);

private:
    // The characters allowed at position `plass` (from 0) of "HH:mm"; after a first "2" the
    // hour's second digit goes only up to 3.
    static QStringView lovlegeTeikn(qsizetype plass, QChar fyrste);
};
