/*
 * Computes in long double and turns an infinite result into an exception, while division tests for
 * a zero divisor beforehand, so that 0 ÷ 0 and 1 ÷ 0 can be told apart.
 */
#include "engine/Arithmetic.h"

#include <cfenv>
#include <cmath>

#include "engine/Exceptions.h"
#include "engine/ExtendedFormat.h"

namespace rechnomat {

namespace {

// Operands are always finite, so an infinite result can only be an overflow.
long double Checked(long double result)
{
    if (std::isinf(result))
        throw EOverflow();
    return result;
}

}  // namespace

long double Add(long double left, long double right)
{
    return Checked(left + right);
}

long double Subtract(long double left, long double right)
{
    return Checked(left - right);
}

long double Multiply(long double left, long double right)
{
    return Checked(left * right);
}

long double Divide(long double left, long double right)
{
    // Negative zero compares equal to 0, so it is caught here too, as divisor or dividend.
    if (right == 0) {
        if (left == 0)
            throw EInvalidOp();
        throw EZeroDivide();
    }
    return Checked(left / right);
}

void ResetFloatEnvironment()
{
    std::fesetenv(FE_DFL_ENV);
}

}  // namespace rechnomat
