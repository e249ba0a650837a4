#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace rechnomat::platform::x11 {

// The CLIPBOARD selection served and read by code of our own: the toolkit's
// read waits up to 15 s for an owner that never answers, and its serving of
// MULTIPLE requests writes past its buffer for a malformed one.

// Takes the selection with this text (UTF-8); false where the display
// cannot be reached.
bool OfferClipboardText(std::string text);

// The selection's text (UTF-8): this program's own, or read from its owner
// within `bound` and at most `limit` bytes long; else an empty text.
std::string ClipboardText(std::chrono::milliseconds bound, std::size_t limit);

}  // namespace rechnomat::platform::x11
