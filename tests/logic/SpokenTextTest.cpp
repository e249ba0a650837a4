#include <gtest/gtest.h>

#include <string>

#include "logic/SpokenText.h"
#include "tests/support/CaseName.h"

namespace rechnomat::logic {
namespace {

struct SpokenCase {
    std::string name;
    std::u16string title;
    std::u16string text;
    std::u16string spoken;
};

void PrintTo(const SpokenCase& row, std::ostream* out)
{
    *out << row.name;
}

class SpokenCases : public testing::TestWithParam<SpokenCase> {};

TEST_P(SpokenCases, ReadTheTextWithItsTitle)
{
    EXPECT_EQ(SpokenWithTitle(GetParam().title, GetParam().text), GetParam().spoken);
}

const SpokenCase Cases[] = {
    {"Number", u"Wyświetlacz:", u"37,5", u"Wyświetlacz: 37,5"},
    {"NegativeNumberKeepsItsMinus", u"Wyświetlacz:", u"-7", u"Wyświetlacz: -7"},
    {"ExponentKeepsItsMinus", u"Wyświetlacz:", u"1,5E-7", u"Wyświetlacz: 1,5E-7"},
    {"ErrorDashIsAPause", u"Wyświetlacz:", u"ERROR - OVERFLOW", u"Wyświetlacz: ERROR, OVERFLOW"},
    {"ErrorWithTypedDigit", u"Wyświetlacz:", u"ERROR - DIVIDE ERROR5", u"Wyświetlacz: ERROR, DIVIDE ERROR5"},
    {"RowValue", u"PrevVal:", u"12", u"PrevVal: 12"},
    {"NoOperatorPending", u"LAction:", u" ", u"LAction:"},
    {"Operator", u"LAction:", u"÷", u"LAction: ÷"},
};

INSTANTIATE_TEST_SUITE_P(Texts, SpokenCases, testing::ValuesIn(Cases), test::CaseName());

}  // namespace
}  // namespace rechnomat::logic
