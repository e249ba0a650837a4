#pragma once

namespace rechnomat {

// The four operations of the calculator in the 80-bit format, rounded to
// nearest. Where the exact result has no finite 80-bit value they throw
// instead of returning an infinity or a NaN:
//   EZeroDivide  a non-zero value divided by zero     (1 ÷ 0)
//   EInvalidOp   zero divided by zero                 (0 ÷ 0)
//   EOverflow    beyond the largest finite magnitude  (1E4932 × 10)
// Results below the normal range pass as subnormal values or zero.
// The failures are read off operands and results, not from status flags
// or traps, which an optimising compiler is free to move.
long double Add(long double left, long double right);
long double Subtract(long double left, long double right);
long double Multiply(long double left, long double right);
long double Divide(long double left, long double right);

// Puts the floating-point unit in its start-up state: 64-bit significand,
// rounding to nearest, no traps, no pending flags. Called once at start-up.
void ResetFloatEnvironment();

}  // namespace rechnomat
