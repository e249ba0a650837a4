#pragma once

#include <windows.h>

#include "logic/ScreenGeometry.h"

namespace rechnomat::win32 {

// Sizes are designed in pixels at 96 dpi and drawn at the dpi of the
// window's monitor (the program is aware of each monitor's dpi), so that
// everything keeps its proportions.
constexpr UINT DesignDpi = 96;

// A design size at a dpi: 11 pixels at 144 dpi are 17 (rounded).
int Scaled(int designPixels, UINT dpi);

// Puts a control at its place at 96 dpi in its parent's client area, at
// the dpi; `width` pixels wide where given (an auto-sized label takes its
// text's width), else its design width.
void PlaceAt(HWND control, const logic::TRect& place, UINT dpi);
void PlaceAt(HWND control, const logic::TRect& place, UINT dpi, int width);

// The dpi a window is drawn at: its monitor's on Windows 10 (1607) and
// later, else the screen's.
UINT DpiOf(HWND window);

// A monitor's dpi on Windows 8.1 and later, else the screen's.
UINT DpiOfMonitor(HMONITOR monitor);

// The outer rectangle of a window whose client area is `client`, at the
// origin, with the frame and caption of the style at the dpi.
RECT OuterRect(SIZE client, DWORD style, DWORD extendedStyle, UINT dpi);

}  // namespace rechnomat::win32
