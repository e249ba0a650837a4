#pragma once

#include <QString>

#include <chrono>
#include <cstddef>

namespace rechnomat::platform {

// The desktop's clipboard, the CLIPBOARD selection (not the mouse's
// PRIMARY selection).

// Puts the text on the clipboard.
void OfferClipboardText(const QString& text);

// The clipboard's text, read once; an empty text when it holds none, or
// when its owner has not answered within `bound`. Where the window system
// lets the program read the text itself, no more than `limit` bytes of it.
QString ClipboardText(std::chrono::milliseconds bound, std::size_t limit);

}  // namespace rechnomat::platform
