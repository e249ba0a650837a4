#include <gtest/gtest.h>

#include "engine/BigUnsigned.h"

namespace rechnomat {
namespace {

BigUnsigned PowerOf10(int exponent)
{
    BigUnsigned power(1);
    power.MultiplyByPowerOf5(exponent);
    power.ShiftLeft(exponent);
    return power;
}

TEST(BigUnsigned, ShiftsAcrossWords)
{
    BigUnsigned value(0xF000000000000001);
    value.ShiftLeft(68);
    EXPECT_EQ(value.BitLength(), 132);
    EXPECT_EQ(value.Word(1), 0x10);
    EXPECT_EQ(value.Word(2), 0xF);
    EXPECT_EQ(value.Bits128(68), static_cast<UInt128>(0xF000000000000001));
}

TEST(BigUnsigned, ComparesWithScaledValues)
{
    const BigUnsigned three(3);
    BigUnsigned twentyFour(24);
    EXPECT_EQ(CompareScaled(twentyFour, three, 3), 0);
    EXPECT_EQ(CompareScaled(twentyFour, three, 2), 1);
    EXPECT_EQ(CompareScaled(three, twentyFour, -3), 0);
    EXPECT_EQ(CompareScaled(three, twentyFour, -2), -1);
    EXPECT_EQ(CompareScaled(PowerOf10(400), PowerOf10(399), 3), 1);
    EXPECT_EQ(CompareScaled(PowerOf10(400), PowerOf10(399), 4), -1);
}

struct DivideCase {
    std::uint64_t numerator;
    std::uint64_t denominator;
    int scale;  // both multiplied by 10^scale: the multi-word path
    std::uint64_t whole;
    int remainderVersusHalf;
    std::uint64_t rounded;
};

TEST(BigUnsigned, DividesAndRoundsTiesToEven)
{
    // clang-format off
    const DivideCase cases[] = {
        {7, 2, 0, 3, 0, 4},    {5, 2, 0, 2, 0, 2},    {8, 3, 0, 2, 1, 3},    {7, 3, 0, 2, -1, 2},
        {7, 2, 300, 3, 0, 4},  {5, 2, 300, 2, 0, 2},  {8, 3, 300, 2, 1, 3},  {7, 3, 300, 2, -1, 2},
        {UINT64_MAX, 1, 100, UINT64_MAX, -1, UINT64_MAX},
    };
    // clang-format on
    for (const DivideCase& c : cases) {
        BigUnsigned numerator(c.numerator);
        BigUnsigned denominator(c.denominator);
        numerator.MultiplyByPowerOf5(c.scale);
        numerator.ShiftLeft(c.scale);
        denominator.MultiplyByPowerOf5(c.scale);
        denominator.ShiftLeft(c.scale);
        const Quotient quotient = Divide(numerator, denominator);
        EXPECT_EQ(quotient.whole, c.whole) << c.numerator << "/" << c.denominator << " scale " << c.scale;
        EXPECT_EQ(quotient.remainderVersusHalf, c.remainderVersusHalf) << c.numerator << "/" << c.denominator;
        EXPECT_EQ(quotient.Rounded(), c.rounded) << c.numerator << "/" << c.denominator;
    }
}

TEST(BigUnsigned, RoundingMayCarryTo2To64)
{
    BigUnsigned numerator(UINT64_MAX);
    numerator.MultiplyAdd(2, 1);  // (2^64 - 1) + 1/2, over 1 after doubling
    const Quotient quotient = Divide(numerator, BigUnsigned(2));
    EXPECT_EQ(quotient.Rounded(), static_cast<UInt128>(1) << 64);
}

TEST(BigUnsigned, RefusesToGrowBeyondItsCapacity)
{
    BigUnsigned value(1);
    EXPECT_THROW(value.ShiftLeft(64 * BigUnsigned::Capacity), std::length_error);
}

}  // namespace
}  // namespace rechnomat
