#include <array>
#include <optional>
#include <string_view>

#include "engine/BigUnsigned.h"
#include "engine/Exceptions.h"
#include "engine/ExtendedFormat.h"
#include "engine/NumberText.h"
#include "engine/NumberTextPaths.h"
#include "engine/PowersOfTen.h"

namespace rechnomat {

namespace {

// A halfway point between two neighbouring 80-bit values has at most 11,516
// significant digits, so digits beyond these can only tip the rounding by
// being non-zero, and a single digit 1 stands in for all of them.
constexpr int MaxSignificantDigits = 12000;

// A decimal number read from a text: ±digits × 10^exponent. The digits are
// kept in place, without allocating: a calculator reads many short texts.
class DecimalNumber {
public:
    bool negative = false;
    long long exponent = 0;

    void AddDigit(char32_t digit)
    {
        if (count_ == 0 && digit == U'0')
            return;
        if (count_ < MaxSignificantDigits) {
            digits_[count_++] = static_cast<char>(digit);
            return;
        }
        ++exponent;
        dropsNonZero_ = dropsNonZero_ || digit != U'0';
    }

    // After the last digit: stands in for the dropped ones, moves trailing
    // zeros into the exponent.
    void FinishDigits()
    {
        if (dropsNonZero_) {
            digits_[count_++] = '1';
            --exponent;
        }
        while (count_ > 0 && digits_[count_ - 1] == '0') {
            --count_;
            ++exponent;
        }
    }

    // No leading or trailing zeros; empty for zero.
    std::string_view Digits() const { return {digits_.data(), count_}; }

private:
    std::array<char, MaxSignificantDigits + 1> digits_;
    std::size_t count_ = 0;
    bool dropsNonZero_ = false;
};

bool IsDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

class Reader {
public:
    explicit Reader(std::u32string_view text) : text_(text.substr(0, text.find(U'\0'))) {}

    bool AtEnd() const { return position_ == text_.size(); }
    bool Next(char32_t c) const { return !AtEnd() && text_[position_] == c; }
    bool NextIsDigit() const { return !AtEnd() && IsDigit(text_[position_]); }
    char32_t Take() { return text_[position_++]; }

