#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Calculator.h"
#include "logic/FocusRules.h"
#include "logic/WindowDesign.h"
#include "logic/WindowPlacement.h"
#include "logic/keys/KeyMap.h"
#include "win32/Faces.h"
#include "win32/Hints.h"
#include "win32/IniFile.h"

namespace rechnomat::win32 {

class TApplication;
class TForm2;

// The main window: a narrow tool window that stays on top, rounded at its
// corners, with the display over the keypad of 25 keys and the diagnostic
// rows under it. Its handlers bind the keys to the calculator, which shows
// its effects through it; every key of the window reaches it first, once
// (key preview). Its place and height come from the settings file at the
// start and go back to it at every close, as logic/WindowPlacement.h
// decides them over the monitors at their scales. A screen reader hears
// each control's name and the results.
class TForm1 : private TCalculatorWindow {
public:
    explicit TForm1(TApplication& application);
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND Handle() const { return window_; }

    // The About dialog that "o..." shows, made after this window.
    void SetAboutDialog(TForm2* about) { about_ = about; }

    // Start-up, while the window is hidden: the calculator, the window's
    // width and shape, then its stored place and height.
    void FormCreate();
    void Show(int showCommand);
    // The one close path: stores the place and height.
    void FormClose();

    // Key handlers; each receives the key clicked, or the hidden key SB
    // with the typed character as its caption.
    void ButtonOffClick(HWND Sender);
    void Button0Click(HWND Sender);
    void ButtonDecSepClick(HWND Sender);
    void ButtonCClick(HWND Sender);
    void ButtonPlusMinusClick(HWND Sender);
    void ButtonBackClick(HWND Sender);
    void ButtonxMClick(HWND Sender);
    void ButtonRMClick(HWND Sender);
    void ButtonMplusClick(HWND Sender);
    void ButtonResultClick(HWND Sender);
    void ButtonPlusClick(HWND Sender);
    void ButtonPercentClick(HWND Sender);
    void SpeedButton17Click(HWND Sender);
    // Copy and paste, from the display's menu and with Ctrl+C and Ctrl+V.
    void Kopiuj1Click();
    void Wklej1Click();

    // The keyboard: typed characters, and the editing, memory, height, copy
    // and paste keys. Neither uses up the key.
    void FormKeyPress(char32_t Key);
    void FormKeyDown(logic::TKey Key, logic::TModifier Shift);

    // Once a second: the focus back to "=", the registers into the
    // diagnostic rows.
    void Timer1Timer();

    // A height key's height: the calculator's own from now on, with the
    // rounded shape rebuilt for it.
    void SetOuterHeight(int height);

    HWND PanelNum = nullptr;
    HWND ButtonOff = nullptr;
    HWND PanelDisplay = nullptr;
    HWND LabelDisplay = nullptr;
    HWND Label1 = nullptr;
    HWND Label2 = nullptr;
    HWND Label3 = nullptr;
    HWND Label4 = nullptr;
    HWND Label5 = nullptr;
    HWND Label6 = nullptr;
    HWND Label7 = nullptr;
    HWND Label8 = nullptr;
    HWND Label9 = nullptr;
    HWND Label10 = nullptr;
    HWND ButtonResult = nullptr;
    HWND SpeedButton1 = nullptr;
    HWND SpeedButton2 = nullptr;
    HWND SpeedButton3 = nullptr;
    HWND SpeedButton4 = nullptr;
    HWND SpeedButton5 = nullptr;
    HWND SpeedButton6 = nullptr;
    HWND SpeedButton7 = nullptr;
    HWND SpeedButton8 = nullptr;
    HWND SpeedButton9 = nullptr;
    HWND SpeedButton10 = nullptr;
    HWND SpeedButton11 = nullptr;
    HWND SpeedButton12 = nullptr;
    HWND SpeedButton13 = nullptr;
    HWND SpeedButton14 = nullptr;
    HWND SpeedButton15 = nullptr;
    HWND SpeedButton16 = nullptr;
    HWND SpeedButton18 = nullptr;
    HWND SpeedButton19 = nullptr;
    HWND SpeedButton20 = nullptr;
    HWND SpeedButton21 = nullptr;
    HWND SpeedButton22 = nullptr;
    HWND Button10 = nullptr;
    HWND SB = nullptr;
    HWND SpeedButton17 = nullptr;
    HWND PanelMemo = nullptr;
    // The settings file, from the start to the close.
    std::unique_ptr<TIniFile> IniFile;

private:
    static constexpr std::size_t FaceCount = static_cast<std::size_t>(logic::TFace::DiagnosticRows) + 1;

    void ShowDisplayText(const std::u32string& text) override;
    void EnableKeypad(bool enabled) override;
    void ShowMemoryIndicator(bool shown) override;

    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void Command(HWND control, WORD notification);

    void CreateControls();
    HWND CreateKey(HWND parent, const logic::TKeyDesign& design, DWORD style);
    void CreateDiagnosticRows();
    void NameDiagnosticRows();
    void LayOut(UINT dpi);
    void LayOutDiagnosticRows();
    HFONT Font(logic::TFace face) const { return fonts_[static_cast<std::size_t>(face)]->Handle(); }
    const logic::TKeyDesign* DesignOf(HWND control) const;
    void Draw(const DRAWITEMSTRUCT& item);
    LRESULT ControlColour(HDC context, HWND control) const;
    void NameKeys();
    void ShowSeparator(char32_t separator);

    // Place and height, at the monitor's dpi.
    UINT Dpi() const { return dpi_; }
    void PlaceAsStored(const logic::TStoredPlace& stored);
    void ShowHeight(int height);
    void ApplyShape();
    void TrackPlace();
    void BringBackOntoAScreen();
    void DpiChanged(UINT dpi, const RECT& suggested);

    // The keyboard, through the key table of logic/keys/KeyMap.h.
    bool PreviewKey(const MSG& message);
    bool RouteKeyDown(const MSG& message);
    void Perform(const logic::TKeyAction& action, HWND Sender);

    // Focus, by the rules of logic/FocusRules.h.
    logic::TFocus Focus() const;
    HWND ControlOf(logic::TFocus focus) const;
    void MoveFocus(std::optional<logic::TFocus> focus);
    HWND EnterButton() const;
    void UpdateDefaultFrames();
    void Activated();

    // What a screen reader hears.
    void MakeControlsAccessible();
    void Spoken(const std::function<void()>& input);
    std::wstring SpokenDisplay() const;

    void PopUpDisplayMenu(POINT place);
    void Report(const std::function<void()>& handler);

    TApplication& application_;
    HINSTANCE instance_;
    HWND window_ = nullptr;
    TForm2* about_ = nullptr;
    TCalculator calculator_;
    UINT dpi_ = 96;
    std::array<std::unique_ptr<TFont>, FaceCount> fonts_;
    std::unique_ptr<THints> hints_;
    logic::TWindowPlacement placement_;
    // The height the program gave the window, at 96 dpi.
    int outerHeight_ = logic::DefaultStoredPlace.height;
    bool placed_ = false;
    bool keypadLocked_ = false;
    // The key being pressed chose a height: its character with Alt would
    // ring the bell.
    bool heightChosen_ = false;
    // The display's text before the input being handled, while Spoken runs.
    std::optional<std::u32string> displayBefore_;
    std::vector<std::pair<HWND, const logic::TKeyDesign*>> keys_;
};

}  // namespace rechnomat::win32
