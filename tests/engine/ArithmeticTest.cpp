#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>

#include "engine/Arithmetic.h"
#include "engine/Exceptions.h"
#include "tests/engine/TestValues.h"

namespace rechnomat {
namespace {

using test::Bits;

// Opaque to the optimiser, so that every operation below runs at run time.
long double Opaque(long double value)
{
    volatile long double copy = value;
    return copy;
}

TEST(Arithmetic, TheEnvironmentIsTheExtendedFormat)
{
    std::printf("LDBL_MANT_DIG=%d LDBL_MAX_EXP=%d FLT_EVAL_METHOD=%d\n", LDBL_MANT_DIG, LDBL_MAX_EXP, FLT_EVAL_METHOD);
    const long double epsilon = std::ldexp(Opaque(1), -63);
    EXPECT_EQ(Subtract(Add(Opaque(1), epsilon), 1), epsilon) << "a 64-bit significand";
}

struct Failure {
    const char* name;
    long double (*operation)(long double, long double);
    long double left;
    long double right;
    const char* message;
};

class ArithmeticFailures : public testing::TestWithParam<Failure> {};

TEST_P(ArithmeticFailures, ThrowInsteadOfInfinityOrNaN)
{
    const Failure& failure = GetParam();
    try {
        const long double result = failure.operation(Opaque(failure.left), Opaque(failure.right));
        FAIL() << "returned " << test::Hex(result);
    } catch (const ECalcError& error) {
        EXPECT_STREQ(error.what(), failure.message);
    }
}

const char* const ZeroDivide = "Floating point division by zero";
const char* const InvalidOp = "Invalid floating point operation";
const char* const Overflow = "Floating point overflow";

const Failure Failures[] = {
    {"OneByZero", Divide, 1, 0, ZeroDivide},
    {"MinusOneByNegativeZero", Divide, -1, -0.0L, ZeroDivide},
    {"SubnormalByZero", Divide, Bits(test::SmallestSubnormal), 0, ZeroDivide},
    {"ZeroByZero", Divide, 0, 0, InvalidOp},
    {"NegativeZeroByZero", Divide, -0.0L, 0, InvalidOp},
    {"LargestTimesTwo", Multiply, Bits(test::Largest), 2, Overflow},
    {"LargestPlusLargest", Add, Bits(test::Largest), Bits(test::Largest), Overflow},
    {"MinusLargestMinusLargest", Subtract, -Bits(test::Largest), Bits(test::Largest), Overflow},
    {"LargestBySmallNumber", Divide, Bits(test::Largest), 0.5L, Overflow},
};

INSTANTIATE_TEST_SUITE_P(Table, ArithmeticFailures, testing::ValuesIn(Failures), test::CaseName());

TEST(Arithmetic, RoundsToNearestTiesToEven)
{
    const long double halfUnit = std::ldexp(Opaque(1), -64);
    EXPECT_EQ(Add(1, halfUnit), 1.0L) << "a tie goes to the even neighbour";
    EXPECT_EQ(Add(1, 3 * halfUnit), 1 + 4 * halfUnit) << "a tie from odd goes up";
    EXPECT_EQ(test::Hex(Divide(Opaque(2), 3)), "3FFEAAAAAAAAAAAAAAAB");
    EXPECT_EQ(test::Hex(Divide(Opaque(-1), 3)), "BFFDAAAAAAAAAAAAAAAB");
}

TEST(Arithmetic, UnderflowAndInexactPassSilently)
{
    const long double smallest = Bits(test::SmallestNormal);
    EXPECT_EQ(test::Hex(Divide(Opaque(smallest), 2)), "00004000000000000000");
    EXPECT_EQ(Multiply(Opaque(smallest), smallest), 0.0L);
    EXPECT_EQ(Subtract(Bits(test::Largest), 1), Bits(test::Largest));
    EXPECT_EQ(Add(Bits(test::Largest), -Bits(test::Largest)), 0.0L);
}

TEST(Arithmetic, ResetRestoresRoundingToNearest)
{
    std::fesetround(FE_UPWARD);
    ResetFloatEnvironment();
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
    EXPECT_EQ(Add(1, std::ldexp(Opaque(1), -64)), 1.0L);
}

}  // namespace
}  // namespace rechnomat
