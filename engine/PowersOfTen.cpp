#include "engine/PowersOfTen.h"

#include <array>

namespace rechnomat {

namespace {

// 10^n = 10^(Step × a) × 10^b with 0 <= b < Step, where 10^b = 5^b × 2^b
// and 5^b fits a word, as 5^Step does.
constexpr int Step = 27;
constexpr int LargestMultiple = ApproximatePowersLimit / Step + 1;
constexpr int TableSize = 2 * LargestMultiple + 1;

// The leading 128 bits of a number of at least 128 bits, rounded.
ApproximatePower Leading128(const BigUnsigned& number, int binaryExponent)
{
    const int shift = number.BitLength() - 128;
    if (shift <= 0) {
        BigUnsigned widened = number;
        widened.ShiftLeft(-shift);
        return {widened.Bits128(0), binaryExponent + shift};
    }
    const UInt128 leading = number.Bits128(shift);
    const bool roundUp = ((number.Bits128(shift - 1) & 1) != 0);
    if (roundUp && leading == ~UInt128{0})
        return {static_cast<UInt128>(1) << 127, binaryExponent + shift + 1};
    return {leading + (roundUp ? 1 : 0), binaryExponent + shift};
}

// 1 / (denominator × 2^twos) to 128 bits, rounded: two word-sized steps of
// long division, since a quotient of Divide must fit a word.
ApproximatePower Reciprocal128(const BigUnsigned& denominator, int twos)
{
    const int length = denominator.BitLength();
    BigUnsigned numerator(1);
    numerator.ShiftLeft(length + 63);
    const std::uint64_t high = Divide(numerator, denominator).whole;
    BigUnsigned product = denominator;
    product.MultiplyAdd(high);
    numerator.Subtract(product);
    numerator.ShiftLeft(64);
    const UInt128 low = Divide(numerator, denominator).Rounded();
    // low may carry into high; the sum stays below 2^128 for odd denominators.
    return {(static_cast<UInt128>(high) << 64) + low, -(length + 127) - twos};
}

std::array<ApproximatePower, TableSize> BuildTable()
{
    std::array<ApproximatePower, TableSize> table{};
    BigUnsigned power(1);  // 5^(Step × a)
    for (int a = 0; a <= LargestMultiple; ++a) {
        table[LargestMultiple + a] = Leading128(power, Step * a);
        if (a > 0)
            table[LargestMultiple - a] = Reciprocal128(power, Step * a);
        power.MultiplyAdd(WordPowersOf5[Step]);
    }
    return table;
}

}  // namespace

ApproximatePower ApproximatePowerOf10(int exponent)
{
    static const std::array<ApproximatePower, TableSize> table = BuildTable();
    const int multiple = exponent >= 0 ? exponent / Step : -((-exponent + Step - 1) / Step);
    const int rest = exponent - Step * multiple;
    const ApproximatePower& base = table[LargestMultiple + multiple];
    const Product192 product(base.significand, WordPowersOf5[rest]);
    const int shift = product.BitLength() - 128;
    const UInt128 significand = (static_cast<UInt128>(product.Bits64(shift + 64)) << 64) | product.Bits64(shift);
    return {significand, base.binaryExponent + shift + rest};
}

}  // namespace rechnomat
