// ValueToText on any 80-bit pattern, also those that arithmetic never makes
// (pseudo-denormals, unnormals, pseudo-infinities): a display text that
// TextToValue reads, and for a normal value one that reads back to the
// same text. Infinities and NaNs, which no register ever holds, only have
// to show: no text beyond the largest finite value reads.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>

#include "engine/ExtendedFormat.h"
#include "engine/NumberText.h"
#include "fuzz/Separators.h"
#include "fuzz/StableText.h"

namespace {

using namespace rechnomat;

constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;

bool IsInfinityOrNaN(const ExtendedBits& bits)
{
    return bits.exponent == ExtendedMaxExponent && (bits.significand & IntegerBit) != 0;
}

bool IsNormal(const ExtendedBits& bits)
{
    return bits.exponent != 0 && bits.exponent != ExtendedMaxExponent && (bits.significand & IntegerBit) != 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const char32_t separator = fuzz::ConsumeSeparator(input);
    ExtendedBits bits;
    bits.negative = input.ConsumeBool();
    bits.exponent = input.ConsumeIntegralInRange<std::uint16_t>(0, ExtendedMaxExponent);
    bits.significand = input.ConsumeIntegral<std::uint64_t>();
    const long double value = ValueOf(bits);

    const std::u32string text = ValueToText(value, separator);
    fuzz::RequireDisplayText(text);
    if (IsInfinityOrNaN(bits) || !fuzz::SeparatesDigits(separator))
        return 0;
    fuzz::RequireReads(text, separator);
    if (IsNormal(bits))
        fuzz::RequireStableText(value, separator);
    return 0;
}
