#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace rechnomat::win32 {

// Texts between the engine's Unicode characters and the UTF-16 of the
// Windows API. A code point that is no character (a surrogate, or beyond
// U+10FFFF) and a lone surrogate in UTF-16 both become U+FFFD.
std::wstring WideOf(std::u32string_view text);
std::u32string CharactersOf(std::wstring_view text);

// The UTF-16 of the window-free units (logic/) as the Windows API's, and
// back: the same code units.
std::wstring WideOf(std::u16string_view text);
std::u16string Utf16Of(std::wstring_view text);

// UTF-8, as the engine writes its messages, in UTF-16; a malformed text
// becomes a lone U+FFFD.
std::wstring WideOfUtf8(std::string_view text);

// A window's text: a control's caption.
std::wstring WindowText(HWND window);

}  // namespace rechnomat::win32
