#pragma once

#include <windows.h>

#include "logic/AboutDesign.h"
#include "logic/WindowDesign.h"

namespace rechnomat::win32 {

// The faces of the designs at a dpi, at their proportional heights.
// "MS Sans Serif" is had as "Microsoft Sans Serif", its outline companion
// with its design and widths, which every Windows since 2000 has: the
// classic face's bitmap strikes hold only the system's code page, which
// need not have the interface's Polish letters, and come in a few sizes
// only.
class TFont {
public:
    TFont(logic::TFace face, UINT dpi);
    TFont(logic::TAboutFace face, UINT dpi);
    ~TFont();
    TFont(const TFont&) = delete;
    TFont& operator=(const TFont&) = delete;

    HFONT Handle() const { return font_; }

private:
    HFONT font_;
};

// The colour a face's text is drawn in.
COLORREF ColourOf(logic::TFace face);

// The width of a text, or of a control's text, in a font, on one line.
int TextWidth(HDC context, HFONT font, std::wstring_view text);
int TextWidth(HWND control, HFONT font);

}  // namespace rechnomat::win32
