// The main window's key handlers: each passes its key's operation to the
// calculator, the display's menu its text to and from the clipboard.
#include "engine/PastedNumber.h"
#include "win32/Clipboard.h"
#include "win32/Unit1.h"
#include "win32/Unit2.h"
#include "win32/WideText.h"

namespace rechnomat::win32 {

namespace {

constexpr UINT_PTR CopyItem = 1;
constexpr UINT_PTR PasteItem = 2;

char32_t FirstCharacter(HWND Sender)
{
    const std::u32string caption = CharactersOf(WindowText(Sender));
    return caption.empty() ? U'\0' : caption.front();
}

}  // namespace

// Posted: the close destroys the window, which the handler's caller still
// works with.
void TForm1::ButtonOffClick(HWND)
{
    PostMessageW(window_, WM_CLOSE, 0, 0);
}

void TForm1::Button0Click(HWND Sender)
{
    calculator_.Button0Click(FirstCharacter(Sender));
}

void TForm1::ButtonDecSepClick(HWND)
{
    calculator_.ButtonDecSepClick();
}

void TForm1::ButtonCClick(HWND)
{
    calculator_.ButtonCClick();
}

void TForm1::ButtonPlusMinusClick(HWND)
{
    calculator_.ButtonPlusMinusClick();
}

void TForm1::ButtonBackClick(HWND)
{
    calculator_.ButtonBackClick();
}

void TForm1::ButtonxMClick(HWND)
{
    calculator_.ButtonxMClick();
}

void TForm1::ButtonRMClick(HWND)
{
    calculator_.ButtonRMClick();
}

void TForm1::ButtonMplusClick(HWND)
{
    calculator_.ButtonMplusClick();
}

void TForm1::ButtonResultClick(HWND)
{
    calculator_.ButtonResultClick();
}

// The operator of the key's caption; the keys carry nothing else.
void TForm1::ButtonPlusClick(HWND Sender)
{
    if (const std::optional<TOperator> operation = OperatorOfSymbol(FirstCharacter(Sender)))
        calculator_.ButtonPlusClick(*operation);
}

void TForm1::ButtonPercentClick(HWND)
{
    calculator_.ButtonPercentClick();
}

// The dialog pauses this window's staying on top while it is shown.
void TForm1::SpeedButton17Click(HWND)
{
    if (about_ != nullptr)
        about_->ShowModal();
}

void TForm1::Kopiuj1Click()
{
    if (!CopyToClipboard(window_, calculator_.DisplayText()))
        MessageBeep(MB_OK);
}

// A paste looks at no more characters than a pasted number can have.
void TForm1::Wklej1Click()
{
    const std::optional<std::u32string> text = ClipboardText(window_, MaxPastedLength);
    if (!text || !calculator_.Paste(*text))
        MessageBeep(MB_OK);
}

// "Wklej" only while the clipboard holds a number.
void TForm1::PopUpDisplayMenu(POINT place)
{
    if (place.x == -1 && place.y == -1) {  // from the keyboard: at the display
        RECT display{};
        GetWindowRect(PanelDisplay, &display);
        place = {display.left, display.bottom};
    }
    const std::optional<std::u32string> offered = ClipboardText(window_, MaxPastedLength);
    const bool pasteable = offered && PastedNumber(*offered, calculator_.Registers().DecSep).has_value();
    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, CopyItem, L"Kopiuj\tCtrl+C");
    AppendMenuW(menu, MF_STRING | (pasteable ? 0 : MF_GRAYED), PasteItem, L"Wklej\tCtrl+V");
    const UINT_PTR chosen = static_cast<UINT_PTR>(
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, place.x, place.y, 0, window_, nullptr));
    DestroyMenu(menu);
    if (chosen == CopyItem)
        Spoken([this] { Report([this] { Kopiuj1Click(); }); });
    else if (chosen == PasteItem)
        Spoken([this] { Report([this] { Wklej1Click(); }); });
}

}  // namespace rechnomat::win32
