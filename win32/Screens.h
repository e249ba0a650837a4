#pragma once

#include <windows.h>

#include <vector>

#include "logic/ScreenGeometry.h"

namespace rechnomat::win32 {

// The monitors as logic/ScreenGeometry.h counts screens: each one's
// rectangle in the system's pixels and its scale, its dpi over 96 (the
// program is aware of each monitor's dpi), the primary monitor first.
std::vector<logic::TScreen> Screens();

// A window's outer rectangle in the system's pixels.
logic::TRect OuterRectOf(HWND window);

}  // namespace rechnomat::win32
