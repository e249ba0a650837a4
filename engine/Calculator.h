#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Operator.h"

namespace rechnomat {

// What the last key did.
enum TLastButton : std::uint8_t {
    lbNum,     // a number is being typed, or was put on the display for editing
    lbAction,  // an operator key was pressed
    lbResult,  // "=" or "%" showed a result
};

// "lbNum", "lbAction" or "lbResult", as the diagnostic panel shows it.
std::string_view NameOf(TLastButton button);

// The three things of the window the calculator changes. The window
// implements this; the calculator calls it whenever one of them changes.
class TCalculatorWindow {
public:
    virtual ~TCalculatorWindow() = default;
    virtual void ShowDisplayText(const std::u32string& text) = 0;
    virtual void EnableKeypad(bool enabled) = 0;
    virtual void ShowMemoryIndicator(bool shown) = 0;
};

struct TRegisters {
    char32_t DecSep = 0;                  // the separator that entry types and the conversions read and write
    TOperator LAction = TOperator::None;  // the pending operator
    TLastButton LButton = lbNum;
    long double Memo = 0;     // the memory
    long double PrevVal = 0;  // the accumulator: left operand and running result
    long double LastVal = 0;  // the right operand; survives "=", which repeats it
};

// The calculator: its registers, the display text, and the operations of
// its keys, each named after the window's handler that calls it. Numbers
// pass between display and registers through ValueToText and TextToValue
// with its one decimal separator, DecSep. A new calculator is cleared: its
// registers and display are those after "C", with an empty memory; its
// window shows all three of its things from StartUp on, and every change.
//
// Failures: a step of +, -, x, ÷ that fails shows an error text and locks
// the keypad (the error state; only ButtonCClick lifts it). Every other
// failure is thrown out of the operation as it happens (EConvertError for
// a display text that is no number, EZeroDivide, EInvalidOp, EOverflow from
// the percent factors and an add to memory), and whatever the operation
// had changed before stays changed.
class TCalculator {
public:
    TCalculator(TCalculatorWindow& window, char32_t decimalSeparator);

    // Start-up, once the window can show things: tells it all three as
    // they are (the display text "0", the keypad enabled, the memory
    // indicator hidden on a new calculator), so that it shows nothing of
    // its own.
    void StartUp();

    // Number entry.
    void Button0Click(char32_t digit);  // the first character of the key's caption
    void ButtonDecSepClick();
    void ButtonBackClick();
    void ButtonPlusMinusClick();
    void ButtonCClick();

    // Operators, result and percent.
    void ButtonPlusClick(TOperator operation);  // one of the four
    void ButtonResultClick();
    void ButtonPercentClick();

    // Memory: store, add, recall.
    void ButtonxMClick();
    void ButtonMplusClick();
    void ButtonRMClick();

    // Paste: enters the number the text holds (PastedNumber with DecSep)
    // as recall enters the memory's value. False, and nothing changed, when
    // the text holds no number.
    bool Paste(std::u32string_view text);

    // The locale's separator changed while the calculator runs: typing and
    // the conversions take the new one from now on, and a number on the
    // display shows it in place of the old one, so that the number still
    // converts ("12,5" becomes "12.5"). An error text stays as it is.
    void ChangeSeparator(char32_t separator);

    const TRegisters& Registers() const { return registers_; }
    const std::u32string& DisplayText() const { return displayText_; }
    bool KeypadEnabled() const { return keypadEnabled_; }

private:
    void TakeDisplayValue();
    void EnterChar(char32_t Key);
    void Calculate();
    void ShowError(std::u32string_view Text);
    void EnterValue(long double value);

    void SetDisplayText(std::u32string text);
    void SetKeypadEnabled(bool enabled);
    void ShowMemoryState();
    bool ShowsError() const { return displayText_.front() == U'E'; }

    TCalculatorWindow& window_;
    TRegisters registers_;
    std::u32string displayText_ = U"0";  // never empty
    bool keypadEnabled_ = true;
};

}  // namespace rechnomat
