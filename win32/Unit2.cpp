#include "win32/Unit2.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "logic/AboutDesign.h"
#include "win32/Dpi.h"
#include "win32/NarrowText.h"
#include "win32/StayOnTopPause.h"
#include "win32/WideText.h"
#include "win32/WindowClass.h"

namespace rechnomat::win32 {

namespace {

constexpr wchar_t DialogClass[] = L"TForm2";
constexpr DWORD DialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD DialogExtendedStyle = WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE;

// A label's control identifier: its number and this.
constexpr int LabelIdentifiers = 1000;

// The dialog's labels by their numbers: Label1 is the first.
using TLabelMember = HWND TForm2::*;
const TLabelMember LabelsByNumber[] = {
    &TForm2::Label1,  &TForm2::Label2,  &TForm2::Label3,  &TForm2::Label4,  &TForm2::Label5,  &TForm2::Label6,
    &TForm2::Label7,  &TForm2::Label8,  &TForm2::Label9,  &TForm2::Label10, &TForm2::Label11, &TForm2::Label12,
    &TForm2::Label13, &TForm2::Label14, &TForm2::Label15, &TForm2::Label16, &TForm2::Label17, &TForm2::Label18,
};
static_assert(std::size(LabelsByNumber) == logic::AboutLabelCount);

TLabelMember LabelOf(int number)
{
    return LabelsByNumber[number - 1];
}

constexpr SIZE ClientSize{logic::AboutClientSize.width, logic::AboutClientSize.height};

// The thread's other windows, disabled while a modal window is shown and
// enabled again when it closes: those that were enabled before.
class TOtherWindowsDisabled {
public:
    explicit TOtherWindowsDisabled(HWND modal) : modal_(modal)
    {
        EnumThreadWindows(GetCurrentThreadId(), Disable, reinterpret_cast<LPARAM>(this));
    }
    ~TOtherWindowsDisabled()
    {
        for (const HWND window : disabled_)
            EnableWindow(window, TRUE);
    }
    TOtherWindowsDisabled(const TOtherWindowsDisabled&) = delete;
    TOtherWindowsDisabled& operator=(const TOtherWindowsDisabled&) = delete;

private:
    static BOOL CALLBACK Disable(HWND window, LPARAM self)
    {
        auto* windows = reinterpret_cast<TOtherWindowsDisabled*>(self);
        if (window != windows->modal_ && IsWindowEnabled(window)) {
            EnableWindow(window, FALSE);
            windows->disabled_.push_back(window);
        }
        return TRUE;
    }

    HWND modal_;
    std::vector<HWND> disabled_;
};

}  // namespace

TForm2::TForm2(HINSTANCE instance, HWND owner) : instance_(instance), owner_(owner)
{
    RegisterWindowClass(instance, DialogClass, WindowProcedure, GetSysColorBrush(COLOR_BTNFACE));
    window_ =
        CreateWindowExW(DialogExtendedStyle, DialogClass, WideOf(logic::AboutCaption).c_str(), DialogStyle,
                        CW_USEDEFAULT, CW_USEDEFAULT, ClientSize.cx, ClientSize.cy, owner, nullptr, instance, this);
    CreateControls();
    LayOut(DpiOf(window_));
}

TForm2::~TForm2()
{
    DestroyWindow(window_);
    UnregisterClassW(DialogClass, instance_);
}

void TForm2::CreateControls()
{
    for (const logic::TAboutLabel& design : logic::AboutLabels) {
        // A label as wide as its text draws itself, narrowed where the
        // system's face at this dpi would take it past the dialog's edge.
        const DWORD alignment = design.sizing == logic::TAboutSizing::Auto           ? SS_OWNERDRAW
                                : design.alignment == logic::TAboutAlignment::Centre ? SS_CENTER
                                                                                     : SS_LEFT;
        this->*LabelOf(design.number) = CreateWindowExW(
            0, L"STATIC", WideOf(design.text).c_str(), WS_CHILD | WS_VISIBLE | SS_NOPREFIX | alignment, 0, 0, 0, 0,
            window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(LabelIdentifiers + design.number)), instance_,
            nullptr);
    }
    Button1 = CreateWindowExW(0, L"BUTTON", WideOf(logic::AboutButtonCaption).c_str(),
                              WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 0, 0, 0, window_,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDOK)), instance_, nullptr);
}

