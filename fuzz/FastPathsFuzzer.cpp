// The fast paths of the number conversions against their exact paths:
// wherever the fast path answers, identical bits. From the input: a
// normal 80-bit value, whose division by powers of ten ValueToText makes,
// and a decimal number of up to 19 digits, which TextToValue rounds.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "engine/ExtendedFormat.h"
#include "engine/NumberTextPaths.h"
#include "fuzz/Require.h"

namespace {

using namespace rechnomat;
using fuzz::Require;

void CheckDivisions(const ExtendedBits& bits)
{
    const detail::EighteenDigits exact = detail::RoundToEighteenDigits(bits, false);
    Require(detail::RoundToEighteenDigits(bits, true) == exact, "the 18 digits are the same on both paths");
    const int binaryExponent = bits.exponent - ExtendedBias - 63;
    for (const int decimalExponent : {exact.exponent - 1, exact.exponent, exact.exponent + 1}) {
        const auto fast = detail::DivideByPowerOf10Fast(bits.significand, binaryExponent, decimalExponent);
        if (fast) {
            const Quotient slow = detail::DivideByPowerOf10Exact(bits.significand, binaryExponent, decimalExponent);
            Require(fast->Rounded() == slow.Rounded(), "a fast quotient rounds as the exact one");
        }
    }
}

void CheckRounding(std::string digits, int exponent)
{
    digits.erase(0, digits.find_first_not_of('0'));
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    const long long magnitude = exponent + static_cast<long long>(digits.size());
    if (digits.empty() || magnitude < -4950 || magnitude > 4933)
        return;  // TextToValue decides these without either path
    const auto fast = detail::RoundDecimalFast(digits, exponent);
    if (!fast)
        return;
    const auto exact = detail::RoundDecimalExact(digits, exponent);
    Require(exact && exact->exponent == fast->exponent && exact->significand == fast->significand,
            "a fast rounding gives the exact bits");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const auto exponent =
        input.ConsumeIntegralInRange<std::uint16_t>(1, static_cast<std::uint16_t>(ExtendedMaxExponent - 1));
    const std::uint64_t significand = input.ConsumeIntegral<std::uint64_t>() | (std::uint64_t{1} << 63);
    CheckDivisions({false, exponent, significand});
    const int decimalExponent = input.ConsumeIntegralInRange<int>(-4970, 4933);
    std::string digits;
    const std::size_t count = input.ConsumeIntegralInRange<std::size_t>(1, 19);
    for (std::size_t i = 0; i < count; ++i)
        digits += static_cast<char>('0' + input.ConsumeIntegralInRange<int>(0, 9));
    CheckRounding(digits, decimalExponent);
    return 0;
}
