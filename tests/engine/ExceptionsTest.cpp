#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/Exceptions.h"

namespace rechnomat {
namespace {

TEST(ReportText, AddsAPeriodAfterCharactersAboveThePeriod)
{
    EXPECT_EQ(ReportText("Floating point overflow"), "Floating point overflow.");
    EXPECT_EQ(ReportText("'5' is not a valid floating point value"), "'5' is not a valid floating point value.");
    EXPECT_EQ(ReportText("ends in a slash/"), "ends in a slash/.");
    EXPECT_EQ(ReportText("ends in \xC3\xB7"), "ends in \xC3\xB7.") << "a character beyond ASCII";
    for (const char* unchanged : {"", "Done.", "Trailing space ", "Hey!", "quoted'", "#", "a-", "comma,"})
        EXPECT_EQ(ReportText(unchanged), unchanged);
}

TEST(ReportTextOf, TellsACalculatorFailureWholeAndAnyOtherByWhat)
{
    using namespace std::string_literals;
    EXPECT_EQ(ReportTextOf(EConvertError(U"1\0002"s)), "'1\0002' is not a valid floating point value."s);
    EXPECT_EQ(ReportTextOf(EOverflow()), "Floating point overflow.");
    EXPECT_EQ(ReportTextOf(std::runtime_error("Unable to write to C:\\Rechnomat.ini")),
              "Unable to write to C:\\Rechnomat.ini.");
}

}  // namespace
}  // namespace rechnomat
