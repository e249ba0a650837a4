#pragma once

#include <QString>

namespace rechnomat::ui {

// The desktop's clipboard, the CLIPBOARD selection (not the mouse's
// PRIMARY selection), as the calculator's copy and paste use it.

// Puts the text on the clipboard.
void PutOnClipboard(const QString& text);

// The clipboard's text, read once; an empty text when it holds none, or
// when its owner has not answered within half a second.
QString ClipboardText();

}  // namespace rechnomat::ui
