#pragma once

#include <windows.h>

#include <string_view>

namespace rechnomat::win32 {

// Has a screen reader say a text on behalf of a control, as a UI Automation
// notification (Windows 10, 1709, and later: found when the program runs);
// nothing where the system has none, or no client listens. A screen reader
// of MSAA alone hears the control's new name instead.
void Announce(HWND control, std::wstring_view text);

}  // namespace rechnomat::win32
