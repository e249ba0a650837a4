#include "engine/Arithmetic.h"
#include "engine/Calculator.h"
#include "engine/NumberText.h"
#include "engine/PastedNumber.h"

namespace rechnomat {

// The indicator follows the value just stored; a negative zero is zero.
void TCalculator::ShowMemoryState()
{
    window_.ShowMemoryIndicator(registers_.Memo != 0);
}

void TCalculator::ButtonxMClick()
{
    registers_.Memo = TextToValue(displayText_, registers_.DecSep);
    ShowMemoryState();
}

void TCalculator::ButtonMplusClick()
{
    registers_.Memo = Add(TextToValue(displayText_, registers_.DecSep), registers_.Memo);
    ShowMemoryState();
}

void TCalculator::ButtonRMClick()
{
    EnterValue(registers_.Memo);
}

bool TCalculator::Paste(std::u32string_view text)
{
    const std::optional<long double> value = PastedNumber(text, registers_.DecSep);
    if (value)
        EnterValue(*value);
    return value.has_value();
}

// The value passes through its display text, so it is rounded to 15
// digits, and it can be edited like a typed number. In the error state it
// replaces the error text; the keypad stays locked.
void TCalculator::EnterValue(long double value)
{
    SetDisplayText(ValueToText(value, registers_.DecSep));
    registers_.LButton = lbNum;
    TakeDisplayValue();
}

}  // namespace rechnomat
