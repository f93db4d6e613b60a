#pragma once

#include <QStringList>

#include <array>

class TextFelt;

// The filter of the time fields: only a 24-hour "HH:mm" time can be typed, and the colon
// comes by itself. It runs after every change of the field's text and looks at the last
// character typed.
class TidInput {
public:
    static void filtrer(TextFelt &felt);

private:
    // The characters allowed at each of the five positions of "HH:mm"; the second entry
    // depends on the first character typed.
    static std::array<QString, 5> &lovlegeTeikn();
};
