#include "platform/KeyboardLayout.h"

namespace rechnomat::platform {

namespace {

// X key codes are the kernel's input codes plus 8, for X servers and
// XWayland alike: KEY_1 (2) to KEY_0 (11).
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
