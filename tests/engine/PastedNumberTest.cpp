/*
 * Checks which pasted texts count as a number, first on PastedNumber alone and then through a
 * replayed calculator. One parameterized test takes both the table of numbers and the table of
 * refused texts. The Paste tests then show what an accepted number does to the registers and the
 * display, and that a refused one only rings the bell.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/NumberText.h"
#include "engine/PastedNumber.h"
#include "tests/engine/KeyReplay.h"
#include "tests/engine/TestValues.h"

namespace rechnomat {
namespace {

using test::Hex;
using test::U32;

struct PasteCase {
    const char* name;
    const char* text;  // UTF-8
    char32_t separator;
    const char* number;  // the value, with a decimal point; nullptr: no number
};

class PastedTexts : public testing::TestWithParam<PasteCase> {};

TEST_P(PastedTexts, HoldTheNumberOrNone)
{
    const PasteCase& row = GetParam();
    const std::optional<long double> value = PastedNumber(U32(row.text), row.separator);
    // The message after << is built only when the expectation fails, so *value is read only when
    // there is one. In the last branch the expected text passes through TextToValue, so both sides
    // are rounded to 80 bits alike and can be compared bit for bit.
    if (row.number == nullptr)
        EXPECT_FALSE(value.has_value()) << Hex(*value);
    else if (!value)
        ADD_FAILURE() << "no number";
    else
        EXPECT_EQ(Hex(*value), Hex(TextToValue(U32(row.number), U'.')));
}

const PasteCase Numbers[] = {
    {"Comma", "12,5", U',', "12.5"},
    {"Point", "12.5", U'.', "12.5"},
    {"NegativeScientific", "-1,5E-7", U',', "-0.00000015"},
    {"LowerCaseExponent", "2.5e3", U'.', "2500"},
    {"GroupedBySpaces", "1 234 567,5", U',', "1234567.5"},
    {"GroupedByNoBreakSpaces", "1\u00A0234\u00A0567,5", U',', "1234567.5"},
    {"GroupedByNarrowNoBreakSpaces", "1\u202F234\u202F567,5", U',', "1234567.5"},
    {"GroupedWithPoint", "-7 654 321.25", U'.', "-7654321.25"},
    {"GroupedFraction", "0,123 456", U',', "0.123456"},
    {"PaddedByTabsAndCrLf", "\t 42,5 \r\n", U',', "42.5"},
    {"SpreadsheetCell", "1 234,5\n", U',', "1234.5"},
    {"LoneSeparator", ",", U',', "0"},
    {"AtTheTopOfTheRange", "1,18973149535723E4932", U',', "1.18973149535723E4932"},
    {"AfterAByteOrderMark", "\uFEFF12,5", U',', "12.5"},
    {"SpaceSeparator", "12 5", U' ', "12.5"},
    {"NoBreakSpaceSeparator", "12\u00A05", U'\u00A0', "12.5"},
    {"NarrowNoBreakSpaceSeparatorGroupedBySpaces", "1 234\u202F5", U'\u202F', "1234.5"},
};

// A grouping space needs a digit on both sides, so "1 ,5", "- 5" and "1 E5" are refused, as is a
// double space. The other of comma and point is not taken for grouping: "1.234,5" does not become
// 1234.5. "2E4932" is well formed but above the largest 80-bit value, about 1.19E4932, and counts
// as no number.
const PasteCase NonNumbers[] = {
    {"PointWithComma", "12.5", U',', nullptr},
    {"CommaWithPoint", "12,5", U'.', nullptr},
    {"PointGroupsCommaSeparates", "1.234,5", U',', nullptr},
    {"CommaGroupsPointSeparates", "1,234.5", U'.', nullptr},
    {"CommaGroupsWithComma", "1,234,5", U',', nullptr},
    {"ZlotySign", "12,50 zł", U',', nullptr},
    {"EuroSign", "€12,50", U',', nullptr},
    {"DollarSign", "$12.50", U'.', nullptr},
    {"Sum", "2+3", U',', nullptr},
    {"Formula", "=A1*2", U',', nullptr},
    {"Empty", "", U',', nullptr},
    {"SpacesOnly", "  \t\r\n", U',', nullptr},
    {"BeyondTheRange", "2E4932", U',', nullptr},
    {"TwoSpacesBetweenDigits", "1  234", U',', nullptr},
    {"SpaceBeforeSeparator", "1 ,5", U',', nullptr},
    {"SpaceAfterSign", "- 5", U',', nullptr},
    {"SpaceBeforeExponent", "1 E5", U',', nullptr},
    {"NoBreakSpaceAround", "\u00A012", U',', nullptr},
    {"Apostrophes", "1'234", U',', nullptr},
    {"LineBreakInside", "12\n34", U',', nullptr},
    {"TwoNumbers", "12\t34,5", U',', nullptr},
    {"ErrorText", "ERROR - OVERFLOW", U',', nullptr},
    {"ByteOrderMarkInside", "12\uFEFF5", U',', nullptr},
    {"TwoSpaceSeparators", "1 2 5", U' ', nullptr},
};

INSTANTIATE_TEST_SUITE_P(Numbers, PastedTexts, testing::ValuesIn(Numbers), test::CaseName());
INSTANTIATE_TEST_SUITE_P(NonNumbers, PastedTexts, testing::ValuesIn(NonNumbers), test::CaseName());

// The limit is on the text as pasted, padding included.
TEST(PastedNumber, LooksAtAThousandCharactersAtMost)
{
    // 996 spaces and the four characters of "12,5" make exactly 1000; one space more and the same
    // number is refused. Below, "0," with 997 zeros and a 1 is again 1000 characters.
    EXPECT_EQ(PastedNumber(std::u32string(996, U' ') + U"12,5", U','), 12.5L);
    EXPECT_FALSE(PastedNumber(std::u32string(997, U' ') + U"12,5", U','));
    EXPECT_TRUE(PastedNumber(U"0," + std::u32string(997, U'0') + U"1", U','));
    EXPECT_FALSE(PastedNumber(U"0," + std::u32string(998, U'0') + U"1", U','));
}

// TextToValue would read "12" and stop at the NUL.
TEST(PastedNumber, ATextWithANulIsNoNumber)
{
    // The explicit length keeps the NUL and what follows in the string; built from the bare
    // literal it would end at "12" and be a number.
    EXPECT_FALSE(PastedNumber(std::u32string(U"12\0junk", 7), U','));
    EXPECT_FALSE(PastedNumber(std::u32string(U"12\0", 3), U','));
}

TEST(Paste, IsTheOperandAsARecalledValueIs)
{
    test::TKeyReplay replay;
    // The paste becomes the second operand of the pending addition: 2 + 1234,5 = 1236,5, and
    // LastVal keeps the 1234,5.
    replay.Keys("2 +").Paste("1 234,5\r\n").Keys("=");
    EXPECT_EQ(replay.Field("display"), "1236,5");
    EXPECT_EQ(replay.Field("LastVal"), "1234,5");
    EXPECT_EQ(replay.Field("bells"), "0");

    test::TKeyReplay first;
    first.Paste("-7");
    EXPECT_EQ(first.Field("PrevVal"), "-7");
    EXPECT_EQ(first.Field("LastVal"), "-7");
    EXPECT_EQ(first.Field("LButton"), "lbNum");
}

TEST(Paste, ShowsTheValueAsTheDisplayDoesAndIsEditedAsTyped)
{
    test::TKeyReplay replay;
    replay.Paste("0,12345678901234567");
    EXPECT_EQ(replay.Field("display"), "0,123456789012346");
    // The pasted 1500 stays open for editing: 7 makes it 15007, and the two < take it to 1500 and
    // then 150. The double space between them gives an empty name, which Keys skips.
    replay.Keys("C").Paste(" 1 500 ").Keys("7 <  <");
    EXPECT_EQ(replay.Field("display"), "150");
    EXPECT_EQ(replay.Field("PrevVal"), "150");
}

TEST(Paste, ReplacesTheErrorTextAndLeavesTheKeypadLocked)
{
    test::TKeyReplay replay;
    // The 5 and the pending division outlive the error, so the pasted 4 gives 5 ÷ 4 = 1,25.
    replay.Keys("5 ÷ 0 =").Paste("4").Keys("=");
    EXPECT_EQ(replay.Field("display"), "1,25");
    EXPECT_EQ(replay.Field("keypad"), "locked");
    EXPECT_EQ(replay.Field("reports"), "(none)");
}

TEST(Paste, OfNoNumberChangesNothing)
{
    test::TKeyReplay replay;
    // Both "3.5", which has the wrong separator here, and the empty text ring the bell. The 3
    // typed before them is still open, so the later 4 extends it to 34 and 2 + 34 gives 36.
    replay.Keys("4 >M C 2 + 3").Paste("3.5").Paste("");
    EXPECT_EQ(replay.Field("bells"), "2");
    EXPECT_EQ(replay.Field("display"), "3");
    EXPECT_EQ(replay.Field("PrevVal"), "2");
    EXPECT_EQ(replay.Field("LastVal"), "2");
    EXPECT_EQ(replay.Field("LAction"), "+");
    EXPECT_EQ(replay.Field("Memo"), "4");
    replay.Keys("4 =");
    EXPECT_EQ(replay.Field("display"), "36") << "the typed number stays open";
}

TEST(Paste, TakesTheCalculatorsSeparator)
{
    test::TKeyReplay replay(U'.');
    replay.Paste("1 234.5");
    EXPECT_EQ(replay.Field("display"), "1234.5");
    replay.Paste("1,5");
    EXPECT_EQ(replay.Field("bells"), "1");
}

}  // namespace
}  // namespace rechnomat
