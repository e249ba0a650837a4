#include "win32/NarrowText.h"

#include <algorithm>

#include "win32/Faces.h"

namespace rechnomat::win32 {

namespace {

// The font's design with its characters' average width scaled so that the
// text fits the width, a pixel narrower at a time where rounding leaves it
// wider. The caller deletes it.
HFONT NarrowedFont(HDC context, HFONT font, std::wstring_view text, int width, int textWidth)
{
    LOGFONTW design{};
    GetObjectW(font, sizeof design, &design);
    const HGDIOBJ previous = SelectObject(context, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(context, &metrics);
    SelectObject(context, previous);
    design.lfWidth = std::max(1L, metrics.tmAveCharWidth * width / textWidth);
    HFONT narrowed = CreateFontIndirectW(&design);
    while (design.lfWidth > 1 && TextWidth(context, narrowed, text) > width) {
        DeleteObject(narrowed);
        --design.lfWidth;
        narrowed = CreateFontIndirectW(&design);
    }
    return narrowed;
}

}  // namespace

void DrawNarrowed(HDC context, const RECT& room, std::wstring_view text, HFONT font, UINT alignment)
{
    const int width = room.right - room.left;
    const int textWidth = TextWidth(context, font, text);
    const HFONT narrowed =
        textWidth > width && width > 0 ? NarrowedFont(context, font, text, width, textWidth) : nullptr;
    const HGDIOBJ previous = SelectObject(context, narrowed != nullptr ? narrowed : font);
    RECT place = room;
    DrawTextW(context, text.data(), static_cast<int>(text.size()), &place,
              alignment | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(context, previous);
    if (narrowed != nullptr)
        DeleteObject(narrowed);
}

}  // namespace rechnomat::win32
