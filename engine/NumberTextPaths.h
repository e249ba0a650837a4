#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/BigUnsigned.h"
#include "engine/ExtendedFormat.h"

// The two paths inside each number conversion, open to the tests: a fast
// one from the 128-bit powers of ten of PowersOfTen.h, which declines
// (gives nothing) where its error could tip the rounding (ErrorMargin), and
// the exact one in big integers. A conversion takes the fast path's answer
// where it gives one and the exact path's otherwise, so the two must give
// identical bits wherever the fast one answers.
namespace rechnomat::detail {

// TextToValue's rounding: digits × 10^exponent (digits without leading or
// trailing zeros) to the nearest 80-bit value, ties to even, unsigned.
// The exact path gives nothing beyond the largest finite value; the fast
// one declines more than 19 digits, the ends of the exponent range
// (subnormals, overflow) and results too near a tie. "125", -1 -> 12.5.
std::optional<ExtendedBits> RoundDecimalFast(std::string_view digits, int exponent);
std::optional<ExtendedBits> RoundDecimalExact(std::string_view digits, int exponent);

// ValueToText's division: significand × 2^binaryExponent ÷ 10^decimalExponent,
// whose whole part must be below 2^64. The fast path declines a fraction
// too near a half; near a whole number it gives that number, whichever side
// the exact quotient lies, so only the rounded quotient (Rounded()) is
// the same on both paths.
std::optional<Quotient> DivideByPowerOf10Fast(std::uint64_t significand, int binaryExponent, int decimalExponent);
Quotient DivideByPowerOf10Exact(std::uint64_t significand, int binaryExponent, int decimalExponent);

// The magnitude of a finite non-zero value rounded to 18 significant
// digits, ties to even: digits × 10^exponent with 10^17 <= digits < 10^18.
// `fast`: the fast path first, as ValueToText does; else the exact path
// alone.
struct EighteenDigits {
    std::uint64_t digits;
    int exponent;

    bool operator==(const EighteenDigits&) const = default;
};
EighteenDigits RoundToEighteenDigits(const ExtendedBits& bits, bool fast = true);

}  // namespace rechnomat::detail
