#pragma once

#include <windows.h>

#include <vector>

namespace rechnomat::win32 {

// While it lives, the thread's windows that stay on top do not, so that a
// modal window of the program (the About dialog, the error report) lies
// above them; they stay on top again afterwards.
class TStayOnTopPause {
public:
    TStayOnTopPause();
    ~TStayOnTopPause();
    TStayOnTopPause(const TStayOnTopPause&) = delete;
    TStayOnTopPause& operator=(const TStayOnTopPause&) = delete;

private:
    static BOOL CALLBACK Pause(HWND window, LPARAM self);

    std::vector<HWND> paused_;
};

}  // namespace rechnomat::win32
