#include <gtest/gtest.h>

#include <string>

#include "tests/engine/KeyReplay.h"
#include "tests/engine/TestValues.h"

namespace rechnomat {
namespace {

using test::TKeyReplay;

// Keys pressed from a fresh start (separator ","), then the fields expected
// as "field=value; field=value", each as TKeyReplay::Field shows it.
struct KeyCase {
    const char* name;
    const char* keys;
    const char* expected;
};

class KeySequences : public testing::TestWithParam<KeyCase> {};

TEST_P(KeySequences, LeaveTheDisplayAndRegisters)
{
    TKeyReplay replay;
    replay.Keys(GetParam().keys);
    std::string_view expected = GetParam().expected;
    while (!expected.empty()) {
        const std::size_t end = std::min(expected.find("; "), expected.size());
        const std::string_view pair = expected.substr(0, end);
        expected.remove_prefix(std::min(end + 2, expected.size()));
        const std::size_t equals = pair.find('=', 1);  // a field name is never empty
        EXPECT_EQ(replay.Field(pair.substr(0, equals)), pair.substr(equals + 1)) << pair.substr(0, equals);
    }
}

const KeyCase EntryCases[] = {
    {"Start", "", "display=0; keypad=enabled; indicator=hidden; LAction=(none); LButton=lbNum; PrevVal=0"},
    {"LoneZeroStaysSingle", "0 0", "display=0"},
    {"ZeroIsReplaced", "0 5", "display=5"},
    {"SecondSeparatorIgnored", "sep sep", "display=0,"},
    {"EighteenCharacters", "1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 sep", "display=123456789012345678"},
    {"SignCountsTowardEighteen", "1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 +/- 8", "display=-12345678901234567"},
    {"SignChangeTakesTheValue", "5 +/-", "display=-5; PrevVal=-5; LastVal=-5"},
    {"SignChangeTwice", "5 +/- +/-", "display=5; PrevVal=5"},
    {"SignChangeRefusedOnZero", "+/-", "display=0"},
    {"SignChangeOnSeparator", "sep +/-", "display=-0,"},
    {"BackspaceLeavesLoneMinus", "5 +/- <", "display=0; PrevVal=0"},
    {"BackspaceOnZero", "<", "display=0"},
    {"BackspaceOnSeparator", "sep <", "display=0"},
    {"BackspaceOfNegativeZero", "sep +/- <", "display=-0; PrevVal=0"},
    {"BackspaceTakesTheOperand", "1 2 + 3 4 <", "display=3; PrevVal=12; LastVal=3"},
    {"BackspaceIgnoredAfterOperator", "1 2 + <", "display=12; LButton=lbAction"},
    {"DigitAfterResultStartsAnew", "2 + 3 = 7", "display=7; PrevVal=0; LAction=(none); LButton=lbNum"},
    {"DigitAfterOperatorReplaces", "1 2 + 3", "display=3; PrevVal=12"},
    {"SeparatorAfterOperator", "1 2 + sep", "display=0,"},
    {"ClearKeepsMemory", "5 >M 3 + 4 C", "display=0; Memo=5; indicator=shown; PrevVal=0; LastVal=0; LAction=(none)"},
};

const KeyCase OperatorCases[] = {
    {"Walkthrough", "1 2 + 3 =", "display=15; PrevVal=15; LastVal=3; LAction=+; LButton=lbResult"},
    {"WalkthroughRepeated", "1 2 + 3 = =", "display=18"},
    {"ResultRepeats", "2 + 3 = = =", "display=11"},
    {"ResultRightAfterOperator", "2 + =", "display=4"},
    {"ResultRightAfterOperatorRepeats", "2 + = =", "display=6"},
    {"SquareThenRepeat", "2 x = =", "display=8"},
    {"ChainKeepsLastOperand", "3 + 4 x =", "display=28; LAction=x"},
    {"ChainShowsTheRunningResult", "3 + 4 x", "display=7; LButton=lbAction"},
    {"AccumulatorKeepsFullPrecision", "1 ÷ 3 x 3 =", "display=1"},
    {"ShownThirdInBetween", "1 ÷ 3 x", "display=0,333333333333333"},
    {"SecondOperatorReplacesFirst", "5 + x 2 =", "display=10"},
    {"DecimalSum", "0 sep 1 + 0 sep 2 =", "display=0,3"},
    {"FirstOperatorKeepsTypedText", "0 0 5 sep +", "display=5,; PrevVal=5; LButton=lbAction"},
    {"OperatorAfterResultContinues", "2 + 3 = x 4 =", "display=20"},
    {"SlashIsDivision", "9 / 4 =", "display=2,25; LAction=÷"},
    {"SignChangeOfAResult", "2 + 3 = +/-", "display=-5; PrevVal=5; LastVal=-5; LButton=lbResult"},
    {"SignChangedResultAsOperand", "2 + 3 = +/- =", "display=0"},
    {"OperatorShowsAccumulatorAgain", "2 + 3 = +/- +", "display=5"},
    {"SignChangeRefusedAfterOperator", "2 + +/-", "display=2; LastVal=2"},
};

const KeyCase ErrorCases[] = {
    {"DivisionByZero", "5 ÷ 0 =", "display=ERROR - OVERFLOW; keypad=locked; PrevVal=5; LButton=lbNum; reports=(none)"},
    {"ZeroByZero", "0 ÷ 0 =", "display=ERROR - DIVIDE ERROR; keypad=locked"},
    {"ChainedDivisionByZero", "5 ÷ 0 + ", "display=ERROR - OVERFLOW; keypad=locked; LAction=÷; LButton=lbNum"},
    {"OperatorConvertsTheErrorText", "5 ÷ 0 = +",
     "display=ERROR - OVERFLOW; LAction=÷; reports='ERROR - OVERFLOW' is not a valid floating point value."},
    {"ClearEndsTheErrorState", "5 ÷ 0 = C", "display=0; keypad=enabled; reports=(none)"},
    {"DigitsEditTheErrorText", "5 ÷ 0 = 7 7 7", "display=ERROR - OVERFLOW77; keypad=locked"},
    {"BackspaceEditsTheErrorText", "0 ÷ 0 = <",
     "display=ERROR - DIVIDE ERRO; reports='ERROR - DIVIDE ERRO' is not a valid floating point value."},
    {"SignChangeEditsTheErrorText", "5 ÷ 0 = +/-",
     "display=-ERROR - OVERFLOW; reports='-ERROR - OVERFLOW' is not a valid floating point value."},
    {"RecallReplacesTheErrorText", "4 >M C 5 ÷ 0 = M> =", "display=1,25; keypad=locked; LButton=lbResult"},
    {"PercentAfterFailedResult", "5 ÷ 0 = %",
     "display=ERROR - OVERFLOW; reports='ERROR - OVERFLOW' is not a valid floating point value."},
    {"ResultAfterErrorRepeatsTheFailure", "5 ÷ 0 = 2 C 5 ÷ 0 = =", "display=ERROR - OVERFLOW; keypad=locked"},
};

const KeyCase PercentCases[] = {
    {"AddPercent", "2 0 0 + 1 0 %", "display=220; LastVal=20; LButton=lbResult"},
    {"SubtractPercent", "2 0 0 - 1 0 %", "display=180"},
    {"TakePercent", "2 0 0 x 1 0 %", "display=20"},
    {"QuotientInPercent", "5 0 ÷ 2 0 0 %", "display=25"},
    {"ResultRepeatsAfterPercent", "2 0 0 + 1 0 % =", "display=240"},
    {"PercentWithoutOperator", "1 0 sep 5 0 %", "display=10,5; LButton=lbResult"},
    {"PercentRightAfterOperator", "2 0 0 + %", "display=200; LAction=+"},
    {"PercentRightAfterOperatorThenResult", "2 0 0 + % =", "display=400"},
    {"PercentDividesByZero", "5 0 ÷ 0 %",
     "display=0; PrevVal=50; LButton=lbNum; keypad=enabled; reports=Floating point division by zero."},
    {"PercentZeroByZero", "0 ÷ 0 %", "display=0; LButton=lbNum; reports=Invalid floating point operation."},
};

const KeyCase MemoryCases[] = {
    {"Store", "5 >M", "display=5; Memo=5; indicator=shown"},
    {"StoreZeroHidesIndicator", "5 >M C >M", "display=0; Memo=0; indicator=hidden"},
    {"StoreNegativeZeroHidesIndicator", "5 >M C sep +/- >M", "display=-0,; Memo=0; indicator=hidden"},
    {"TypedNumberStaysOpenAfterAdd", "3 M+ 4", "display=34; Memo=3; indicator=shown"},
    {"AddAccumulates", "3 M+ C 4 M+", "display=4; Memo=7"},
    {"RecalledOperand", "3 M+ C 4 M+ C 2 + M> =", "display=9; Memo=7; indicator=shown"},
    {"ResultSurvivesStore", "2 + 3 = >M 1", "display=1; Memo=5; LButton=lbNum; PrevVal=0"},
    {"RecallIsEditedAsTyped", "7 >M C M> 5", "display=75; Memo=7"},
    {"RecallRoundsToFifteenDigits", "1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 >M C M>",
     "display=1,23456789012346E17; Memo=1,23456789012346E17; PrevVal=1,23456789012346E17; LButton=lbNum"},
    {"RecalledTextTakesSeparator", "1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 x = = = = >M C M> sep",
     "display=1E75,; LButton=lbNum"},
    {"RecallShowsTheFormattedValue", "1 ÷ 3 = >M C M>", "display=0,333333333333333; PrevVal=0,333333333333333"},
    {"StoreOfTheErrorTextFails", "7 >M 5 ÷ 0 = >M",
     "Memo=7; indicator=shown; reports='ERROR - OVERFLOW' is not a valid floating point value."},
};

INSTANTIATE_TEST_SUITE_P(Entry, KeySequences, testing::ValuesIn(EntryCases), test::CaseName());
INSTANTIATE_TEST_SUITE_P(Operators, KeySequences, testing::ValuesIn(OperatorCases), test::CaseName());
INSTANTIATE_TEST_SUITE_P(Errors, KeySequences, testing::ValuesIn(ErrorCases), test::CaseName());
INSTANTIATE_TEST_SUITE_P(Percent, KeySequences, testing::ValuesIn(PercentCases), test::CaseName());
INSTANTIATE_TEST_SUITE_P(Memory, KeySequences, testing::ValuesIn(MemoryCases), test::CaseName());

// 10^17, the largest power of ten that can be typed, "x", then "=" pressed
// `presses` times: 10^(17 × (presses + 1)), which is 1E4930 after 289
// presses and beyond the 80-bit range after 290.
std::string PowerOfTenByRepeatedProduct(int presses)
{
    std::string keys = "1";
    for (int i = 0; i < 17; ++i)
        keys += " 0";
    keys += " x";
    for (int i = 0; i < presses; ++i)
        keys += " =";
    return keys;
}

TEST(Overflow, ShowsOverflowAndLocksUntilClear)
{
    TKeyReplay replay;
    replay.Keys(PowerOfTenByRepeatedProduct(300));
    EXPECT_EQ(replay.Field("display"), "ERROR - OVERFLOW") << "an overflow is not an underflow";
    EXPECT_EQ(replay.Field("keypad"), "locked");
    EXPECT_EQ(replay.Field("PrevVal"), "1E4930") << "the failed step leaves the accumulator";
    EXPECT_EQ(replay.Field("LButton"), "lbResult");
    replay.Keys("+");
    EXPECT_EQ(replay.Field("display"), "ERROR - OVERFLOW") << "the operator stops at the error text";
    EXPECT_EQ(replay.Field("LAction"), "x");
    EXPECT_EQ(replay.Field("reports"), "(none)");
    replay.Keys("C");
    EXPECT_EQ(replay.Field("keypad"), "enabled");
}

TEST(Overflow, AddToMemoryFailsAndKeepsMemory)
{
    TKeyReplay replay;
    replay.Keys(PowerOfTenByRepeatedProduct(289) + " x 1 0 0 = >M M+");
    EXPECT_EQ(replay.Field("display"), "1E4932");
    EXPECT_EQ(replay.Field("Memo"), "1E4932");
    EXPECT_EQ(replay.Field("indicator"), "shown");
    EXPECT_EQ(replay.Field("reports"), "Floating point overflow.");
}

TEST(Overflow, PercentFactorFailsUncaught)
{
    TKeyReplay replay;
    replay.Keys(PowerOfTenByRepeatedProduct(289) + " x 1 0 0 0 0 %");
    EXPECT_EQ(replay.Field("reports"), "Floating point overflow.");
    EXPECT_EQ(replay.Field("PrevVal"), "1E4930");
    EXPECT_EQ(replay.Field("LButton"), "lbNum");
    EXPECT_EQ(replay.Field("keypad"), "enabled");
}

TEST(Separator, PointTypesAndShowsAPoint)
{
    TKeyReplay replay(U'.');
    replay.Keys("1 sep 5 + 2 sep 2 5 =");
    EXPECT_EQ(replay.Field("display"), "3.75");
    EXPECT_EQ(replay.Field("LastVal"), "2.25");
}

// Keys with the separator ",", the locale's separator changed to ".", more
// keys, and the display then: a number shown keeps converting, and the
// separator key types the new separator.
struct SeparatorChangeCase {
    const char* name;
    const char* before;
    const char* after;
    const char* display;
};

class SeparatorChanges : public testing::TestWithParam<SeparatorChangeCase> {};

TEST_P(SeparatorChanges, KeepTheDisplayANumber)
{
    TKeyReplay replay;
    replay.Keys(GetParam().before).ChangeSeparator(U'.').Keys(GetParam().after);
    EXPECT_EQ(replay.Field("display"), GetParam().display);
    EXPECT_EQ(replay.Field("reports"), "(none)");
}

const SeparatorChangeCase SeparatorChangeCases[] = {
    {"NumberBeingTyped", "1 2 sep 5", "", "12.5"},
    {"TypedNumberStillConverts", "1 2 sep 5", "+ 1 sep 5 =", "14"},
    {"ResultStillConverts", "1 sep 5 x 3 =", "+ 1 =", "5.5"},
    {"SeparatorKeyTypesTheNewOne", "7", "sep 2 5 x 4 =", "29"},
    {"MemoryRecalledWithTheNewOne", "2 sep 5 >M C", "M>", "2.5"},
    {"ErrorTextKept", "8 / 0 =", "", "ERROR - OVERFLOW"},
};

INSTANTIATE_TEST_SUITE_P(Separator, SeparatorChanges, testing::ValuesIn(SeparatorChangeCases), test::CaseName());

}  // namespace
}  // namespace rechnomat
