/*
 * Runs each row of two tables through ValueToText or TextToValue and compares the outcome with the
 * row's second column. ForEachRow reads and splits the lines, and each test supplies the check for
 * one row.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/Exceptions.h"
#include "engine/NumberText.h"
#include "tests/engine/TestValues.h"

namespace rechnomat {
namespace {

// Tables written by an exact rational reference (tools/reference), one case
// a line: "input<TAB>expected", "#" lines are comments.
template <typename Check>
void ForEachRow(const std::string& file, Check check)
{
    std::ifstream in(std::string(RECHNOMAT_TEST_DATA) + "/" + file);
    ASSERT_TRUE(in) << file;
    std::string line;
    int rows = 0;
    while (std::getline(in, line)) {
        // A row with an empty input still begins with its tab, so it is not skipped as a blank
        // line.
        if (line.empty() || line[0] == '#')
            continue;
        const auto tab = line.find('\t');
        // A fatal assertion returns from the function it stands in, which therefore has to be
        // void.
        ASSERT_NE(tab, std::string::npos) << line;
        check(line.substr(0, tab), line.substr(tab + 1));
        ++rows;
    }
    // Without this a table holding nothing but comments would pass.
    EXPECT_GT(rows, 0) << file;
}

TEST(ReferenceTables, ValueToText)
{
    ForEachRow("value_to_text.tsv", [](const std::string& hex, const std::string& text) {
        EXPECT_EQ(ToUtf8(ValueToText(test::Bits(hex), U',')), text) << hex;
    });
}

TEST(ReferenceTables, TextToValue)
{
    ForEachRow("text_to_value.tsv", [](const std::string& text, const std::string& expected) {
        std::string result;
        try {
            result = test::Hex(TextToValue(test::U32(text), U','));
        } catch (const EConvertError&) {
            // The word takes the place of the bits, so one comparison covers both outcomes.
            result = "INVALID";
        }
        EXPECT_EQ(result, expected) << text;
    });
}

}  // namespace
}  // namespace rechnomat
