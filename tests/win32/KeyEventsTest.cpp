#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>

#include "tests/support/CaseName.h"
#include "win32/KeyEvents.h"

namespace rechnomat::win32 {
namespace {

using logic::TKey;
using logic::TModifier;

// A key message's lParam: its scan code, the extended flag, Alt held.
LPARAM Flags(unsigned scanCode, bool extended = false, bool alt = false)
{
    return static_cast<LPARAM>((scanCode << 16) | (extended ? 1u << 24 : 0) | (alt ? 1u << 29 : 0));
}

struct KeyCase {
    std::string name;
    WPARAM virtualKey;
    LPARAM flags;
    TKey key;
    TModifier modifiers;  // with neither Shift nor Ctrl held
    std::optional<int> topRowDigit;
};

void PrintTo(const KeyCase& row, std::ostream* out)
{
    *out << row.name;
}

class KeyMessages : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyMessages, AreTheKeyTablesKeys)
{
    const KeyCase& row = GetParam();
    EXPECT_EQ(KeyOf(row.virtualKey, row.flags), row.key);
    EXPECT_EQ(ModifiersOf(row.virtualKey, row.flags, false, false), row.modifiers);
    EXPECT_EQ(TopRowDigit(row.flags), row.topRowDigit);
}

const KeyCase Keys[] = {
    {"Enter", VK_RETURN, Flags(0x1C), TKey::Return, TModifier::None, std::nullopt},
    {"KeypadEnter", VK_RETURN, Flags(0x1C, true), TKey::Enter, TModifier::Keypad, std::nullopt},
    {"Escape", VK_ESCAPE, Flags(0x01), TKey::Escape, TModifier::None, std::nullopt},
    {"Insert", VK_INSERT, Flags(0x52, true), TKey::Insert, TModifier::None, std::nullopt},
    {"KeypadInsertWithNumLockOff", VK_INSERT, Flags(0x52), TKey::Insert, TModifier::Keypad, std::nullopt},
    {"KeypadDeleteWithNumLockOff", VK_DELETE, Flags(0x53), TKey::Delete, TModifier::Keypad, std::nullopt},
    {"PageUp", VK_PRIOR, Flags(0x49, true), TKey::PageUp, TModifier::None, std::nullopt},
    {"Backspace", VK_BACK, Flags(0x0E), TKey::Backspace, TModifier::None, std::nullopt},
    {"TopRowOne", '1', Flags(0x02), TKey::Digit1, TModifier::None, 1},
    {"TopRowZero", '0', Flags(0x0B), TKey::Digit0, TModifier::None, 0},
    {"AltTopRowFour", '4', Flags(0x05, false, true), TKey::Digit4, TModifier::Alt, 4},
    // On a French layout the key of "1" types "&" and has no digit's code.
    {"FrenchAmpersandKeyIsOneByPlace", VK_OEM_1, Flags(0x02, false, true), TKey::Other, TModifier::Alt, 1},
    {"KeypadOne", VK_NUMPAD1, Flags(0x4F), TKey::Other, TModifier::Keypad, std::nullopt},
    {"KeypadEndWithNumLockOff", VK_END, Flags(0x4F), TKey::End, TModifier::Keypad, std::nullopt},
    {"LetterC", 'C', Flags(0x2E), TKey::C, TModifier::None, std::nullopt},
    {"LetterV", 'V', Flags(0x2F), TKey::V, TModifier::None, std::nullopt},
    {"OtherLetter", 'X', Flags(0x2D), TKey::Other, TModifier::None, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Win32, KeyMessages, testing::ValuesIn(Keys), test::CaseName());

TEST(KeyModifiers, ShiftAndCtrlAsTheKeyboardHoldsThem)
{
    EXPECT_EQ(ModifiersOf(VK_INSERT, Flags(0x52, true), true, false), TModifier::Shift);
    EXPECT_EQ(ModifiersOf('C', Flags(0x2E), true, true), TModifier::Shift | TModifier::Control);
}

}  // namespace
}  // namespace rechnomat::win32
