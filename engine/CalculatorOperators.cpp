#include "engine/Arithmetic.h"
#include "engine/Calculator.h"
#include "engine/Exceptions.h"
#include "engine/NumberText.h"

namespace rechnomat {

namespace {

// 0.01 rounded to the 80-bit format; 100 is exact.
constexpr long double OnePercent = 0.01L;
constexpr long double Hundred = 100;

}  // namespace

// One step of the pending operator. Its failures become error texts; an
// overflow and a division by zero read alike.
void TCalculator::Calculate()
{
    TRegisters& r = registers_;
    try {
        switch (r.LAction) {
        case TOperator::Plus: r.PrevVal = Add(r.PrevVal, r.LastVal); break;
        case TOperator::Minus: r.PrevVal = Subtract(r.PrevVal, r.LastVal); break;
        case TOperator::Times: r.PrevVal = Multiply(r.PrevVal, r.LastVal); break;
        case TOperator::Divide: r.PrevVal = Divide(r.PrevVal, r.LastVal); break;
        case TOperator::None: break;
        }
    } catch (const EInvalidOp&) {
        ShowError(U"ERROR - DIVIDE ERROR");
    } catch (const EZeroDivide&) {
        ShowError(U"ERROR - OVERFLOW");
    } catch (const EOverflow&) {
        ShowError(U"ERROR - OVERFLOW");
    }
}

void TCalculator::ShowError(std::u32string_view Text)
{
    SetDisplayText(std::u32string(Text));
    SetKeypadEnabled(false);
}

// Completes the pending operation (strictly left to right) and records the
// new operator.
void TCalculator::ButtonPlusClick(TOperator operation)
{
    TRegisters& r = registers_;
    if (r.LButton == lbNum)
        TakeDisplayValue();
    if (r.LButton == lbNum && r.LAction != TOperator::None)
        Calculate();
    if (r.LAction != TOperator::None) {
        if (ShowsError())
            return;
        SetDisplayText(ValueToText(r.PrevVal, r.DecSep));
    }
    r.LAction = operation;
    r.LButton = lbAction;
}

// Applies the pending operator; pressed again, repeats it with the same
// right operand.
void TCalculator::ButtonResultClick()
{
    if (registers_.LButton == lbNum)
        TakeDisplayValue();
    Calculate();
    if (ShowsError())
        return;
    SetDisplayText(ValueToText(registers_.PrevVal, registers_.DecSep));
    registers_.LButton = lbResult;
}

// Percent relative to the pending operator: add or subtract that percentage
// of the accumulator, take the percentage, or express the quotient in
// percent. Only the step through Calculate turns failures into error texts.
void TCalculator::ButtonPercentClick()
{
    TRegisters& r = registers_;
    if (r.LButton == lbNum)
        TakeDisplayValue();
    if (r.LAction != TOperator::None && r.LButton == lbNum) {
        switch (r.LAction) {
        case TOperator::Plus:
        case TOperator::Minus:
            r.LastVal = Multiply(Multiply(r.PrevVal, r.LastVal), OnePercent);
            Calculate();
            if (ShowsError())
                return;
            break;
        case TOperator::Times: r.PrevVal = Multiply(Multiply(r.PrevVal, r.LastVal), OnePercent); break;
        case TOperator::Divide: r.PrevVal = Multiply(Divide(r.PrevVal, r.LastVal), Hundred); break;
        case TOperator::None: break;
        }
    }
    SetDisplayText(ValueToText(r.PrevVal, r.DecSep));
    r.LButton = lbResult;
}

}  // namespace rechnomat
