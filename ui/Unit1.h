#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

#include "engine/Calculator.h"
#include "logic/FocusRules.h"
#include "logic/WindowDesign.h"
#include "logic/WindowPlacement.h"
#include "logic/keys/KeyMap.h"
#include "platform/settings/IniFile.h"
#include "ui/accessibility/Accessibility.h"
#include "ui/accessibility/SpokenChanges.h"

class QAbstractButton;
class QAction;
class QKeyEvent;
class QTimer;

namespace rechnomat::ui {

class TButton;
class TCaptionBar;
class TForm2;
class TLabel;
class TMemoryIndicator;
class TPanel;
class TPopupMenu;
class TSpeedButton;
struct TFontSpec;

// The main window: a narrow frameless window, always on top, with its own
// caption bar and frame, the display and the keypad. Its handlers bind the
// keys to the calculator; the calculator shows its effects through it. Its
// place and height come from the settings file at start-up and go back
// to it at the close, as logic/WindowPlacement.h decides them. A screen
// reader hears what each key changed.
class TForm1 : public QWidget, public TSpokenState, private TCalculatorWindow {
public:
    static constexpr int OuterWidth = logic::OuterWidth;
    static constexpr int CaptionHeight = logic::CaptionHeight;
    static constexpr int FrameWidth = logic::FrameWidth;
    static constexpr int LowestHeight = logic::LowestHeight;

    // `settings`: where the window's place is kept (Rechnomat.ini);
    // `decimalSeparator`: the locale's, which start-up gives the calculator.
    TForm1(platform::TSettingsLocation settings, char32_t decimalSeparator);
    ~TForm1() override;

    // The About dialog, created after the main window.
    void SetAboutDialog(TForm2& aboutDialog) { aboutDialog_ = &aboutDialog; }

    // The window's controls, as the handlers and tests know them.
    TPanel* PanelNum = nullptr;
    TButton* ButtonOff = nullptr;
    TPanel* PanelDisplay = nullptr;
    TLabel* LabelDisplay = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* Label6 = nullptr;
    TLabel* Label7 = nullptr;
    TLabel* Label8 = nullptr;
    TLabel* Label9 = nullptr;
    TLabel* Label10 = nullptr;
    TButton* ButtonResult = nullptr;
    TSpeedButton* SpeedButton1 = nullptr;
    TSpeedButton* SpeedButton2 = nullptr;
    TSpeedButton* SpeedButton3 = nullptr;
    TSpeedButton* SpeedButton4 = nullptr;
    TSpeedButton* SpeedButton5 = nullptr;
    TSpeedButton* SpeedButton6 = nullptr;
    TSpeedButton* SpeedButton7 = nullptr;
    TSpeedButton* SpeedButton8 = nullptr;
    TSpeedButton* SpeedButton9 = nullptr;
    TSpeedButton* SpeedButton10 = nullptr;
    TSpeedButton* SpeedButton11 = nullptr;
    TSpeedButton* SpeedButton12 = nullptr;
    TSpeedButton* SpeedButton13 = nullptr;
    TSpeedButton* SpeedButton14 = nullptr;
    TSpeedButton* SpeedButton15 = nullptr;
    TSpeedButton* SpeedButton16 = nullptr;
    TSpeedButton* SpeedButton18 = nullptr;
    TSpeedButton* SpeedButton19 = nullptr;
    TSpeedButton* SpeedButton20 = nullptr;
    TSpeedButton* SpeedButton21 = nullptr;
    TSpeedButton* SpeedButton22 = nullptr;
    TButton* Button10 = nullptr;
    TSpeedButton* SB = nullptr;
    TSpeedButton* SpeedButton17 = nullptr;
    TMemoryIndicator* PanelMemo = nullptr;
    QTimer* Timer1 = nullptr;
    // The display's menu, opened by a right click on the display.
    TPopupMenu* PopupMenu1 = nullptr;
    QAction* Kopiuj1 = nullptr;
    QAction* Wklej1 = nullptr;

    // Start-up, while the window is hidden: the calculator, the window's
    // width and shape, then its stored place and height.
    void FormCreate();
    // The one close path: stores the place and height.
    void FormClose();

    // Key handlers; each receives the key clicked.
    void ButtonOffClick(QAbstractButton* Sender);
    void Button0Click(QAbstractButton* Sender);
    void ButtonDecSepClick(QAbstractButton* Sender);
    void ButtonCClick(QAbstractButton* Sender);
    void ButtonPlusMinusClick(QAbstractButton* Sender);
    void ButtonBackClick(QAbstractButton* Sender);
    void ButtonxMClick(QAbstractButton* Sender);
    void ButtonRMClick(QAbstractButton* Sender);
    void ButtonMplusClick(QAbstractButton* Sender);
    void ButtonResultClick(QAbstractButton* Sender);
    void ButtonPlusClick(QAbstractButton* Sender);
    void ButtonPercentClick(QAbstractButton* Sender);
    void SpeedButton17Click(QAbstractButton* Sender);

