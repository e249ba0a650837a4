#pragma once

#include <windows.h>

#include <string_view>

namespace rechnomat::win32 {

// Draws a text on one line at the top of the room, left- or right-aligned
// (DT_LEFT, DT_RIGHT) in the font: a text wider than the room narrowed just
// enough to show whole, never cut.
void DrawNarrowed(HDC context, const RECT& room, std::wstring_view text, HFONT font, UINT alignment);

}  // namespace rechnomat::win32