    bool Skip(char32_t c)
    {
        const bool found = Next(c);
        position_ += found ? 1 : 0;
        return found;
    }

private:
    std::u32string_view text_;
    std::size_t position_ = 0;
};

// Exponent digits are read only while the exponent is below 500: the digit
// that brings it to 500 or more is the last one read.
int ReadExponent(Reader& reader)
{
    if (!reader.Skip(U'E') && !reader.Skip(U'e'))
        return 0;
    const bool negative = reader.Skip(U'-');
    if (!negative)
        reader.Skip(U'+');
    int exponent = 0;
    while (exponent < 500 && reader.NextIsDigit())
        exponent = exponent * 10 + static_cast<int>(reader.Take() - U'0');
    return negative ? -exponent : exponent;
}

// Fills `number` from the text; false when the text is not a number.
bool Parse(std::u32string_view text, char32_t separator, DecimalNumber& number)
{
    Reader reader(text);
    while (reader.Skip(U' ')) {
    }
    number.negative = reader.Skip(U'-');
    if (!number.negative)
        reader.Skip(U'+');
    bool readMantissa = false;
    for (; reader.NextIsDigit(); readMantissa = true)
        number.AddDigit(reader.Take());
    if (reader.Skip(separator)) {
        readMantissa = true;
        for (; reader.NextIsDigit(); --number.exponent)
            number.AddDigit(reader.Take());
    }
    if (!readMantissa)
        return false;
    number.FinishDigits();
    number.exponent += ReadExponent(reader);
    while (reader.Skip(U' ')) {
    }
    return reader.AtEnd();
}

BigUnsigned ToBigUnsigned(std::string_view digits)
{
    BigUnsigned result;
    constexpr std::size_t Chunk = 19;
    for (std::size_t start = 0; start < digits.size(); start += Chunk) {
        std::uint64_t chunk = 0;
        std::uint64_t scale = 1;
        for (std::size_t i = start; i < digits.size() && i < start + Chunk; ++i) {
            chunk = chunk * 10 + static_cast<std::uint64_t>(digits[i] - '0');
            scale *= 10;
        }
        result.MultiplyAdd(scale, chunk);
    }
    return result;
}

}  // namespace

namespace detail {

std::optional<ExtendedBits> RoundDecimalExact(std::string_view digits, int exponent)
{
    // value = numerator / denominator × 2^exponent
    BigUnsigned numerator = ToBigUnsigned(digits);
    BigUnsigned denominator(1);
    if (exponent >= 0)
        numerator.MultiplyByPowerOf5(exponent);
    else
        denominator.MultiplyByPowerOf5(-exponent);
    int log2 = numerator.BitLength() - denominator.BitLength();
    if (CompareScaled(numerator, denominator, log2) < 0)
        --log2;
    // Scale the value into [2^63, 2^64), but no finer than the unit of the
    // subnormal values, below which it gradually underflows.
    int scale = std::min(63 - (log2 + exponent), -ExtendedMinUnitExponent);
    const int shift = scale + exponent;
    if (shift >= 0)
        numerator.ShiftLeft(shift);
    else
        denominator.ShiftLeft(-shift);
    UInt128 significand = Divide(numerator, denominator).Rounded();
    constexpr UInt128 Carry = static_cast<UInt128>(1) << 64;
    if (significand == Carry) {
        significand >>= 1;
        --scale;
    }
    const bool normal = (significand >> 63) != 0;
    const int biased = normal ? 63 - scale + ExtendedBias : 0;
    if (biased >= ExtendedMaxExponent)
        return std::nullopt;
    return ExtendedBits{false, static_cast<std::uint16_t>(biased), static_cast<std::uint64_t>(significand)};
}

// Near the ends of the range the exact path decides subnormals and
// overflow.
std::optional<ExtendedBits> RoundDecimalFast(std::string_view digits, int exponent)
{
    if (digits.size() > 19)
        return std::nullopt;
    std::uint64_t whole = 0;
    for (char digit : digits)
        whole = whole * 10 + static_cast<std::uint64_t>(digit - '0');
    const ApproximatePower power = ApproximatePowerOf10(exponent);
    const Product192 product(power.significand, whole);
    const int length = product.BitLength();
    int biased = length - 1 + power.binaryExponent + ExtendedBias;
    if (biased <= 1 || biased >= ExtendedMaxExponent - 1)
        return std::nullopt;
    std::uint64_t significand = product.Bits64(length - 64);
    const std::uint64_t below = product.Bits64(length - 128);
    if (TooNearHalf(below))
        return std::nullopt;
    if (below > HalfPlace) {
        ++significand;
        if (significand == 0) {  // carried out of the 64 bits
            significand = HalfPlace;
            ++biased;
        }
    }
    return ExtendedBits{false, static_cast<std::uint16_t>(biased), significand};
}

}  // namespace detail

long double TextToValue(std::u32string_view text, char32_t separator)
{
    DecimalNumber number;
    if (!Parse(text, separator, number))
        throw EConvertError(text);
    ExtendedBits bits;
    // Outside these decimal magnitudes the result is certain: every value
    // of at least 10^4933 overflows, every one below 10^-4951 is nearer to
    // zero than to the smallest subnormal value 3.6E-4951.
    const long long magnitude = number.exponent + static_cast<long long>(number.Digits().size());
    if (number.Digits().empty() || magnitude < -4950) {
        bits = {};
    } else if (magnitude > 4933) {
        throw EConvertError(text);
    } else if (auto approximate = detail::RoundDecimalFast(number.Digits(), static_cast<int>(number.exponent))) {
        bits = *approximate;
    } else if (auto rounded = detail::RoundDecimalExact(number.Digits(), static_cast<int>(number.exponent))) {
        bits = *rounded;
    } else {
        throw EConvertError(text);
    }
    bits.negative = number.negative;
    return ValueOf(bits);
}

}  // namespace rechnomat
