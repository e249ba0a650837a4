#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <string_view>

namespace rechnomat::fuzz {

// A decimal separator: one that locales use, or any code point at all.
inline char32_t ConsumeSeparator(FuzzedDataProvider& input)
{
    static constexpr char32_t Usual[] = {U',', U'.', U'\u066B', U'\u00B7', U'\u2396'};
    return input.ConsumeBool() ? input.PickValueInArray(Usual) : input.ConsumeIntegral<char32_t>();
}

// Whether a number text can tell the separator apart from the rest of it:
// no digit, sign, exponent letter, space or NUL.
inline bool SeparatesDigits(char32_t separator)
{
    return separator != U'\0' && std::u32string_view(U"0123456789+-Ee ").find(separator) == std::u32string_view::npos;
}

}  // namespace rechnomat::fuzz
