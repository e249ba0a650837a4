#include "engine/PastedNumber.h"

#include <string>

#include "engine/Exceptions.h"
#include "engine/NumberText.h"

namespace rechnomat {

namespace {

bool IsBlank(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U'\r' || c == U'\n';
}

bool IsGroupSpace(char32_t c)
{
    return c == U' ' || c == U'\u00A0' || c == U'\u202F';
}

bool IsDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

// A byte-order mark some programs put before a text is no part of it.
std::u32string_view Trimmed(std::u32string_view text)
{
    if (!text.empty() && text.front() == U'\uFEFF')
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A group space is dropped only between two digits, so "1 234" joins but
// "1  234", "1 ,5" and "- 5" keep their spaces and stay no number. A
// separator that is itself one of these spaces is kept wherever it is.
std::u32string WithoutGroupSpaces(std::u32string_view text, char32_t separator)
{
    std::u32string joined;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool betweenDigits = i > 0 && i + 1 < text.size() && IsDigit(text[i - 1]) && IsDigit(text[i + 1]);
        if (!(IsGroupSpace(text[i]) && text[i] != separator && betweenDigits))
            joined += text[i];
    }
    return joined;
}

}  // namespace

std::optional<long double> PastedNumber(std::u32string_view text, char32_t separator)
{
    // TextToValue would stop at a NUL and read only what stands before it.
    if (text.size() > MaxPastedLength || text.find(U'\0') != std::u32string_view::npos)
        return std::nullopt;
    try {
        return TextToValue(WithoutGroupSpaces(Trimmed(text), separator), separator);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

}  // namespace rechnomat
