/*
 * Checks key routing on plain event facts, without a window, and holds README.md's keyboard table
 * to the same key tables. Each row of Routes goes through RouteOf, whose result feeds
 * KeyDownActions and TypedKeyOf, and all three outcomes are compared. The README tests parse the
 * table afresh and compare it in both directions, so a binding without a row fails and so does a
 * row without a binding. Changing a key therefore usually means changing Routes, ReadmeDoes or the
 * README along with it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/support/CaseName.h"
#include "ui/keys/KeyMap.h"

namespace rechnomat::ui {
namespace {

constexpr Qt::KeyboardModifiers None = Qt::NoModifier;
constexpr Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers Alt = Qt::AltModifier;
constexpr Qt::KeyboardModifiers Keypad = Qt::KeypadModifier;

using C = TKeyCommand;

// One key event, with the calculator's separator, and what the window does
// with it.
struct RouteCase {
    std::string name;
    TKeyEventFacts facts;
    char32_t separator;
    // Empty when no push button takes the key.
    std::optional<TKeyCommand> pushButton;
    std::vector<TKeyAction> keyDown;
    // Each entry pairs the caption of the calculator's key with its command, so a typed * is
    // expected as x.
    std::vector<TTypedKey> typedKeys;
};

// googletest calls this to print the parameter, so a failure shows the row's name instead of the
// raw bytes of the struct.
void PrintTo(const RouteCase& row, std::ostream* out)
{
    *out << row.name;
}

class RouteCases : public testing::TestWithParam<RouteCase> {};

// As the window follows the route (ui/Unit1Keys.cpp): the push button is
// offered the key, FormKeyDown acts on the key code and FormKeyPress on
// each typed character.
TEST_P(RouteCases, GiveTheWindowsActions)
{
    const RouteCase& row = GetParam();
    // The route decides who gets the key. The Enter row carries the text "\r" but expects empty
    // lists besides the push button, so a key the button takes must do nothing further.
    const TKeyRoute route = RouteOf(row.facts);
    EXPECT_EQ(route.pushButton, row.pushButton);
    // The key code comes from the route, the modifiers from the event itself.
    EXPECT_EQ(KeyDownActions(route.keyCode, row.facts.modifiers), row.keyDown);
    std::vector<TTypedKey> typedKeys;
    // One event may carry several characters, and their order is kept: "12" gives the digits 1 and
    // 2. A character without a meaning, such as the letter x, adds nothing to the list.
    for (const char32_t character : route.typed) {
        if (const std::optional<TTypedKey> typed = TypedKeyOf(character, row.separator))
            typedKeys.push_back(*typed);
    }
    EXPECT_EQ(typedKeys, row.typedKeys);
}

// The facts are the key code, the modifiers, the number of the top-row key if it is one, and the
// event's text. The number makes the Alt keys independent of the layout: on the French one, Alt+2
// arrives as Key_Eacute with the text é, yet its number 2 selects the height 118. The keypad's 1
// has no number, so Alt with it does nothing.
const RouteCase Routes[] = {
    {"Digit", {Qt::Key_7, None, std::nullopt, U"7"}, U',', {}, {}, {{U'7', C::Digit}}},
    {"TopRowDigitWithoutAltTypes", {Qt::Key_1, None, 1, U"1"}, U',', {}, {}, {{U'1', C::Digit}}},
    {"CommaSeparator", {Qt::Key_Comma, None, std::nullopt, U","}, U',', {}, {}, {{U',', C::Separator}}},
    {"PointWithCommaSeparator", {Qt::Key_Period, None, std::nullopt, U"."}, U',', {}, {}, {}},
    {"PointSeparator", {Qt::Key_Period, None, std::nullopt, U"."}, U'.', {}, {}, {{U'.', C::Separator}}},
    {"ArabicSeparator",
     {Qt::Key_unknown, None, std::nullopt, U"\u066B"},
     U'\u066B',
     {},
     {},
     {{U'\u066B', C::Separator}}},
    {"StarMultiplies", {Qt::Key_Asterisk, Shift, std::nullopt, U"*"}, U',', {}, {}, {{U'x', C::Operator}}},
    {"SlashDivides", {Qt::Key_Slash, None, std::nullopt, U"/"}, U',', {}, {}, {{U'\u00F7', C::Operator}}},
    {"Plus", {Qt::Key_Plus, Shift, std::nullopt, U"+"}, U',', {}, {}, {{U'+', C::Operator}}},
    {"KeypadMinus", {Qt::Key_Minus, Keypad, std::nullopt, U"-"}, U',', {}, {}, {{U'-', C::Operator}}},
    {"LetterXDoesNothing", {Qt::Key_X, None, std::nullopt, U"x"}, U',', {}, {}, {}},
    {"EqualsDoesNothing", {Qt::Key_Equal, None, std::nullopt, U"="}, U',', {}, {}, {}},
    {"Enter", {Qt::Key_Return, None, std::nullopt, U"\r"}, U',', C::Result, {}, {}},
    {"KeypadEnter", {Qt::Key_Enter, Keypad, std::nullopt, U"\r"}, U',', C::Result, {}, {}},
    {"ShiftEnterDoesNothing", {Qt::Key_Return, Shift, std::nullopt, U"\r"}, U',', {}, {}, {}},
    {"Escape", {Qt::Key_Escape, None, std::nullopt, U"\x1b"}, U',', C::Off, {}, {}},
    {"CtrlEscapeDoesNothing", {Qt::Key_Escape, Ctrl, std::nullopt, U"\x1b"}, U',', {}, {}, {}},
    {"Backspace", {Qt::Key_Backspace, None, std::nullopt, U"\b"}, U',', {}, {{C::Backspace}}, {}},
    {"AltBackspace", {Qt::Key_Backspace, Alt, std::nullopt, U""}, U',', {}, {{C::Backspace}}, {}},
    {"PageUp", {Qt::Key_PageUp, None, std::nullopt, U""}, U',', {}, {{C::Percent}}, {}},
    {"PageDown", {Qt::Key_PageDown, None, std::nullopt, U""}, U',', {}, {{C::SignChange}}, {}},
    {"AltHome", {Qt::Key_Home, Alt, std::nullopt, U""}, U',', {}, {{C::MemoryStore}}, {}},
    {"ShiftEnd", {Qt::Key_End, Shift, std::nullopt, U""}, U',', {}, {{C::MemoryAdd}}, {}},
    {"ShiftInsertRecallsNotPastes", {Qt::Key_Insert, Shift, std::nullopt, U""}, U',', {}, {{C::MemoryRecall}}, {}},
    {"CtrlDelete", {Qt::Key_Delete, Ctrl, std::nullopt, U""}, U',', {}, {{C::Clear}}, {}},
    {"KeypadDelete", {Qt::Key_Delete, Keypad, std::nullopt, U""}, U',', {}, {{C::Clear}}, {}},
    {"CtrlC", {Qt::Key_C, Ctrl, std::nullopt, U"\x03"}, U',', {}, {{C::Copy}}, {}},
    {"CtrlShiftV", {Qt::Key_V, Ctrl | Shift, std::nullopt, U"\x16"}, U',', {}, {{C::Paste}}, {}},
    {"CtrlAltCIsAnotherKey", {Qt::Key_C, Ctrl | Alt, std::nullopt, U""}, U',', {}, {}, {}},
    {"AltOne", {Qt::Key_1, Alt, 1, U"1"}, U',', {}, {{C::Height, 39}}, {}},
    {"AltTwoOnFrenchLayout", {Qt::Key_Eacute, Alt, 2, U"\u00E9"}, U',', {}, {{C::Height, 118}}, {}},
    {"AltShiftThree", {Qt::Key_NumberSign, Alt | Shift, 3, U"#"}, U',', {}, {{C::Height, 138}}, {}},
    {"AltCtrlFour", {Qt::Key_4, Alt | Ctrl, 4, U"4"}, U',', {}, {{C::Height, 200}}, {}},
    {"AltFiveDoesNothing", {Qt::Key_5, Alt, 5, U"5"}, U',', {}, {}, {}},
    {"AltKeypadOneDoesNothing", {Qt::Key_1, Alt | Keypad, std::nullopt, U"1"}, U',', {}, {}, {}},
    {"AltSpaceTypesNothing", {Qt::Key_Space, Alt, std::nullopt, U" "}, U',', {}, {}, {}},
    {"TwoCharactersAtOnce",
     {Qt::Key_unknown, None, std::nullopt, U"12"},
     U',',
     {},
     {},
     {{U'1', C::Digit}, {U'2', C::Digit}}},
};

INSTANTIATE_TEST_SUITE_P(Keys, RouteCases, testing::ValuesIn(Routes), test::CaseName());

TEST(KeyMap, EachTypedOperatorGetsItsKeysCaption)
{
    // A round trip: the caption that a typed character gives, such as x for *, must lead back to
    // the operation its table entry names.
    for (const TTypedOperator& typed : TypedOperators) {
        const std::optional<TTypedKey> key = TypedKeyOf(typed.typed, U',');
        ASSERT_TRUE(key.has_value());
        EXPECT_EQ(OperatorOfSymbol(key->caption), typed.operation);
    }
}

TEST(KeyMap, HintsNameACommandsFirstKey)
{
    EXPECT_EQ(KeyNameOf(C::Result), u"Enter");
    EXPECT_EQ(KeyNameOf(C::Percent), u"Page Up");
    // Digits have no single key to name, so the hint is empty.
    EXPECT_EQ(KeyNameOf(C::Digit), u"");
}

// The README's keyboard table: one row per key, "| key | does |".
struct ReadmeRow {
    std::string key;
    std::string does;
};

std::vector<ReadmeRow> ReadmeKeyboardTable()
{
    // The path is joined at compile time, so the test finds the README from any working directory.
    // A file that cannot be opened gives an empty table.
    std::ifstream readme(RECHNOMAT_SOURCE_DIR "/README.md");
    std::vector<ReadmeRow> rows;
    bool inSection = false;
    // The first group stops at the first " | " and the second takes the rest, so "| Enter | `=` |"
    // splits into Enter and `=`.
    static const std::regex row(R"(^\| (.*?) \| (.*) \|$)");
    for (std::string line; std::getline(readme, line);) {
        // Every second-level heading opens or ends the section. A "###" heading does not match "##
        // " and leaves the section as it is.
        if (line.starts_with("## "))
            inSection = line == "## Keyboard";
        std::smatch match;
        // The heading row and the row of dashes below it have the form of a table row too, so they
        // are left out by their first cell.
        if (inSection && std::regex_match(line, match, row) && match[1] != "Key" && match[1] != "---")
            rows.push_back({match[1], match[2]});
    }
    return rows;
}

std::string Utf8(std::u16string_view text)
{
    std::string result;
    for (const char16_t c : text) {  // the key names are ASCII
        EXPECT_LT(c, 0x80);
        result += static_cast<char>(c);
    }
    return result;
}

// How the README's "does" cell of a command begins.
std::string ReadmeDoes(TKeyCommand command)
{
    // Only the beginning of the cell is compared, so the README may go on in its own words. A
    // bound command without a case here gets "?", which makes its row fail instead of passing
    // unnoticed.
    switch (command) {
    case C::Result: return "`=`";
    case C::Off: return "`off`";
    case C::Backspace: return "`<`";
    case C::Percent: return "`%`";
    case C::SignChange: return "`+/-`";
    case C::MemoryStore: return "`>M`";
    case C::MemoryAdd: return "`M+`";
    case C::MemoryRecall: return "`M>`";
    case C::Clear: return "`C`";
    case C::Copy: return "copies";
    case C::Paste: return "pastes";
    default: return "?";
    }
}

// The README's rows that the key table does not hold: the typed digits
// and separator, the push buttons' Space, the caption bar's window keys,
// the display's menu.
const std::set<std::string> RowsOutsideTheTable = {
    "`0`–`9`", "the locale's decimal separator (`,` or `.`)",
    "Space",   "Alt+Space",
    "Alt+F4",  "right click on the display",
};

// A row's key, without what follows in brackets: "Enter (also the
// keypad's)" is Enter's row.
std::string KeyOfRow(const std::string& key)
{
    // Without a bracket, find returns npos and substr keeps the whole key.
    return key.substr(0, key.find(" ("));
}

TEST(KeyMap, ReadmeKeyboardTableHasARowForEveryBinding)
{
    const std::vector<ReadmeRow> rows = ReadmeKeyboardTable();
    ASSERT_FALSE(rows.empty()) << "no keyboard table in README.md";
    for (const TKeyBinding& binding : KeyBindings) {
        const std::string name = Utf8(binding.name);
        const auto found =
            std::find_if(rows.begin(), rows.end(), [&](const ReadmeRow& row) { return KeyOfRow(row.key) == name; });
        // ASSERT and not EXPECT, because the next check dereferences the iterator.
        ASSERT_NE(found, rows.end()) << "README.md has no row for " << name;
        EXPECT_TRUE(found->does.starts_with(ReadmeDoes(binding.command)))
            << "README.md's row for " << name << " says: " << found->does;
    }
}

TEST(KeyMap, ReadmeKeyboardTableHoldsNoOtherKeys)
{
    // The typed operators share one README row, each in backquotes with a space between, in the
    // order of TypedOperators; + followed by - would give "`+` `-`".
    std::string operators;
    for (const TTypedOperator& typed : TypedOperators)
        operators += std::string(operators.empty() ? "`" : " `") + static_cast<char>(typed.typed) + "`";
    // The preset heights share a row as well; four of them give "Alt+1, Alt+2, Alt+3, Alt+4".
    std::string heights;
    for (std::size_t i = 1; i <= std::size(PresetHeights); ++i)
        heights += (i > 1 ? ", Alt+" : "Alt+") + std::to_string(i);
    for (const ReadmeRow& row : ReadmeKeyboardTable()) {
        if (row.key == operators || row.key == heights || RowsOutsideTheTable.contains(row.key))
            continue;
        const bool bound = std::any_of(std::begin(KeyBindings), std::end(KeyBindings),
                                       [&](const TKeyBinding& b) { return Utf8(b.name) == KeyOfRow(row.key); });
        EXPECT_TRUE(bound) << "README.md's row " << row.key << " is no key of the key table";
    }
}

TEST(KeyMap, ReadmeNamesThePresetHeights)
{
    for (const ReadmeRow& row : ReadmeKeyboardTable()) {
        if (!row.key.starts_with("Alt+1"))
            continue;
        // Matches whole numbers of two or three digits, so a single digit in the cell is not taken
        // for a height. The loop stops after as many numbers as there are presets, which leaves
        // the text behind them free to hold others.
        static const std::regex numbers(R"(\b(\d{2,3})\b)");
        std::vector<int> found;
        for (auto it = std::sregex_iterator(row.does.begin(), row.does.end(), numbers);
             it != std::sregex_iterator() && found.size() < std::size(PresetHeights); ++it)
            found.push_back(std::stoi((*it)[1]));
        // The order counts too: the first number in the cell must be the height of Alt+1.
        EXPECT_EQ(found, std::vector<int>(std::begin(PresetHeights), std::end(PresetHeights)))
            << "README.md's heights row says: " << row.does;
        // The first matching row settles the test; only a table without one reaches the failure
        // below.
        return;
    }
    FAIL() << "README.md has no row for Alt+1";
}

}  // namespace
}  // namespace rechnomat::ui
