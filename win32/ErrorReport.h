#pragma once

#include <string_view>

namespace rechnomat::win32 {

// The program's error report: a message box with the application's title
// as its caption, the text, the error icon and one OK button. Every other
// window of the program takes no input until it is closed, and the window
// that was active is active again afterwards; those that stay on top do
// not meanwhile, so that the report lies above them. A mouse capture ends
// first.
void ShowErrorReport(std::wstring_view text);

}  // namespace rechnomat::win32
