/*
 * Fixes how a text becomes an 80-bit value: a table of short texts first, then other separators,
 * NULs, very long texts and random ones. Most expectations are stored bits, because == cannot tell
 * -0 from 0 and a decimal text can hide a difference in the last bit. A text that is no number or
 * is too large has to give EConvertError, while one too small gives a zero that keeps its sign.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/Exceptions.h"
#include "engine/NumberText.h"
#include "tests/engine/TestValues.h"

namespace rechnomat {
namespace {

using namespace std::string_literals;
using test::Hex;
using test::U32;

struct TextCase {
    const char* name;
    const char* text;  // UTF-8, with "," as separator
    // Four digits of sign and exponent, where 3FFF stands for 2^0, then sixteen of significand
    // with its leading 1 stored. 5 is 1.25 × 2^2, hence 4001 and A000000000000000; the sign adds
    // 8000 to the front, so -5 begins with C001.
    const char* hex;   // nullptr: the text is not a number
};

class TextToValueCases : public testing::TestWithParam<TextCase> {};

TEST_P(TextToValueCases, ReadsTheValueOrFails)
{
    const std::u32string text = U32(GetParam().text);
    if (GetParam().hex == nullptr) {
        try {
            TextToValue(text, U',');
            FAIL() << "no EConvertError";
        } catch (const EConvertError& error) {
            // The quoted text is the untrimmed input in UTF-8: for three spaces, the message has
            // three spaces between its quotes.
            EXPECT_EQ(error.Message(), "'" + std::string(GetParam().text) + "' is not a valid floating point value");
        }
    } else {
        EXPECT_EQ(Hex(TextToValue(text, U',')), GetParam().hex);
    }
}

// An exponent without digits counts as zero, so "1E-" is 1, and only plain spaces may surround the
// number. Rounding is to nearest, ties to even: 1 + 2^-64 lies halfway between 1 and its neighbour
// 1 + 2^-63 and goes to 1, whose last bit is 0, while 1 + 3 × 2^-64 goes up to the significand
// ending in 2. The same holds at the ends of the range, where half the smallest subnormal decides
// between zero and that subnormal.
const TextCase Examples[] = {
    {"Zero", "0", "00000000000000000000"},
    {"ZeroWithSeparator", "0,", "00000000000000000000"},
    {"NegativeZero", "-0,", "80000000000000000000"},
    {"LoneSeparator", ",", "00000000000000000000"},
    {"SignedLoneSeparator", "-,", "80000000000000000000"},
    {"FractionOnly", ",5", "3FFE8000000000000000"},
    {"TrailingSeparator", "5,", "4001A000000000000000"},
    {"Minus", "-5", "C001A000000000000000"},
    {"Plus", "+5", "4001A000000000000000"},
    {"LeadingZeros", "007", "4001E000000000000000"},
    {"Spaces", "   12,5  ", "4002C800000000000000"},
    {"ScientificFromDisplay", "1,23456789012346E17", "4037DB4DA5D3187A4800"},
    {"NegativeExponent", "1E-5", "3FEEA7C5AC471B478423"},
    {"LowerCaseExponent", "1e5", "400FC350000000000000"},
    {"EmptyExponent", "1E", "3FFF8000000000000000"},
    {"SignOnlyExponent", "1E-", "3FFF8000000000000000"},
    {"PlusOnlyExponent", "1E+ ", "3FFF8000000000000000"},
    {"Exponent500", "1E500", "467BF9B2FF649B8695D7"},
    {"Exponent500LeadingZeros", "1E00500", "467BF9B2FF649B8695D7"},
    {"LargestPowerOfTen", "1E4932", "7FFED72CB2A95C7EF6CD"},
    {"LargestFinite", "1,18973149535723176502E4932", "7FFEFFFFFFFFFFFFFFFF"},
    {"JustBelowOverflowThreshold", "1,18973149535723176505351158981E4932", "7FFEFFFFFFFFFFFFFFFF"},
    {"JustAboveOverflowThreshold", "1,18973149535723176505351158983E4932", nullptr},
    {"Overflow", "2E4932", nullptr},
    {"FarUnderflow", "1E-4999", "00000000000000000000"},
    {"NegativeUnderflowKeepsSign", "-1E-4999", "80000000000000000000"},
    {"SmallestSubnormal", "3,6451995318824746E-4951", "00000000000000000001"},
    {"JustBelowHalfSmallestSubnormal", "1,8225997659412373012642029668E-4951", "00000000000000000000"},
    {"JustAboveHalfSmallestSubnormal", "1,8225997659412373012642029669E-4951", "00000000000000000001"},
    {"SmallestNormalShownReadsSubnormal", "3,36210314311209E-4932", "00007FFFFFFFFFFFDA6D"},
    {"ExactTieRoundsToEven", "1,00000000000000000005421010862427522170037264004349708557128906250",
     "3FFF8000000000000000"},
    {"AboveTieRoundsUp", "1,000000000000000000054210108624275221700372640043497085571289062501",
     "3FFF8000000000000001"},
    {"OddTieRoundsUp", "1,00000000000000000016263032587282566510111792013049125671386718750", "3FFF8000000000000002"},
    {"PointWithCommaSeparator", "0.5", nullptr},
    {"Thousands", "1 000", nullptr},
    {"MinusAlone", "-", nullptr},
    {"PlusAlone", "+", nullptr},
    {"Empty", "", nullptr},
    {"SpacesOnly", "   ", nullptr},
    {"ExponentAlone", "E5", nullptr},
    {"TwoSeparators", "1,2,3", nullptr},
    {"TwoSigns", "--5", nullptr},
    {"TrailingSign", "5-", nullptr},
    {"ErrorText", "ERROR - OVERFLOW", nullptr},
    {"ExponentDigitAfter500", "1E5000", nullptr},
    {"LargeExponentOverflows", "1E4999", nullptr},
    {"TabIsNotASpace", "\t1", nullptr},
    // clang-format off
    {"NonBreakingSpace", "\xC2\xA0" "1", nullptr},
    // clang-format on
    {"SpaceInsideExponent", "1E 5", nullptr},
    {"FullwidthDigit", "\xEF\xBC\x91", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Examples, TextToValueCases, testing::ValuesIn(Examples), test::CaseName());

TEST(TextToValue, OnlyTheGivenSeparatorSeparates)
{
    EXPECT_EQ(TextToValue(U"0.5", U'.'), 0.5L);
    EXPECT_THROW(TextToValue(U"0,5", U'.'), EConvertError);
    // The separator may lie outside ASCII; -0.25 has an exact binary form, so == is enough here.
    EXPECT_EQ(TextToValue(U"-0\u066B25", U'\u066B'), -0.25L);
}

TEST(TextToValue, ANulEndsTheText)
{
    // The length of 7 carries the NUL and "junk" into the string, yet reading ends at the NUL and
    // gives 12.
    EXPECT_EQ(TextToValue(std::u32string(U"12\0junk", 7), U','), 12.0L);
}

TEST(TextToValue, MessageQuotesTheWholeTextPastANul)
{
    // clang-format off
    const std::u32string text(U"\0" "12", 3);
    try {
        TextToValue(text, U',');
        FAIL() << "no EConvertError";
    } catch (const EConvertError& error) {
        // Reading meets the NUL first and finds no number, but the message still holds all three
        // characters. The literal is split because \0 followed by 12 would be the single octal
        // escape \012, and the s suffix keeps the string from ending at the NUL.
        EXPECT_EQ(error.Message(), "'\0" "12' is not a valid floating point value"s);
    }
    // clang-format on
}

TEST(TextToValue, LongTextsReadExactly)
{
    // 100,000 digits: the value is that of its first few dozen digits...
    std::u32string thirds = U"3," + std::u32string(99998, U'3');
    EXPECT_EQ(Hex(TextToValue(thirds, U',')), Hex(TextToValue(U"3,333333333333333333333333333333", U',')));
    // ...unless a digit far beyond them decides a tie.
    std::u32string tie = U"1,00000000000000000005421010862427522170037264004349708557128906250";
    // The digits are exactly 1 + 2^-64, and zeros leave it a tie, which goes to the even 1. A
    // final 1 some 100,000 places out lifts it above the tie, so the last bit is set. Digits past
    // the needed precision can therefore not be dropped without noting whether one was nonzero.
    EXPECT_EQ(Hex(TextToValue(tie + std::u32string(99900, U'0'), U',')), "3FFF8000000000000000");
    EXPECT_EQ(Hex(TextToValue(tie + std::u32string(99900, U'0') + U"1", U',')), "3FFF8000000000000001");
    EXPECT_EQ(Hex(TextToValue(U"0," + std::u32string(99990, U'0') + U"1", U',')), "00000000000000000000");
    // 1E99999 written out has to end in the conversion error, not in infinity; the line before is
    // its counterpart, far below the smallest subnormal.
    EXPECT_THROW(TextToValue(U"1" + std::u32string(99999, U'0'), U','), EConvertError);
}

TEST(TextToValue, HostileTextsGiveAValueOrTheConversionError)
{
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937 random(7);
    const std::u32string alphabet = U"0123456789,.+-eE \0\t\uFFFD\U0010FFFF";
    for (int i = 0; i < 20000; ++i) {
        std::u32string text(random() % 40, U' ');
        // About one character in four is a raw 32-bit value, mostly outside Unicode; the rest come
        // from the alphabet, so that some texts come close to numbers.
        for (auto& c : text)
            c = (random() % 4 == 0) ? static_cast<char32_t>(random()) : alphabet[random() % alphabet.size()];
        try {
            const long double value = TextToValue(text, U',');
            // The highest exponent is that of infinity and NaN, neither of which may come out.
            // EConvertError is the other accepted outcome; a different exception would fail the
            // test.
            ASSERT_EQ(BitsOf(value).exponent == ExtendedMaxExponent, false) << test::Hex(value);
        } catch (const EConvertError&) {
        }
    }
}

}  // namespace
}  // namespace rechnomat
