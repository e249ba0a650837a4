#include "win32/WideText.h"

#include "engine/Utf8.h"

namespace rechnomat::win32 {

namespace {

constexpr char32_t Replacement = U'\uFFFD';

bool IsSurrogate(char32_t c)
{
    return c >= 0xD800 && c <= 0xDFFF;
}

}  // namespace

std::wstring WideOf(std::u32string_view text)
{
    std::wstring wide;
    for (char32_t c : text) {
        if (IsSurrogate(c) || c > 0x10FFFF)
            c = Replacement;
        if (c >= 0x10000) {
            wide.push_back(static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10)));
            wide.push_back(static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            wide.push_back(static_cast<wchar_t>(c));
        }
    }
    return wide;
}

std::u32string CharactersOf(std::wstring_view text)
{
    std::u32string characters;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = static_cast<char16_t>(text[i]);
        const char32_t next = i + 1 < text.size() ? static_cast<char16_t>(text[i + 1]) : 0;
        if (unit >= 0xD800 && unit <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF) {
            characters.push_back(0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00));
            ++i;
        } else {
            characters.push_back(IsSurrogate(unit) ? Replacement : unit);
        }
    }
    return characters;
}

std::wstring WindowText(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring WideOf(std::u16string_view text)
{
    return {text.begin(), text.end()};
}

std::u16string Utf16Of(std::wstring_view text)
{
    return {text.begin(), text.end()};
}

std::wstring WideOfUtf8(std::string_view text)
{
    return WideOf(FromUtf8(text).value_or(std::u32string(1, Replacement)));
}

}  // namespace rechnomat::win32
