/*
 * Checks the 128-bit approximations of powers of ten against exact big-integer arithmetic, so that
 * the check adds no rounding of its own. WithinBound brings both sides to integers and compares
 * their difference with the bound; the tests apply it to sampled exponents and pin down 10^1 bit
 * for bit.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/BigUnsigned.h"
#include "engine/PowersOfTen.h"

namespace rechnomat {
namespace {

BigUnsigned FromUInt128(UInt128 value)
{
    BigUnsigned number(static_cast<std::uint64_t>(value >> 64));
    number.ShiftLeft(32);
    // The high half has to count 2^64 times: the shift gives 2^32, and this step the other 2^32
    // along with the low half.
    number.MultiplyAdd(1ULL << 32, static_cast<std::uint64_t>(value));
    return number;
}

// Exactly: is significand × 2^binaryExponent within 2^-126 of 10^exponent?
// Both sides are scaled to integers first.
bool WithinBound(const ApproximatePower& power, int exponent)
{
    BigUnsigned approximate = FromUInt128(power.significand);
    BigUnsigned exact(1);
    // For a negative exponent the approximation is multiplied instead of dividing the exact side:
    // for 10^-1 it is taken ten times and compared with 1.
    BigUnsigned& scaledByPowerOf10 = exponent >= 0 ? exact : approximate;
    scaledByPowerOf10.MultiplyByPowerOf5(std::abs(exponent));
    scaledByPowerOf10.ShiftLeft(std::abs(exponent));
    (power.binaryExponent >= 0 ? approximate : exact).ShiftLeft(std::abs(power.binaryExponent));
    const bool above = CompareScaled(approximate, exact, 0) > 0;
    // The numbers are unsigned, so the smaller is taken from the larger.
    BigUnsigned difference = above ? approximate : exact;
    difference.Subtract(above ? exact : approximate);
    return CompareScaled(difference, exact, -126) <= 0;
}

TEST(PowersOfTen, AreWithinTheirErrorBoundOverTheWholeRange)
{
    for (int exponent = -ApproximatePowersLimit; exponent <= ApproximatePowersLimit; exponent += 37)
        EXPECT_TRUE(WithinBound(ApproximatePowerOf10(exponent), exponent)) << exponent;
    // Steps of 37 need not land on zero or the upper limit, so these are named.
    for (int exponent : {-1, 0, 1, 26, 27, 28, -27, -28, ApproximatePowersLimit, -ApproximatePowersLimit})
        EXPECT_TRUE(WithinBound(ApproximatePowerOf10(exponent), exponent)) << exponent;
}

TEST(PowersOfTen, SmallPowersAreExact)
{
    const ApproximatePower ten = ApproximatePowerOf10(1);
    // 5 × 2^125 × 2^-124 = 10, with the top bit of the significand set.
    EXPECT_EQ(ten.significand, static_cast<UInt128>(5) << 125);
    EXPECT_EQ(ten.binaryExponent, -124);
}

}  // namespace
}  // namespace rechnomat
