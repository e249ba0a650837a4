#include "win32/KeyEvents.h"

#include <utility>

namespace rechnomat::win32 {

namespace {

using logic::TKey;
using logic::TModifier;

constexpr LPARAM ExtendedFlag = 1 << 24;
constexpr LPARAM AltFlag = 1 << 29;

bool IsExtended(LPARAM flags)
{
    return (flags & ExtendedFlag) != 0;
}

unsigned ScanCodeOf(LPARAM flags)
{
    return static_cast<unsigned>(flags >> 16) & 0xFF;
}

constexpr std::pair<WPARAM, TKey> NamedKeys[] = {
    {VK_RETURN, TKey::Return},
    {VK_ESCAPE, TKey::Escape},
    {VK_BACK, TKey::Backspace},
    {VK_PRIOR, TKey::PageUp},
    {VK_NEXT, TKey::PageDown},
    {VK_HOME, TKey::Home},
    {VK_END, TKey::End},
    {VK_INSERT, TKey::Insert},
    {VK_DELETE, TKey::Delete},
    {'C', TKey::C},
    {'V', TKey::V},
};

// The keys that are the keypad's where not extended: its navigation keys
// with Num Lock off and its decimal key.
bool SharedWithKeypad(WPARAM virtualKey)
{
    switch (virtualKey) {
    case VK_INSERT:
    case VK_DELETE:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_CLEAR: return true;
    default: return false;
    }
}

bool IsKeypadKey(WPARAM virtualKey, LPARAM flags)
{
    if (virtualKey == VK_RETURN)
        return IsExtended(flags);
    if ((virtualKey >= VK_NUMPAD0 && virtualKey <= VK_DIVIDE) || virtualKey == VK_NUMLOCK)
        return true;
    return SharedWithKeypad(virtualKey) && !IsExtended(flags);
}

}  // namespace

TKey KeyOf(WPARAM virtualKey, LPARAM flags)
{
    if (virtualKey == VK_RETURN && IsExtended(flags))
        return TKey::Enter;
    if (virtualKey >= '0' && virtualKey <= '9')
        return logic::DigitKey(static_cast<int>(virtualKey - '0'));
    for (const auto& [code, key] : NamedKeys) {
        if (code == virtualKey)
            return key;
    }
    return TKey::Other;
}

TModifier ModifiersOf(WPARAM virtualKey, LPARAM flags, bool shiftHeld, bool controlHeld)
{
    TModifier held = TModifier::None;
    if (shiftHeld)
        held = held | TModifier::Shift;
    if (controlHeld)
        held = held | TModifier::Control;
    if ((flags & AltFlag) != 0)
        held = held | TModifier::Alt;
    if (IsKeypadKey(virtualKey, flags))
        held = held | TModifier::Keypad;
    return held;
}

std::optional<int> TopRowDigit(LPARAM flags)
{
    const unsigned scanCode = ScanCodeOf(flags);
    if (IsExtended(flags) || scanCode < 2 || scanCode > 11)
        return std::nullopt;
    return static_cast<int>(scanCode - 1) % 10;
}

}  // namespace rechnomat::win32
