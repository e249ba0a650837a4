/*
 * Fixes the text the display shows for an 80-bit value: at most 15 significant digits, plain from
 * 0,0001 up to below 1E15 and scientific outside that. One table goes through the whole of
 * ValueToText, another through LayOut alone, which places digits that are already rounded. The
 * last tests feed the texts back through TextToValue to see that they show the same again.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/Arithmetic.h"
#include "engine/NumberText.h"
#include "tests/engine/TestValues.h"

namespace rechnomat {
namespace {

using test::Bits;
using test::U32;

struct ValueCase {
    const char* name;
    long double value;
    const char* text;  // with "," as separator
};

class ValueToTextCases : public testing::TestWithParam<ValueCase> {};

TEST_P(ValueToTextCases, ShowsTheDisplayText)
{
    EXPECT_EQ(ValueToText(GetParam().value, U','), U32(GetParam().text));
}

// Subnormals and negative zero show as a bare "0". Rounding comes before the choice of form, so
// 999999999999999,5 becomes 1E15 and 0,00009999999999999995 becomes 0,0001. It goes through 18
// digits first: 1000000000000004995 ties there and becomes 1,00000000000000500E18, whose half then
// rounds up to 1,00000000000001E18, where going straight to 15 digits would give 1E18. At the 15th
// digit a half goes away from zero, for negative values too.
const ValueCase Examples[] = {
    {"PositiveZero", 0.0L, "0"},
    {"NegativeZero", -0.0L, "0"},
    {"SmallestSubnormal", Bits(test::SmallestSubnormal), "0"},
    {"LargestNegativeSubnormal", Bits("80007FFFFFFFFFFFFFFF"), "0"},
    {"One", 1.0L, "1"},
    {"MinusHalf", -0.5L, "-0,5"},
    {"TwelveAndAHalf", 12.5L, "12,5"},
    {"OneThird", Divide(1, 3), "0,333333333333333"},
    {"TwoThirds", Divide(2, 3), "0,666666666666667"},
    {"MinusTwoThirds", Divide(-2, 3), "-0,666666666666667"},
    {"TenThirds", Divide(10, 3), "3,33333333333333"},
    {"TwentyTwoSevenths", Divide(22, 7), "3,14285714285714"},
    {"PointOnePlusPointTwo", Add(TextToValue(U"0,1", U','), TextToValue(U"0,2", U',')), "0,3"},
    {"TenToThe14", 1e14L, "100000000000000"},
    {"FifteenNines", 999999999999999.0L, "999999999999999"},
    {"FifteenNinesAndAHalf", 999999999999999.5L, "1E15"},
    {"TenToThe15", 1e15L, "1E15"},
    {"SixteenDigits", 1234567890123456.0L, "1,23456789012346E15"},
    {"EighteenDigits", 123456789012345678.0L, "1,23456789012346E17"},
    {"TenToThe20", 1e20L, "1E20"},
    {"TwoToThe64", 18446744073709551616.0L, "1,84467440737096E19"},
    {"HalfAtFifteenthDigit", 100000000000000.5L, "100000000000001"},
    {"NegativeHalfAtFifteenthDigit", -100000000000000.5L, "-100000000000001"},
    {"HalfAfterSeparator", 1234567890123.125L, "1234567890123,13"},
    {"Thousandth", Divide(1, 1000), "0,001"},
    {"TenThousandth", Divide(1, 10000), "0,0001"},
    {"HundredThousandth", Divide(1, 100000), "1E-5"},
    {"FiveHundredThousandths", Divide(5, 100000), "5E-5"},
    {"JustBelowFixed", Divide(99999, 1000000000), "9,9999E-5"},
    {"RoundsUpIntoFixed", TextToValue(U"0,00009999999999999995", U','), "0,0001"},
    {"OneThreeThousandth", Divide(1, 3000), "0,000333333333333333"},
    {"MinusOneThreeThousandth", Divide(-1, 3000), "-0,000333333333333333"},
    {"TenToThe100", TextToValue(U"1E100", U','), "1E100"},
    {"SmallScientific", TextToValue(U"1,5E-300", U','), "1,5E-300"},
    {"Largest", Bits(test::Largest), "1,18973149535723E4932"},
    {"NegatedSmallestNormal", -Bits(test::SmallestNormal), "-3,36210314311209E-4932"},
    // The 15-digit rounding looks at the 18-digit form, not the exact value.
    {"DecidedOnEighteenDigits", TextToValue(U"0,1234567890123105", U','), "0,123456789012311"},
    {"EighteenDigitsCarryToPower", TextToValue(U"99999999999999,95", U','), "100000000000000"},
    // An exact tie at the 18th digit rounds to ...500, which then rounds up.
    {"EighteenDigitTie", 1000000000000004995.0L, "1,00000000000001E18"},
    {"LongestScientific", TextToValue(U"-1,23456789012345E-1000", U','), "-1,23456789012345E-1000"},
};

INSTANTIATE_TEST_SUITE_P(Examples, ValueToTextCases, testing::ValuesIn(Examples), test::CaseName());

struct LayoutCase {
    const char* name;
    // Sign, digits, and the place of the separator counted from before the first digit: "125" with
    // 2 is 12,5, and "5" with 0 is 0,5.
    DecimalForm form;
    const char* text;
};

class LayOutCases : public testing::TestWithParam<LayoutCase> {};

TEST_P(LayOutCases, PlacesDigitsSeparatorAndExponent)
{
    EXPECT_EQ(LayOut(GetParam().form, U','), U32(GetParam().text));
}

// Places from -3 to 15 are written plainly; -4 and 16 are the first scientific ones on either
// side. The exponent shown is one less than the place, since one digit stands before the
// separator: 4933 gives E4932.
const LayoutCase Layouts[] = {
    {"Zero", {false, "", 0}, "0"},
    {"IntegerPaddedWithZeros", {false, "1", 15}, "100000000000000"},
    {"IntegerAndFraction", {true, "125", 2}, "-12,5"},
    {"FractionBelowOne", {false, "5", 0}, "0,5"},
    {"SmallestFixed", {false, "1", -3}, "0,0001"},
    {"LargestScientificBelow", {false, "9", -4}, "9E-5"},
    {"SmallestScientificAbove", {false, "1", 16}, "1E15"},
    {"ScientificWithFraction", {true, "15", -299}, "-1,5E-300"},
    {"FourDigitExponent", {false, "118973149535723", 4933}, "1,18973149535723E4932"},
};

INSTANTIATE_TEST_SUITE_P(Forms, LayOutCases, testing::ValuesIn(Layouts), test::CaseName());

TEST(ValueToText, UsesTheGivenSeparatorWhichMayBeAnyCharacter)
{
    EXPECT_EQ(ValueToText(12.5L, U'.'), U"12.5");
    EXPECT_EQ(ValueToText(1.5e-300L, U'.'), U"1.5E-300");
    EXPECT_EQ(ValueToText(-0.25L, U'\u066B'), U"-0\u066B25");
}

// Random bit patterns over the whole exponent range: the text stays within
// the display's 23 characters and reads back to a value with the same text.
// Only the values just below the smallest normal one's text read back as
// subnormals, which show as 0.
TEST(ValueToText, TextReadsBackToTheSameText)
{
    std::mt19937_64 random(20261214);
    for (int i = 0; i < 200000; ++i) {
        // This gives 1 to 0x7FFE, the exponents of normal numbers; 0 belongs to zero and
        // subnormals, 0x7FFF to infinity and NaN.
        const auto exponent = static_cast<std::uint16_t>(1 + random() % 0x7FFE);
        // Bit 63 is the leading 1, which this format stores and a normal number must have set.
        // Values in braces are evaluated from left to right, so the seed fixes which draw becomes
        // the sign and which the significand.
        const ExtendedBits bits{(random() & 1) != 0, exponent, random() | (1ULL << 63)};
        const long double value = ValueOf(bits);
        const std::u32string text = ValueToText(value, U',');
        // The longest form is like "-1,23456789012345E-1000": sign, 15 digits, separator, E, sign
        // and four exponent digits.
        ASSERT_LE(text.size(), 23U) << test::Hex(value);
        // Texts are compared, not values: 15 digits cannot tell apart all 64-bit significands, so
        // the value read back may differ from the first.
        const std::u32string again = ValueToText(TextToValue(text, U','), U',');
        if (exponent == 1 && again == U"0")
            continue;
        ASSERT_EQ(again, text) << test::Hex(value);
    }
}

TEST(ValueToText, SmallestNormalReadsBackAsSubnormal)
{
    // The smallest normal value is about 3,362103143112093E-4932, so its 15-digit text is rounded
    // down and names a slightly smaller number, which has to be stored as a subnormal.
    const long double readBack = TextToValue(U"3,36210314311209E-4932", U',');
    EXPECT_EQ(BitsOf(readBack).exponent, 0);
    EXPECT_EQ(ValueToText(readBack, U','), U"0");
}

}  // namespace
}  // namespace rechnomat
