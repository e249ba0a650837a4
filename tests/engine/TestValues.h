#pragma once

#include <string>
#include <string_view>

#include "engine/ExtendedFormat.h"
#include "engine/Utf8.h"
#include "tests/support/CaseName.h"

namespace rechnomat::test {

// 80-bit values from their stored bits, so that subnormals, extremes and
// exact ties are exactly what a test says.
inline long double Bits(std::string_view hex)
{
    return ValueOf(FromHex(hex).value());
}

inline std::string Hex(long double value)
{
    return ToHex(BitsOf(value));
}

inline std::u32string U32(std::string_view utf8)
{
    return FromUtf8(utf8).value();
}

inline constexpr std::string_view Largest = "7FFEFFFFFFFFFFFFFFFF";
inline constexpr std::string_view SmallestNormal = "00018000000000000000";
inline constexpr std::string_view SmallestSubnormal = "00000000000000000001";

}  // namespace rechnomat::test