    // Copy and paste, from the display's menu and with Ctrl+C and Ctrl+V:
    // the display text as shown onto the clipboard; the clipboard's number
    // entered as a recalled one, or the bell when it holds none.
    void Kopiuj1Click();
    void Wklej1Click();
    // A right click on the display: its menu, "Wklej" only while the
    // clipboard holds a number.
    void PanelDisplayContextPopup(const QPoint& position);
    // The desktop's bell; tests count its rings.
    std::function<void()> Bell;
    // Whether a screen reader follows the window: the toolkit's
    // accessibility is active. Tests stand in for one.
    std::function<bool()> ScreenReaderActive;

    // The keyboard: typed characters (the digits, the separator and the four
    // operators), and the editing, memory, height, copy and paste keys.
    // Neither uses up the key.
    void FormKeyPress(char32_t Key);
    void FormKeyDown(logic::TKey Key, logic::TModifier Shift);

    // Once a second: the focus back to "=", the registers into the
    // diagnostic rows.
    void Timer1Timer();

    const TCalculator& Calculator() const { return calculator_; }
    QWidget* Client() const { return client_; }
    // The push button Enter is meant for, which carries the default-button
    // frame, and the one it presses, by the focus rules of
    // logic/FocusRules.h: the one with the focus, else "="; none where that
    // cannot take the focus (as "=" on the locked keypad).
    TButton* DefaultButton() const;
    TButton* EnterButton() const;

    // Gives the window this outer height as its own (a height key's), and
    // rebuilds the rounded shape from it.
    void SetOuterHeight(int height);

    // The display's text, as a screen reader tells it with the focused key.
    QString SpokenState() const override;
    QWidget& StateDisplay() const override;

    std::unique_ptr<platform::TIniFile> IniFile;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowDisplayText(const std::u32string& text) override;
    void EnableKeypad(bool enabled) override;
    void ShowMemoryIndicator(bool shown) override;

    void CreateControls();
    void CreateKeys();
    TButton* CreatePushButton(QWidget* parent, const logic::TKeyDesign& design);
    void Bind(QAbstractButton* key, logic::TKeyCommand command);
    void CreateDiagnosticRows();
    // What holds the focus, in the focus rules' terms, and the control that
    // stands for a place of the focus.
    logic::TFocus Focus() const;
    QWidget* ControlOf(logic::TFocus focus) const;
    void MoveFocus(std::optional<logic::TFocus> focus);
    void CreateDisplayMenu();
    void UpdateDefaultFrames();
    void ApplyShape();
    void ShapeAtScreensScale();
    // The rounded outline of the window at its own size.
    QRegion Outline() const;
    void PlaceAsStored(const logic::TStoredPlace& stored);
    void ShowHeight(int height);
    void TrackPlace();
    void ConfirmPlace();
    void FollowScreens();
    void BringBackOntoAScreen();
    bool RouteKey(const QKeyEvent& event);
    // A command of the key table (logic/keys/KeyMap.h): the handler it calls
    // with the sender given, or the window's own action.
    void Perform(const logic::TKeyAction& action, QAbstractButton* Sender);
    // A key's hint ("Procent [Page Up]") and its name for screen readers
    // with its caption as it is now ("Kasowanie, klawisz Delete"), as the
    // key table gives them.
    static QString HintOf(const logic::TKeyDesign& design);
    static QString SpokenNameOf(const logic::TKeyDesign& design, const QString& caption);
    // The keypad's keys named after their captions (the separator's is the
    // locale's).
    void NameKeys();
    void Spoken(const std::function<void()>& input);

    platform::TSettingsLocation settings_;
    TForm2* aboutDialog_ = nullptr;
    char32_t decimalSeparator_;
    TCalculator calculator_{*this, decimalSeparator_};
    TCaptionBar* captionBar_ = nullptr;
    QWidget* client_ = nullptr;
    bool keypadLocked_ = false;
    bool placeConfirmed_ = false;
    // Where the desktop composites, the corners outside the rounded outline
    // are left unpainted rather than cut away.
    bool translucent_ = false;
    // What the input being handled changed, while Spoken runs it.
    std::optional<TSpokenChanges> spokenChanges_;
    // The height the program gave the window; no other program sets it.
    int outerHeight_ = logic::DefaultStoredPlace.height;
    // Where the window shows and how tall, and what the close stores.
    logic::TWindowPlacement placement_;
    QMetaObject::Connection focusTracking_;
    // The typed characters' key belongs to no window: it is never shown.
    std::unique_ptr<TSpeedButton> hiddenKey_;
};

}  // namespace rechnomat::ui
