#include "win32/StayOnTopPause.h"

namespace rechnomat::win32 {

namespace {

void SetStaysOnTop(HWND window, bool staysOnTop)
{
    SetWindowPos(window, staysOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

}  // namespace

TStayOnTopPause::TStayOnTopPause()
{
    EnumThreadWindows(GetCurrentThreadId(), Pause, reinterpret_cast<LPARAM>(this));
}

TStayOnTopPause::~TStayOnTopPause()
{
    for (const HWND window : paused_) {
        if (IsWindow(window))
            SetStaysOnTop(window, true);
    }
}

BOOL CALLBACK TStayOnTopPause::Pause(HWND window, LPARAM self)
{
    if ((GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0 && IsWindowVisible(window)) {
        SetStaysOnTop(window, false);
        reinterpret_cast<TStayOnTopPause*>(self)->paused_.push_back(window);
    }
    return TRUE;
}

}  // namespace rechnomat::win32
