#include "win32/Unit1.h"

#include <oleacc.h>
#include <windowsx.h>

#include <algorithm>
#include <iterator>

#include "logic/DiagnosticRows.h"
#include "logic/SpokenText.h"
#include "win32/AccessibleControl.h"
#include "win32/Application.h"
#include "win32/Dpi.h"
#include "win32/FailureReport.h"
#include "win32/KeyClicks.h"
#include "win32/KeyFace.h"
#include "win32/NarrowText.h"
#include "win32/Panel.h"
#include "win32/Screens.h"
#include "win32/SettingsLocation.h"
#include "win32/WideText.h"
#include "win32/WindowClass.h"

namespace rechnomat::win32 {

namespace {

using logic::TFace;

constexpr wchar_t FormClass[] = L"TForm1";
constexpr DWORD FormStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD FormExtendedStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
constexpr UINT_PTR Timer1 = 1;
constexpr UINT Timer1Interval = 1000;
constexpr int CornerEllipse = 15;

constexpr logic::TWindowSizes WindowSizes{logic::OuterWidth, logic::LowestHeight,
                                          std::ranges::max(logic::PresetHeights)};

// The client area's width at 96 dpi, which the display and the keypad fill.
constexpr int ClientWidth = logic::OuterWidth - 2 * logic::FrameWidth;

// A control of the window, as its member.
using TControlMember = HWND TForm1::*;

// The keypad's speed buttons, in the order of logic::SpeedKeys.
const TControlMember SpeedKeyControls[] = {
    &TForm1::SpeedButton1,  &TForm1::SpeedButton2,  &TForm1::SpeedButton3,  &TForm1::SpeedButton4,
    &TForm1::SpeedButton5,  &TForm1::SpeedButton6,  &TForm1::SpeedButton7,  &TForm1::SpeedButton8,
    &TForm1::SpeedButton9,  &TForm1::SpeedButton10, &TForm1::SpeedButton11, &TForm1::SpeedButton12,
    &TForm1::SpeedButton13, &TForm1::SpeedButton14, &TForm1::SpeedButton15, &TForm1::SpeedButton16,
    &TForm1::SpeedButton18, &TForm1::SpeedButton19, &TForm1::SpeedButton20, &TForm1::SpeedButton21,
    &TForm1::SpeedButton22, &TForm1::SpeedButton17,
};
static_assert(std::size(SpeedKeyControls) == std::size(logic::SpeedKeys));

// The diagnostic rows of logic/DiagnosticRows.h, top to bottom: the
// caption label and the value label of each, and their numbers.
struct TDiagnosticLabels {
    TControlMember caption;
    int captionNumber;
    TControlMember value;
    int valueNumber;
};

constexpr TDiagnosticLabels DiagnosticLabels[] = {
    {&TForm1::Label7, 7, &TForm1::Label8, 8},   {&TForm1::Label4, 4, &TForm1::Label1, 1},
    {&TForm1::Label5, 5, &TForm1::Label2, 2},   {&TForm1::Label6, 6, &TForm1::Label3, 3},
    {&TForm1::Label9, 9, &TForm1::Label10, 10},
};
static_assert(std::size(DiagnosticLabels) == logic::DiagnosticRows.size());

// Control identifiers, as the tests find the controls: a speed button's is
// 100 and its number, a label's 1000 and its number.
constexpr int ResultIdentifier = 200;
constexpr int ClearIdentifier = 210;
constexpr int OffIdentifier = 211;
constexpr int DisplayLabelIdentifier = 300;
constexpr int DisplayIdentifier = 301;
constexpr int KeypadIdentifier = 302;
constexpr int MemoryIdentifier = 303;
constexpr int HiddenKeyIdentifier = 400;
constexpr int LabelIdentifiers = 1000;

int IdentifierOf(const logic::TKeyDesign& design)
{
    if (&design == &logic::ResultButton)
        return ResultIdentifier;
    if (&design == &logic::ClearButton)
        return ClearIdentifier;
    if (&design == &logic::OffButton)
        return OffIdentifier;
    constexpr std::u16string_view prefix = u"SpeedButton";
    int number = 0;
    for (const char16_t digit : design.name.substr(prefix.size()))
        number = 10 * number + (digit - u'0');
    return 100 + number;
}

HMENU MenuOf(int identifier)
{
    return reinterpret_cast<HMENU>(static_cast<INT_PTR>(identifier));
}

bool ScreenReaderActive()
{
    BOOL active = FALSE;
    return SystemParametersInfoW(SPI_GETSCREENREADER, 0, &active, 0) && active;
}

}  // namespace

TForm1::TForm1(TApplication& application)
    : application_(application),
      instance_(application.Instance()),
      calculator_(*this, application.LocaleSeparator()),
      placement_(logic::DefaultStoredPlace, WindowSizes, Screens())
{
    RegisterWindowClass(instance_, FormClass, WindowProcedure, GetSysColorBrush(COLOR_BTNFACE),
                        LoadIconW(instance_, L"MAINICON"));
    // Owned by no window: a tool window has no taskbar button anyway, and
    // under Wine an owned one keeps staying on top, its place among the
    // windows decided by its owner's.
    const logic::TPoint start = placement_.StartPlace();
    window_ = CreateWindowExW(FormExtendedStyle, FormClass, WideOf(logic::WindowCaption).c_str(), FormStyle, start.x,
                              start.y, logic::OuterWidth, logic::DefaultHeight, nullptr, nullptr, instance_, this);
    dpi_ = DpiOf(window_);
    CreateControls();
    LayOut(dpi_);
    SetTimer(window_, Timer1, Timer1Interval, nullptr);
    application.SetKeyPreview([this](const MSG& message) { return PreviewKey(message); });
    application.SetSeparatorChange([this](char32_t separator) {
        Report([&] {
            calculator_.ChangeSeparator(separator);
            ShowSeparator(separator);
        });
    });
    Report([this] { FormCreate(); });
}

TForm1::~TForm1()
{
    application_.SetKeyPreview(nullptr);
    application_.SetSeparatorChange(nullptr);
    if (IsWindow(window_))
        DestroyWindow(window_);
    UnregisterClassW(FormClass, instance_);
}

void TForm1::CreateControls()
{
    CreateDiagnosticRows();
    SB = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | BS_OWNERDRAW, 0, 0, 0, 0, window_, MenuOf(HiddenKeyIdentifier),
                         instance_, nullptr);
    PanelNum = CreatePanel(window_, KeypadIdentifier, TBevel::Raised, GetSysColor(COLOR_BTNFACE));
    for (std::size_t i = 0; i < std::size(logic::SpeedKeys); ++i) {
        this->*SpeedKeyControls[i] = CreateKey(PanelNum, logic::SpeedKeys[i], BS_OWNERDRAW);
        SetKeyClicks(this->*SpeedKeyControls[i], TKeyFocus::Never);
    }
    // The push buttons tell of their focus, which decides the default frame.
    ButtonResult = CreateKey(PanelNum, logic::ResultButton, BS_DEFPUSHBUTTON | BS_NOTIFY | WS_TABSTOP);
    ButtonOff = CreateKey(window_, logic::OffButton, BS_PUSHBUTTON | BS_NOTIFY);
    PanelDisplay = CreatePanel(window_, DisplayIdentifier, TBevel::Lowered, GetSysColor(COLOR_WINDOW));
    LabelDisplay = CreateWindowExW(0, L"STATIC", L"0", WS_CHILD | WS_VISIBLE | SS_OWNERDRAW, 0, 0, 0, 0, PanelDisplay,
                                   MenuOf(DisplayLabelIdentifier), instance_, nullptr);
    Button10 = CreateKey(window_, logic::ClearButton, BS_PUSHBUTTON | BS_NOTIFY);
    for (const HWND button : {ButtonResult, ButtonOff, Button10})
        SetKeyClicks(button, TKeyFocus::Takes);
    PanelMemo = CreatePanel(window_, MemoryIdentifier, TBevel::Lowered, RGB(255, 0, 0));
    ShowWindow(PanelMemo, SW_HIDE);
    // Of the controls of one parent, a later one lies above an earlier one,
    // where the keys of the top row overlap the next and the display the
    // keypad.
    for (const HWND control : {PanelNum, ButtonOff, PanelDisplay, Button10, PanelMemo})
        SetWindowPos(control, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    for (const auto& [key, design] : keys_) {
        if (GetParent(key) == PanelNum)
            SetWindowPos(key, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    // Owned by the application's window: under Wine a window that owns one
    // that stays on top cannot stay on top again once it has paused.
    hints_ = std::make_unique<THints>(application_.Handle());
    for (const auto& [key, design] : keys_)
        hints_->Add(key, WideOf(logic::HintOf(design->hint, design->command)));
    MakeControlsAccessible();
    HMENU menu = GetSystemMenu(window_, FALSE);
    for (const UINT command : {SC_RESTORE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE})
        DeleteMenu(menu, command, MF_BYCOMMAND);
    ModifyMenuW(menu, SC_MOVE, MF_BYCOMMAND | MF_STRING, SC_MOVE, L"&Przenieś");
    ModifyMenuW(menu, SC_CLOSE, MF_BYCOMMAND | MF_STRING, SC_CLOSE, L"&Zamknij\tAlt+F4");
}

// Every key clips its siblings, so that the one above is drawn whole.
HWND TForm1::CreateKey(HWND parent, const logic::TKeyDesign& design, DWORD style)
{
    const HWND key =
        CreateWindowExW(0, L"BUTTON", WideOf(design.caption).c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style,
                        0, 0, 0, 0, parent, MenuOf(IdentifierOf(design)), instance_, nullptr);
    keys_.emplace_back(key, &design);
    return key;
}

// Captions of their text's width; values of theirs as far as the window's
// right edge, narrowed to fit there.
void TForm1::CreateDiagnosticRows()
{
    const auto create = [this](std::u32string_view text, int number, DWORD style) {
        return CreateWindowExW(0, L"STATIC", WideOf(text).c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, window_,
                               MenuOf(LabelIdentifiers + number), instance_, nullptr);
    };
    for (std::size_t i = 0; i < logic::DiagnosticRows.size(); ++i) {
        const logic::TDiagnosticRow& row = logic::DiagnosticRows[i];
        const TDiagnosticLabels& labels = DiagnosticLabels[i];
        this->*labels.caption = create(row.caption, labels.captionNumber, SS_LEFT | SS_NOPREFIX);
        this->*labels.value = create(row.initialValue, labels.valueNumber, SS_OWNERDRAW);
        MakeAccessible(this->*labels.caption, {WindowText(this->*labels.caption), ROLE_SYSTEM_STATICTEXT, {}, true});
        MakeAccessible(this->*labels.value, {{}, ROLE_SYSTEM_STATICTEXT, {}, false});
    }
    NameDiagnosticRows();
}

// Each row as one text, read from its value, whose caption a screen reader
// then leaves out.
void TForm1::NameDiagnosticRows()
{
    for (std::size_t i = 0; i < logic::DiagnosticRows.size(); ++i) {
        const HWND value = this->*DiagnosticLabels[i].value;
        SetAccessibleName(value, WideOf(logic::SpokenWithTitle(Utf16Of(WideOf(logic::DiagnosticRows[i].caption)),
                                                               Utf16Of(WindowText(value)))));
    }
}

// Every place, face and the shape at the dpi; the window keeps its
// top-left corner.
void TForm1::LayOut(UINT dpi)
{
    dpi_ = dpi;
    for (std::size_t face = 0; face < FaceCount; ++face)
        fonts_[face] = std::make_unique<TFont>(static_cast<TFace>(face), dpi);
    PlaceAt(PanelDisplay, logic::DisplayPlace, dpi);
    PlaceAt(LabelDisplay, logic::DisplayLabelPlace, dpi);
    PlaceAt(PanelNum, logic::KeypadPlace, dpi);
    PlaceAt(PanelMemo, logic::MemoryIndicatorPlace, dpi);
    for (const auto& [key, design] : keys_) {
        SendMessageW(key, WM_SETFONT, reinterpret_cast<WPARAM>(Font(design->face)), FALSE);
        PlaceAt(key, design->place, dpi);
    }
    LayOutDiagnosticRows();
    ShowHeight(outerHeight_);
    InvalidateRect(window_, nullptr, TRUE);
}

void TForm1::LayOutDiagnosticRows()
{
    const HFONT font = Font(TFace::DiagnosticRows);
    const int rightEdge = Scaled(ClientWidth, dpi_);
    for (std::size_t i = 0; i < logic::DiagnosticRows.size(); ++i) {
        const logic::TDiagnosticRow& row = logic::DiagnosticRows[i];
        const HWND caption = this->*DiagnosticLabels[i].caption;
        const HWND value = this->*DiagnosticLabels[i].value;
        SendMessageW(caption, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        PlaceAt(caption, {{logic::DiagnosticCaptionLeft, row.top}, {0, 14}}, dpi_, TextWidth(caption, font));
        const int valueLeft = Scaled(logic::DiagnosticValueLeft, dpi_);
        PlaceAt(value, {{logic::DiagnosticValueLeft, row.top}, {0, 14}}, dpi_,
                std::min(TextWidth(value, font), rightEdge - valueLeft));
        InvalidateRect(value, nullptr, TRUE);
    }
}

const logic::TKeyDesign* TForm1::DesignOf(HWND control) const
{
    for (const auto& [key, design] : keys_) {
        if (key == control)
            return design;
    }
    return nullptr;
}

void TForm1::Draw(const DRAWITEMSTRUCT& item)
{
    if (item.CtlType == ODT_BUTTON) {
        if (const logic::TKeyDesign* design = DesignOf(item.hwndItem))
            DrawKeyFace(item, Font(design->face), ColourOf(design->face));
        return;
    }
    const bool display = item.hwndItem == LabelDisplay;
    const TFace face = display ? TFace::Display : TFace::DiagnosticRows;
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(display ? COLOR_WINDOW : COLOR_BTNFACE));
    RECT room = item.rcItem;
    if (display)
        room.left += Scaled(logic::DisplayLabelLeftMargin, dpi_);
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, ColourOf(face));
    DrawNarrowed(item.hDC, room, WindowText(item.hwndItem), Font(face), display ? DT_RIGHT : DT_LEFT);
}

// The diagnostic rows' captions on the window's colour.
LRESULT TForm1::ControlColour(HDC context, HWND) const
{
    SetTextColor(context, ColourOf(TFace::DiagnosticRows));
    SetBkColor(context, GetSysColor(COLOR_BTNFACE));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

void TForm1::FormCreate()
{
    calculator_.StartUp();
    ShowSeparator(calculator_.Registers().DecSep);
    ApplyShape();
    calculator_.ButtonCClick();
    IniFile = std::make_unique<TIniFile>(SettingsLocation(ProgramFolder()));
    const std::vector<std::optional<std::string>> texts = IniFile->ReadStrings(logic::PlaceSection, logic::PlaceKeys);
    PlaceAsStored(logic::StoredPlaceFrom({texts[0], texts[1], texts[2]}));
}

void TForm1::ShowSeparator(char32_t separator)
{
    SetWindowTextW(SpeedButton10, WideOf(std::u32string(1, separator)).c_str());
    InvalidateRect(SpeedButton10, nullptr, TRUE);
    NameKeys();
}

// Where the window shows, how tall and at which monitor's dpi: the window
// is still hidden.
void TForm1::PlaceAsStored(const logic::TStoredPlace& stored)
{
    const std::vector<logic::TScreen> screens = Screens();
    placement_ = logic::TWindowPlacement(stored, WindowSizes, screens);
    const logic::TPoint place =
        logic::PlaceInScreenPixels({placement_.StartPlace(), {logic::OuterWidth, placement_.ShownHeight()}}, screens);
    SetWindowPos(window_, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    outerHeight_ = placement_.ShownHeight();
    LayOut(DpiOf(window_));
    placed_ = true;
}

void TForm1::Show(int showCommand)
{
    ShowWindow(window_, showCommand);
}

void TForm1::SetOuterHeight(int height)
{
    placement_.HeightChosen(height);
    ShowHeight(height);
}

// The client area is the height's in proportion and the frame and caption
// are the system's at the dpi, which need not be in proportion (Wine's
// caption is not): so a height cuts the window's content at the same place
// at every scale. The shape follows the window's size, so all four corners
// are rounded whatever height the window has.
void TForm1::ShowHeight(int height)
{
    outerHeight_ = std::max(height, 1);
    const SIZE client{Scaled(ClientWidth, dpi_), Scaled(std::max(outerHeight_ - logic::LowestHeight, 0), dpi_)};
    const RECT outer = OuterRect(client, FormStyle, FormExtendedStyle, dpi_);
    SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ApplyShape();
}

// A rounded rectangle over the window's outer edge; the region is the
// system's from then on.
void TForm1::ApplyShape()
{
    RECT outer{};
    GetWindowRect(window_, &outer);
    const int ellipse = Scaled(CornerEllipse, dpi_);
    SetWindowRgn(window_,
                 CreateRoundRectRgn(0, 0, outer.right - outer.left, outer.bottom - outer.top, ellipse, ellipse), TRUE);
}

// Asked of the system, as the close stores it.
void TForm1::TrackPlace()
{
    const std::vector<logic::TScreen> screens = Screens();
    placement_.Moved(logic::PlaceAt96Dpi(OuterRectOf(window_), screens), screens);
}

// A monitor that goes or changes can leave the window off every one, out
// of reach: it comes back onto the nearest, and the close still stores
// where it was before.
void TForm1::BringBackOntoAScreen()
{
    const std::vector<logic::TScreen> screens = Screens();
    const logic::TRect outer = OuterRectOf(window_);
    const logic::TPoint at96Dpi = logic::PlaceAt96Dpi(outer, screens);
    if (const std::optional<logic::TPoint> place = placement_.BringBack(at96Dpi, screens)) {
        const logic::TPoint pixels = logic::PlaceInScreenPixels({*place, {logic::OuterWidth, outerHeight_}}, screens);
        SetWindowPos(window_, nullptr, pixels.x, pixels.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// On a monitor of another dpi the window keeps its own size at 96 dpi, at
// the place the system suggests.
void TForm1::DpiChanged(UINT dpi, const RECT& suggested)
{
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    LayOut(dpi);
}

// Stores the calculator's own height and the last place the window had on
// a screen.
void TForm1::FormClose()
{
    if (!IniFile)
        return;  // the close has already stored the place
    if (placed_)
        TrackPlace();
    const logic::TStoredPlace stored = placement_.Stored();
    const auto& [left, top, height] = logic::PlaceKeys;
    IniFile->WriteIntegers(logic::PlaceSection, {{left, stored.left}, {top, stored.top}, {height, stored.height}});
    IniFile.reset();
}

void TForm1::ShowDisplayText(const std::u32string& text)
{
    SetWindowTextW(LabelDisplay, WideOf(text).c_str());
    InvalidateRect(LabelDisplay, nullptr, TRUE);
    SetAccessibleName(LabelDisplay, SpokenDisplay());
    SetAccessibleDescription(ButtonResult, WideOf(logic::SpokenForm(Utf16Of(WideOf(text)))));
}

// The lock leaves every key's look alone: the keypad only stops taking the
// mouse, and "=" the focus, which passes to the display where a screen
// reader follows (it reads the error text there) and else to the window.
void TForm1::EnableKeypad(bool enabled)
{
    keypadLocked_ = !enabled;
    EnableWindow(PanelNum, enabled);
    MoveFocus(logic::FocusOnLock(Focus(), keypadLocked_, ScreenReaderActive()));
    UpdateDefaultFrames();
}

void TForm1::ShowMemoryIndicator(bool shown)
{
    ShowWindow(PanelMemo, shown ? SW_SHOWNA : SW_HIDE);
    SetAccessibleName(PanelMemo, WideOf(shown ? logic::MemoryHeldSpoken : logic::MemoryEmptySpoken));
}

void TForm1::Timer1Timer()
{
    if (GetForegroundWindow() == window_)
        MoveFocus(logic::FocusOnTick(Focus(), keypadLocked_));
    const std::array values = logic::DiagnosticValues(calculator_.Registers());
    for (std::size_t i = 0; i < values.size(); ++i)
        SetWindowTextW(this->*DiagnosticLabels[i].value, WideOf(values[i]).c_str());
    NameDiagnosticRows();
    LayOutDiagnosticRows();
}

logic::TFocus TForm1::Focus() const
{
    const HWND focused = GetFocus();
    for (const logic::TFocus focus :
         {logic::TFocus::Result, logic::TFocus::Off, logic::TFocus::Clear, logic::TFocus::Display}) {
        if (focused == ControlOf(focus))
            return focus;
    }
    return logic::TFocus::None;
}

HWND TForm1::ControlOf(logic::TFocus focus) const
{
    switch (focus) {
    case logic::TFocus::Result: return ButtonResult;
    case logic::TFocus::Off: return ButtonOff;
    case logic::TFocus::Clear: return Button10;
    case logic::TFocus::Display: return LabelDisplay;
    case logic::TFocus::None: break;
    }
    return nullptr;
}

// None of the controls: the window itself, which still hears every key.
void TForm1::MoveFocus(std::optional<logic::TFocus> focus)
{
    if (!focus)
        return;
    const HWND control = ControlOf(*focus);
    SetFocus(control != nullptr ? control : window_);
}

HWND TForm1::EnterButton() const
{
    const std::optional<logic::TFocus> button = logic::EnterButton(Focus(), keypadLocked_);
    return button ? ControlOf(*button) : nullptr;
}

void TForm1::UpdateDefaultFrames()
{
    const HWND framed = ControlOf(logic::DefaultButton(Focus()));
    for (const HWND button : {ButtonOff, Button10, ButtonResult})
        SendMessageW(button, BM_SETSTYLE, button == framed ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

// The window becomes active with no control of its own chosen: "=" takes
// the focus where it can, else the window.
void TForm1::Activated()
{
    MoveFocus(logic::FocusOnTick(logic::TFocus::None, keypadLocked_).value_or(logic::TFocus::None));
    UpdateDefaultFrames();
}

void TForm1::Report(const std::function<void()>& handler)
{
    RunReportingFailures(handler);
}

LRESULT CALLBACK TForm1::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    TForm1* form = WindowObject<TForm1>(window, message, lParam);
    if (form == nullptr || form->window_ == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    return form->Handle(message, wParam, lParam);
}

void TForm1::Command(HWND control, WORD notification)
{
    if (notification == BN_SETFOCUS || notification == BN_KILLFOCUS) {
        UpdateDefaultFrames();
        return;
    }
    if (notification != BN_CLICKED)
        return;
    if (const logic::TKeyDesign* design = DesignOf(control))
        Spoken([&] { Report([&] { Perform({design->command}, control); }); });
}

LRESULT TForm1::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND: Command(reinterpret_cast<HWND>(lParam), HIWORD(wParam)); return 0;
    case WM_DRAWITEM: Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
    case WM_CTLCOLORSTATIC: return ControlColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_TIMER: Report([this] { Timer1Timer(); }); return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE)
            Activated();
        return 0;
    case WM_CONTEXTMENU: {
        const auto clicked = reinterpret_cast<HWND>(wParam);
        if (clicked == PanelDisplay || clicked == LabelDisplay)
            PopUpDisplayMenu({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    }
    case WM_WINDOWPOSCHANGED:
        if (placed_ && (reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_NOMOVE) == 0)
            TrackPlace();
        return DefWindowProcW(window_, message, wParam, lParam);
    case WM_DISPLAYCHANGE: BringBackOntoAScreen(); return 0;
    case WM_DPICHANGED: DpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam)); return 0;
    // Every close request ends here. A settings file that cannot be written
    // is reported, and the close goes on all the same: the window must not
    // become impossible to close.
    case WM_CLOSE:
        Report([this] { FormClose(); });
        IniFile.reset();
        DestroyWindow(window_);
        return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcW(window_, message, wParam, lParam);
    }
}

}  // namespace rechnomat::win32
