#pragma once

#include <windows.h>

#include <string>

namespace rechnomat::win32 {

// What a screen reader is told of one of the window's controls through
// Microsoft Active Accessibility, which UI Automation's proxy reads too:
// its name ("Cyfra 7", "Wyświetlacz: 0"), its role (ROLE_SYSTEM_PUSHBUTTON,
// ROLE_SYSTEM_STATICTEXT) and a description; whether it is left out, as a
// diagnostic row's caption is, which its value's name reads with. Its
// place, states and default action are the system's own proxy's.
struct TAccessibleFacts {
    std::wstring name;
    long role = 0;
    std::wstring description;
    bool leftOut = false;
};

// The control answers a screen reader with these facts from now on, until
// it is destroyed.
void MakeAccessible(HWND control, TAccessibleFacts facts);

// A new name or description; a screen reader hears of a new name.
void SetAccessibleName(HWND control, std::wstring name);
void SetAccessibleDescription(HWND control, std::wstring description);

}  // namespace rechnomat::win32