// Every place and face at the dpi; the window keeps its top-left corner.
void TForm2::LayOut(UINT dpi)
{
    dpi_ = dpi;
    dialogFace_ = std::make_unique<TFont>(logic::TAboutFace::Dialog, dpi);
    titleFace_ = std::make_unique<TFont>(logic::TAboutFace::Title, dpi);
    for (const logic::TAboutLabel& design : logic::AboutLabels) {
        const HWND label = this->*LabelOf(design.number);
        const HFONT font = design.face == logic::TAboutFace::Title ? titleFace_->Handle() : dialogFace_->Handle();
        SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        if (design.sizing == logic::TAboutSizing::Auto)
            PlaceAt(label, design.place, dpi,
                    std::min(TextWidth(label, font), Scaled(ClientSize.cx - design.place.topLeft.x, dpi)));
        else
            PlaceAt(label, design.place, dpi);
    }
    SendMessageW(Button1, WM_SETFONT, reinterpret_cast<WPARAM>(dialogFace_->Handle()), FALSE);
    PlaceAt(Button1, logic::AboutButtonPlace, dpi);
    const RECT outer =
        OuterRect({Scaled(ClientSize.cx, dpi), Scaled(ClientSize.cy, dpi)}, DialogStyle, DialogExtendedStyle, dpi);
    SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(window_, nullptr, TRUE);
}

// Centred on the screen of its owner (the primary one for the application's
// window, which has no size), by the outer size
// at that screen's dpi; a dialog larger than the screen starts at its edge.
void TForm2::PlaceCentred()
{
    const HWND onScreen = owner_ != nullptr ? owner_ : window_;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(onScreen, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const UINT dpi = DpiOf(onScreen);
    if (dpi != dpi_)
        LayOut(dpi);
    RECT outer{};
    GetWindowRect(window_, &outer);
    const RECT& screen = monitor.rcMonitor;
    const LONG left = screen.left + std::max((screen.right - screen.left - (outer.right - outer.left)) / 2, 0L);
    const LONG top = screen.top + std::max((screen.bottom - screen.top - (outer.bottom - outer.top)) / 2, 0L);
    SetWindowPos(window_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int TForm2::ShowModal()
{
    if (!placed_) {
        placed_ = true;
        PlaceCentred();
    }
    modalResult_ = 0;
    const HWND activeBefore = GetForegroundWindow();
    {
        const TStayOnTopPause belowTheDialog;
        const TOtherWindowsDisabled others(window_);
        ShowWindow(window_, SW_SHOW);
        SetForegroundWindow(window_);
        MSG message;
        while (modalResult_ == 0) {
            if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
                // The program ends: the loop that runs the program hears it too.
                PostQuitMessage(static_cast<int>(message.wParam));
                break;
            }
            if (!IsDialogMessageW(window_, &message)) {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
    }
    // The window active before the dialog is active again, and only then is
    // the dialog hidden: a window manager left to choose may give the
    // keyboard to no window (openbox passes over a tool window).
    if (activeBefore != nullptr && activeBefore != window_)
        SetForegroundWindow(activeBefore);
    ShowWindow(window_, SW_HIDE);
    return modalResult_;
}

void TForm2::Button1Click()
{
    EndModal(IDOK);
}

// A result ends the modal loop at its next message: one is posted, since the
// result may come from a message sent to the dialog, which the loop's wait
// for a message does not return for.
void TForm2::EndModal(int result)
{
    modalResult_ = result;
    PostMessageW(window_, WM_NULL, 0, 0);
}

LRESULT CALLBACK TForm2::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    TForm2* form = WindowObject<TForm2>(window, message, lParam);
    if (form == nullptr || form->window_ == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    return form->Handle(message, wParam, lParam);
}

void TForm2::DrawLabel(const DRAWITEMSTRUCT& item) const
{
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(COLOR_WINDOWTEXT));
    const auto font = reinterpret_cast<HFONT>(SendMessageW(item.hwndItem, WM_GETFONT, 0, 0));
    DrawNarrowed(item.hDC, item.rcItem, WindowText(item.hwndItem), font, DT_LEFT);
}

LRESULT TForm2::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        // "OK" is the default and the cancel button: Enter and Escape press it.
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)
            Button1Click();
        return 0;
    case WM_CLOSE: EndModal(IDCANCEL); return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE)
            SetFocus(Button1);
        return 0;
    case WM_DRAWITEM: DrawLabel(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
    case WM_CTLCOLORSTATIC:
        SetTextColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    case WM_DPICHANGED: {
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        LayOut(HIWORD(wParam));
        SetWindowPos(window_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    default: return DefWindowProcW(window_, message, wParam, lParam);
    }
}

}  // namespace rechnomat::win32
