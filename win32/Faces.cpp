#include "win32/Faces.h"

#include <string>

#include "win32/Dpi.h"
#include "win32/WideText.h"

namespace rechnomat::win32 {

namespace {

using logic::TFace;

constexpr const wchar_t* SansSerif = L"Microsoft Sans Serif";
constexpr const wchar_t* Arial = L"Arial";
constexpr COLORREF DesktopText = CLR_INVALID;  // the desktop's colour for window text

struct TFaceDesign {
    const wchar_t* name;
    int height;  // of the characters, without the leading
    bool bold;
    COLORREF colour;
};

constexpr TFaceDesign WindowFace{SansSerif, 11, false, DesktopText};

constexpr TFaceDesign Design(TFace face)
{
    switch (face) {
    case TFace::Window: return WindowFace;
    case TFace::Digits: return {SansSerif, 11, false, RGB(0, 0, 255)};
    case TFace::Separator: return {Arial, 11, true, RGB(0, 0, 255)};
    case TFace::Operators: return {Arial, 13, false, RGB(0, 128, 0)};
    case TFace::MemoryKeys: return {Arial, 11, false, DesktopText};
    case TFace::SignChange: return {Arial, 11, false, DesktopText};
    case TFace::AboutKey: return {SansSerif, 11, false, RGB(128, 128, 128)};
    case TFace::ResultKey: return {SansSerif, 13, true, RGB(0, 0, 0)};
    case TFace::OffKey: return {Arial, 11, false, DesktopText};
    case TFace::ClearKey: return {SansSerif, 11, true, DesktopText};
    case TFace::Display: return {Arial, 11, true, DesktopText};
    case TFace::DiagnosticRows: return {Arial, 11, false, DesktopText};
    }
    return WindowFace;
}

constexpr TFaceDesign Design(logic::TAboutFace face)
{
    return face == logic::TAboutFace::Title ? TFaceDesign{SansSerif, 19, true, DesktopText} : WindowFace;
}

HFONT CreateFace(const TFaceDesign& design, UINT dpi)
{
    return CreateFontW(-Scaled(design.height, dpi), 0, 0, 0, design.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                       DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                       design.name);
}

}  // namespace

TFont::TFont(TFace face, UINT dpi) : font_(CreateFace(Design(face), dpi)) {}

TFont::TFont(logic::TAboutFace face, UINT dpi) : font_(CreateFace(Design(face), dpi)) {}

TFont::~TFont()
{
    DeleteObject(font_);
}

COLORREF ColourOf(TFace face)
{
    const COLORREF colour = Design(face).colour;
    return colour == DesktopText ? GetSysColor(COLOR_WINDOWTEXT) : colour;
}

int TextWidth(HDC context, HFONT font, std::wstring_view text)
{
    const HGDIOBJ previous = SelectObject(context, font);
    SIZE size{};
    GetTextExtentPoint32W(context, text.data(), static_cast<int>(text.size()), &size);
    SelectObject(context, previous);
    return size.cx;
}

int TextWidth(HWND control, HFONT font)
{
    const HDC context = GetDC(control);
    const int width = TextWidth(context, font, WindowText(control));
    ReleaseDC(control, context);
    return width;
}

}  // namespace rechnomat::win32
