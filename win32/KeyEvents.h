#pragma once

#include <windows.h>

#include <optional>

#include "logic/keys/Key.h"

namespace rechnomat::win32 {

// A key message's facts in the key table's names (logic/keys/Key.h). The
// flags are the message's lParam: its scan code, whether the key is one of
// the extended set, whether Alt is held (the context code).

// The key of a virtual-key code. The keys that the keypad shares with the
// dedicated ones (Enter, Insert, Home ...) are told apart by the extended
// flag: the keypad's are not extended, except its Enter. VK_INSERT without
// it (keypad 0 with Num Lock off) -> Insert, with TModifier::Keypad.
logic::TKey KeyOf(WPARAM virtualKey, LPARAM flags);

// Shift and Ctrl as the keyboard holds them, Alt as the message carries
// it, and Keypad for a key of the numeric keypad.
logic::TModifier ModifiersOf(WPARAM virtualKey, LPARAM flags, bool shiftHeld, bool controlHeld);

// The main keyboard's digit key by its place, whatever the layout types
// with it: scan codes 2 to 11 are 1 to 9 and 0.
std::optional<int> TopRowDigit(LPARAM flags);

}  // namespace rechnomat::win32
