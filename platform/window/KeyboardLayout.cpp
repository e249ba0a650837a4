#include "platform/window/KeyboardLayout.h"

namespace rechnomat::platform {

namespace {

// X11 and Wayland both give a key event's xkb key code: the kernel's input
// code plus 8, KEY_1 (2) to KEY_0 (11).
constexpr std::uint32_t KeyCodeOf1 = 2 + 8;
constexpr std::uint32_t KeyCodeOf0 = 11 + 8;

}  // namespace

std::optional<int> TopRowDigit(std::uint32_t nativeScanCode)
{
    if (nativeScanCode < KeyCodeOf1 || nativeScanCode > KeyCodeOf0)
        return std::nullopt;
    return static_cast<int>(nativeScanCode - KeyCodeOf1 + 1) % 10;
}

}  // namespace rechnomat::platform
