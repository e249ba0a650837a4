#pragma once

#include <windows.h>

namespace rechnomat::win32 {

// How the mouse works a button of the window.
enum class TKeyFocus {
    Takes,  // a push button: a press gives it the keyboard focus
    Never,  // a key of the keypad: a press leaves the focus where it was
};

// A double click's second press counts as a press of its own, drawn
// pressed and clicking on release, so that two quick clicks click twice
// (a button left to itself tells its parent of a double click instead).
// Only the left mouse button presses a key.
void SetKeyClicks(HWND button, TKeyFocus focus);

}  // namespace rechnomat::win32
