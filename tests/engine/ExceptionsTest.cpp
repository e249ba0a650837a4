#include <gtest/gtest.h>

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

}  // namespace
}  // namespace rechnomat
