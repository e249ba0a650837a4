/*
 * Checks TIniFile on real files in a temporary folder: which texts read as an integer and which
 * fall back to the caller's default, then what a write leaves in the file or throws.
 */
#include <gtest/gtest.h>

#include "IniFile.h"
#include "TempFolder.h"

namespace rechnomat::platform {
namespace {

using test::TTempFolder;

struct IntegerCase {
    const char* text;
    int expected;  // with the default 100
};

TEST(IniFile, ReadsIntegersByTheClassicRules)
{
    // Hexadecimal digits fill a 32-bit pattern, so $FFFFFFFF is -1, while $100000000 needs 33 bits
    // and gives the default. Decimal texts must fit the signed range, and anything left over, as
    // in "40px", also gives the default. No valid row expects 100, so a fallback cannot pass for a
    // number read.
    const IntegerCase cases[] = {
        {"250", 250},      {"-40", -40},   {"+40", 40},          {"0x40", 64},   {"0X40", 64},
        {"$40", 64},       {"$ff", 255},   {"$FFFFFFFF", -1},    {"$80000000", -2147483648},
        {"0x", 100},       {"-$40", 100},  {"40px", 100},        {"2147483648", 100},
        {"2147483647", 2147483647},        {"-2147483648", -2147483648}, {"-2147483649", 100},
        {"", 100},         {"$", 100},     {"$100000000", 100},  {"0x-4", 100},  {"- 4", 100},
        {"\"  12\"", 12},  {"007", 7},     {"1 2", 100},
    };
    TTempFolder folder;
    for (const IntegerCase& c : cases) {
        TTempFolder::Write(folder / "a.ini", std::string("[Window]\r\nLeft=") + c.text + "\r\n");
        EXPECT_EQ(TIniFile(folder / "a.ini").ReadInteger("Window", "Left", 100), c.expected) << c.text;
    }
    // A missing file counts as a missing value, not as a failure.
    EXPECT_EQ(TIniFile(folder / "missing.ini").ReadInteger("Window", "Top", 0), 0);
}

TEST(IniFile, WritesDecimalIntegersAndReportsFailure)
{
    TTempFolder folder;
    const TIniFile ini(folder / "Rechnomat.ini");
    ini.WriteInteger("Window", "Left", -40);
    ini.WriteInteger("Window", "Top", 0);
    EXPECT_EQ(TTempFolder::Read(folder / "Rechnomat.ini"), "[Window]\r\nLeft=-40\r\nTop=0\r\n");

    // A folder under the file's name cannot be opened for writing, whatever rights the test runs
    // with.
    std::filesystem::create_directory(folder / "blocked.ini");
    try {
        TIniFile(folder / "blocked.ini").WriteInteger("Window", "Left", 1);
        FAIL() << "no ESettingsWriteError";
    } catch (const ESettingsWriteError& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to write to " + (folder / "blocked.ini").string());
    }
}

}  // namespace
}  // namespace rechnomat::platform
