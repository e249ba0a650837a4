#pragma once

#include <string>

#include "engine/Exceptions.h"
#include "engine/NumberText.h"
#include "fuzz/Require.h"

namespace rechnomat::fuzz {

// A display text: 1 to 23 characters.
inline void RequireDisplayText(const std::u32string& text)
{
    Require(!text.empty() && text.size() <= 23, "a display text has 1 to 23 characters");
}

// The value TextToValue reads from a text, which it must accept.
inline long double RequireReads(const std::u32string& text, char32_t separator)
{
    try {
        return TextToValue(text, separator);
    } catch (const EConvertError&) {
        Require(false, "TextToValue reads what ValueToText shows");
        return 0;
    }
}

// The text of a value reads back to a value with the same text. The one
// exception: the smallest normal value shows as 3,36210314311209E-4932,
// which lies below it and so reads back as a subnormal value, shown as 0.
inline void RequireStableText(long double value, char32_t separator)
{
    const std::u32string text = ValueToText(value, separator);
    RequireDisplayText(text);
    const std::u32string readBack = ValueToText(RequireReads(text, separator), separator);
    const std::u32string belowSmallestNormal = U"3" + std::u32string(1, separator) + U"36210314311209E-4932";
    const bool exception = readBack == U"0" && (text == belowSmallestNormal || text == U"-" + belowSmallestNormal);
    Require(readBack == text || exception, "a value's text reads back to a value with the same text");
}

}  // namespace rechnomat::fuzz
