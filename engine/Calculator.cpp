#include "engine/Calculator.h"

#include <algorithm>
#include <utility>

#include "engine/NumberText.h"

namespace rechnomat {

std::string_view NameOf(TLastButton button)
{
    switch (button) {
    case lbNum: return "lbNum";
    case lbAction: return "lbAction";
    case lbResult: return "lbResult";
    }
    return "";
}

TCalculator::TCalculator(TCalculatorWindow& window, char32_t decimalSeparator) : window_(window)
{
    registers_.DecSep = decimalSeparator;
}

void TCalculator::StartUp()
{
    window_.ShowDisplayText(displayText_);
    window_.EnableKeypad(keypadEnabled_);
    ShowMemoryState();
}

void TCalculator::SetDisplayText(std::u32string text)
{
    displayText_ = std::move(text);
    window_.ShowDisplayText(displayText_);
}

void TCalculator::SetKeypadEnabled(bool enabled)
{
    keypadEnabled_ = enabled;
    window_.EnableKeypad(enabled);
}

// The display text into the registers: the first operand while no operator
// is pending, else the right one.
void TCalculator::TakeDisplayValue()
{
    if (registers_.LAction == TOperator::None) {
        registers_.PrevVal = TextToValue(displayText_, registers_.DecSep);
        registers_.LastVal = registers_.PrevVal;
    } else {
        registers_.LastVal = TextToValue(displayText_, registers_.DecSep);
    }
}

// Appends a digit or the separator; the text is what the user types, so
// it is never reformatted here.
void TCalculator::EnterChar(char32_t Key)
{
    if (registers_.LButton == lbResult)
        ButtonCClick();  // a new number after a result starts anew
    if (registers_.LButton == lbAction)
        SetDisplayText(U"0");  // a new operand starts
    if (displayText_.size() >= 18)
        return;
    if (Key == registers_.DecSep) {
        if (displayText_.find(Key) == std::u32string::npos)
            SetDisplayText(displayText_ + Key);
    } else if (displayText_ == U"0") {
        SetDisplayText(std::u32string(1, Key));
    } else {
        SetDisplayText(displayText_ + Key);
    }
}

void TCalculator::Button0Click(char32_t digit)
{
    EnterChar(digit);
    registers_.LButton = lbNum;
}

void TCalculator::ButtonDecSepClick()
{
    EnterChar(registers_.DecSep);
    registers_.LButton = lbNum;
}

void TCalculator::ButtonBackClick()
{
    if (registers_.LButton != lbNum)
        return;
    std::u32string text = displayText_.substr(0, displayText_.size() - 1);
    SetDisplayText(text.empty() || text == U"-" ? U"0" : std::move(text));
    const long double value = TextToValue(displayText_, registers_.DecSep);
    registers_.LastVal = value;
    if (registers_.LAction == TOperator::None)
        registers_.PrevVal = value;
}

void TCalculator::ButtonPlusMinusClick()
{
    if (registers_.LButton == lbAction || displayText_ == U"0")
        return;
    SetDisplayText(displayText_.front() == U'-' ? displayText_.substr(1) : U"-" + displayText_);
    TakeDisplayValue();
}

void TCalculator::ButtonCClick()
{
    registers_.PrevVal = 0;
    registers_.LastVal = 0;
    SetDisplayText(U"0");
    registers_.LAction = TOperator::None;
    registers_.LButton = lbNum;
    SetKeypadEnabled(true);
}

void TCalculator::ChangeSeparator(char32_t separator)
{
    const char32_t previous = std::exchange(registers_.DecSep, separator);
    if (ShowsError() || previous == separator)
        return;
    std::u32string text = displayText_;
    std::ranges::replace(text, previous, separator);
    SetDisplayText(std::move(text));
}

}  // namespace rechnomat
