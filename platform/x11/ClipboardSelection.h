#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace rechnomat::platform::x11 {

// The text another program holds on the X display's CLIPBOARD selection,
// in UTF-8 (the UTF8_STRING target), read once over a connection of its
// own, so that an owner that never answers costs `bound` and no more. An
// empty text when the display cannot be reached, nobody owns the selection
// or gives it as text, the owner does not answer in time, or the text is
// longer than `limit` bytes. Not for a selection this program owns: its
// answer would come only after the wait.
std::string ReadClipboardSelection(std::chrono::milliseconds bound, std::size_t limit);

}  // namespace rechnomat::platform::x11
