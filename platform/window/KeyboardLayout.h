#pragma once

#include <cstdint>
#include <optional>

namespace rechnomat::platform {

// The digit (1 to 9, then 0) of the main keyboard's top-row key that sends
// this native scan code (on X11 and Wayland, the xkb key code), whatever
// character the keyboard layout types with it; nothing for any other key,
// the keypad's included, and where the window system gives no scan code
// (0).
std::optional<int> TopRowDigit(std::uint32_t nativeScanCode);

}  // namespace rechnomat::platform
