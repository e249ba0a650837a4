#pragma once

#include <bit>
#include <cstdint>

#include "engine/BigUnsigned.h"

namespace rechnomat {

// 10^exponent ≈ significand × 2^binaryExponent, with the significand in
// [2^127, 2^128) and a relative error below 2^-126: enough for the number
// conversions to decide all but near-tie cases without exact arithmetic.
// 10^0 is {2^127, -127}; 10^1 is {5 × 2^125, -124}.
struct ApproximatePower {
    UInt128 significand;
    int binaryExponent;
};

constexpr int ApproximatePowersLimit = 4994;

// For |exponent| <= ApproximatePowersLimit. The first call builds a table
// of about 370 powers (some 100 microseconds).
ApproximatePower ApproximatePowerOf10(int exponent);

// The bits below the last place of a result computed with an approximate
// power, as a 64-bit fraction of that place, are off by less than the
// margin. So a fraction within the margin of a half could round either way,
// and exact arithmetic has to decide.
constexpr std::uint64_t HalfPlace = 1ULL << 63;
constexpr std::uint64_t ErrorMargin = 1ULL << 5;

constexpr bool TooNearHalf(std::uint64_t fraction)
{
    return fraction > HalfPlace - ErrorMargin && fraction < HalfPlace + ErrorMargin;
}

// The 192-bit product of a 128-bit and a 64-bit factor.
class Product192 {
public:
    Product192(UInt128 left, std::uint64_t right)
    {
        const UInt128 low = static_cast<UInt128>(static_cast<std::uint64_t>(left)) * right;
        const UInt128 high = static_cast<UInt128>(static_cast<std::uint64_t>(left >> 64)) * right + (low >> 64);
        words_[0] = static_cast<std::uint64_t>(low);
        words_[1] = static_cast<std::uint64_t>(high);
        words_[2] = static_cast<std::uint64_t>(high >> 64);
    }

    int BitLength() const
    {
        for (int i = 2; i >= 0; --i) {
            if (words_[i] != 0)
                return 64 * (i + 1) - std::countl_zero(words_[i]);
        }
        return 0;
    }

    // The 64 bits starting at bit `shift` >= 0; bits above the product are 0.
    std::uint64_t Bits64(int shift) const
    {
        const int first = shift / 64;
        const int bit = shift % 64;
        return bit == 0 ? Word(first) : (Word(first) >> bit) | (Word(first + 1) << (64 - bit));
    }

private:
    std::uint64_t Word(int index) const { return index < 3 ? words_[index] : 0; }

    std::uint64_t words_[3];  // least significant first
};

}  // namespace rechnomat
