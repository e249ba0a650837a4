#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rechnomat {

// Texts are held as Unicode characters; UTF-8 is how they leave the engine
// (exception messages, the console tool). Code points that are not
// characters (surrogates, beyond U+10FFFF) are written as U+FFFD.
std::string ToUtf8(std::u32string_view text);

// Strict decoding: no overlong forms, surrogates or truncated sequences.
std::optional<std::u32string> FromUtf8(std::string_view bytes);

}  // namespace rechnomat
