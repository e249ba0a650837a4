#include "Arithmetic.h"
#include "Calculator.h"
#include "NumberText.h"

namespace rechnomat {

// The indicator follows the value just stored; a negative zero is zero.
void TCalculator::ShowMemoryState()
{
    window_.ShowMemoryIndicator(registers_.Memo != 0);
}

void TCalculator::ButtonxMClick()
{
    registers_.Memo = TextToValue(displayText_);
    ShowMemoryState();
}

void TCalculator::ButtonMplusClick()
{
    registers_.Memo = Add(TextToValue(displayText_), registers_.Memo);
    ShowMemoryState();
}

// The recalled value passes through its display text, so it is rounded to
// 15 digits, and it can be edited like a typed number.
void TCalculator::ButtonRMClick()
{
    SetDisplayText(ValueToText(registers_.Memo));
    registers_.LButton = lbNum;
    TakeDisplayValue();
}

}  // namespace rechnomat
