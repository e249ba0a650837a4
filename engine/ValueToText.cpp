#include <bit>
#include <cstdint>
#include <optional>

#include "engine/BigUnsigned.h"
#include "engine/ExtendedFormat.h"
#include "engine/NumberText.h"
#include "engine/NumberTextPaths.h"
#include "engine/PowersOfTen.h"

namespace rechnomat {

namespace {

constexpr std::uint64_t E14 = 100'000'000'000'000;
constexpr std::uint64_t E15 = 10 * E14;
constexpr std::uint64_t E17 = 100 * E15;
constexpr std::uint64_t E18 = 10 * E17;

}  // namespace

namespace detail {

Quotient DivideByPowerOf10Exact(std::uint64_t significand, int binaryExponent, int decimalExponent)
{
    BigUnsigned numerator(significand);
    BigUnsigned denominator(1);
    if (decimalExponent >= 0)
        denominator.MultiplyByPowerOf5(decimalExponent);
    else
        numerator.MultiplyByPowerOf5(-decimalExponent);
    const int twos = binaryExponent - decimalExponent;
    if (twos >= 0)
        numerator.ShiftLeft(twos);
    else
        denominator.ShiftLeft(-twos);
    return Divide(numerator, denominator);
}

// Near a whole number the rounding is that number, whichever side of it
// the exact quotient lies.
std::optional<Quotient> DivideByPowerOf10Fast(std::uint64_t significand, int binaryExponent, int decimalExponent)
{
    const ApproximatePower power = ApproximatePowerOf10(-decimalExponent);
    const Product192 product(power.significand, significand);
    const int shift = -(binaryExponent + power.binaryExponent);  // to the binary point
    const std::uint64_t whole = product.Bits64(shift);
    const std::uint64_t fraction = product.Bits64(shift - 64);
    if (TooNearHalf(fraction))
        return std::nullopt;
    if (fraction < ErrorMargin)
        return Quotient{whole, -1};
    if (fraction > ~ErrorMargin)
        return Quotient{whole + 1, -1};
    return Quotient{whole, fraction < HalfPlace ? -1 : 1};
}

EighteenDigits RoundToEighteenDigits(const ExtendedBits& bits, bool fast)
{
    const int binaryExponent = bits.exponent - ExtendedBias - 63;
    // A guess of where the digits start, from the binary exponent alone
    // (78913 / 2^18 is just below log10 2): never so low that the quotient
    // outgrows 64 bits, and one off at most, which the quotient shows.
    const int bitLength = 64 - std::countl_zero(bits.significand) + binaryExponent;
    int exponent = ((bitLength * 78913) >> 18) - 17;
    for (;;) {
        const std::optional<Quotient> approximate =
            fast ? DivideByPowerOf10Fast(bits.significand, binaryExponent, exponent) : std::nullopt;
        const Quotient quotient =
            approximate ? *approximate : DivideByPowerOf10Exact(bits.significand, binaryExponent, exponent);
        if (quotient.whole < E17)
            --exponent;
        else if (quotient.whole >= E18)
            ++exponent;
        else if (quotient.Rounded() == E18)
            return {E17, exponent + 1};
        else
            return {static_cast<std::uint64_t>(quotient.Rounded()), exponent};
    }
}

}  // namespace detail

DecimalForm ToDecimalForm(long double value)
{
    const ExtendedBits bits = BitsOf(value);
    if (bits.exponent == 0 || bits.significand == 0)
        return {};
    const detail::EighteenDigits rounded = detail::RoundToEighteenDigits(bits);
    // The 15 digits are rounded from the 18-digit form, halves away from
    // zero, so the 17th and 18th digits only count through that form.
    std::uint64_t digits = rounded.digits / 1000;
    int exponent = rounded.exponent + 18;
    if (rounded.digits / 100 % 10 >= 5)
        ++digits;
    if (digits == E15) {
        digits = E14;
        ++exponent;
    }
    DecimalForm form{bits.negative, std::to_string(digits), exponent};
    form.digits.erase(form.digits.find_last_not_of('0') + 1);
    return form;
}

std::u32string LayOut(const DecimalForm& form, char32_t separator)
{
    if (form.digits.empty())
        return U"0";
    const std::u32string digits(form.digits.begin(), form.digits.end());
    const int count = static_cast<int>(digits.size());
    const int exponent = form.exponent;
    std::u32string text = form.negative ? U"-" : U"";
    if (exponent > 15 || exponent < -3) {
        text += digits[0];
        if (count > 1)
            text += separator + digits.substr(1);
        const std::string power = std::to_string(exponent - 1);
        text += U'E' + std::u32string(power.begin(), power.end());
    } else if (exponent >= 1) {
        text += digits.substr(0, exponent);
        if (count > exponent)
            text += separator + digits.substr(exponent);
        else
            text.append(exponent - count, U'0');
    } else {
        text += U'0';
        text += separator;
        text.append(-exponent, U'0');
        text += digits;
    }
    return text;
}

std::u32string ValueToText(long double value, char32_t separator)
{
    return LayOut(ToDecimalForm(value), separator);
}

}  // namespace rechnomat
