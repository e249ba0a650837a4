#pragma once

#include <string>
#include <string_view>

namespace rechnomat {

// A value as the display shows it: the shown magnitude is 0.digits × 10^exponent.
// 1 is {"1", 1}; 123.45 is {"12345", 3}; 0.05 is {"5", -1}; zero is {"", 0}.
struct DecimalForm {
    bool negative = false;
    std::string digits;  // at most 15, no leading or trailing zeros
    int exponent = 0;

    bool operator==(const DecimalForm&) const = default;
};

// Rounds the exact value to 18 significant digits (ties to even), then that
// form to 15 (halves away from zero). Zero and subnormal values give zero.
// 0.1234567890123105 read from text gives {"123456789012311", 0}.
DecimalForm ToDecimalForm(long double value);

// Fixed notation when -3 <= exponent <= 15, scientific otherwise:
// {"125", 2} -> "12,5"; {"1", -3} -> "0,0001"; {"1", -4} -> "1E-5";
// {"15", -299} -> "1,5E-300"; {"1", 16} -> "1E15".
std::u32string LayOut(const DecimalForm& form, char32_t separator);

// The display text of a value: LayOut(ToDecimalForm(value), separator).
// At most 23 characters; never "-0", a plus sign or a trailing separator.
std::u32string ValueToText(long double value, char32_t separator);

// Reads a display text: spaces, a sign, digits with at most one separator,
// an optional exponent ("E" or "e", a sign, digits up to the first reaching
// 500), spaces; a NUL ends the text. The value is the exact number rounded
// to the nearest 80-bit value, ties to even.
// ",5" -> 0.5; "-0" -> negative zero; "1E" -> 1; "1E-4999" -> 0.
// Throws EConvertError for anything else, and for values beyond the largest
// finite one ("2E4932"): no infinity or NaN is ever returned.
long double TextToValue(std::u32string_view text, char32_t separator);

}  // namespace rechnomat
