#pragma once

#include <optional>
#include <string_view>

namespace rechnomat {

// Longest text a paste looks at: anything longer is no number.
inline constexpr std::size_t MaxPastedLength = 1000;

// The number a pasted text holds, or nothing. The text, at most
// MaxPastedLength characters and without a NUL, loses a leading byte-order
// mark, the spaces, tabs and line breaks around it and the digit-group
// spaces (U+0020, U+00A0, U+202F with a digit on either side, unless it is
// the separator); what is left must be a text TextToValue reads with
// `separator`. Nothing else is guessed. With ",":
// "1 234 567,5\r\n" -> 1234567.5; " -2,5E3\t" -> -2500;
// "1.234,5", "1 234.5", "12 €", "2+3", "1 ,5", "", "2E4932" -> nothing.
// With a no-break space as the separator: "1\u00A05" -> 1.5.
std::optional<long double> PastedNumber(std::u32string_view text, char32_t separator);

}  // namespace rechnomat
