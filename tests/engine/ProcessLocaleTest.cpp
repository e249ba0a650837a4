#include <gtest/gtest.h>

#include <clocale>

#include "engine/Exceptions.h"
#include "engine/NumberText.h"

// The conversions take their separator as a parameter and never read the
// C library's locale: a process locale with another separator changes
// nothing. The locale pl_PL is built for the tests into LOCPATH.
namespace rechnomat {
namespace {

TEST(NumberText, TheProcessLocaleChangesNoConversion)
{
    ASSERT_NE(std::setlocale(LC_ALL, "pl_PL.UTF-8"), nullptr);
    EXPECT_EQ(ValueToText(12.5L, U'.'), U"12.5");
    EXPECT_EQ(TextToValue(U"0.5", U'.'), 0.5L);
    EXPECT_THROW(TextToValue(U"0,5", U'.'), EConvertError);
    std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace rechnomat
