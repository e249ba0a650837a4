// TextToValue on any text with any separator: a finite value or the
// conversion error, nothing else; the text of a value it returns reads
// back to the same text.

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/Exceptions.h"
#include "engine/NumberText.h"
#include "engine/Utf8.h"
#include "fuzz/Require.h"
#include "fuzz/Separators.h"
#include "fuzz/StableText.h"

namespace {

using namespace rechnomat;

// UTF-8 where the bytes are valid UTF-8, else one character a byte; or raw
// 32-bit units, which need not be characters at all.
std::u32string ConsumeText(FuzzedDataProvider& input)
{
    if (input.ConsumeBool()) {
        std::u32string units(input.remaining_bytes() / sizeof(char32_t), U'\0');
        input.ConsumeData(units.data(), units.size() * sizeof(char32_t));
        return units;
    }
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    if (std::optional<std::u32string> text = FromUtf8(bytes))
        return *text;
    std::u32string text;
    for (const char byte : bytes)
        text += static_cast<unsigned char>(byte);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const char32_t separator = fuzz::ConsumeSeparator(input);
    const std::u32string text = ConsumeText(input);
    long double value = 0;
    try {
        value = TextToValue(text, separator);
    } catch (const EConvertError&) {
        return 0;
    }
    fuzz::Require(std::isfinite(value), "TextToValue returns finite values only");
    if (fuzz::SeparatesDigits(separator))
        fuzz::RequireStableText(value, separator);
    return 0;
}
