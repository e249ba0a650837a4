#include "win32/Screens.h"

#include "win32/Dpi.h"

namespace rechnomat::win32 {

namespace {

logic::TRect RectOf(const RECT& rect)
{
    return {{rect.left, rect.top}, {rect.right - rect.left, rect.bottom - rect.top}};
}

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, RECT*, LPARAM list)
{
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (GetMonitorInfoW(monitor, &info)) {
        auto& screens = *reinterpret_cast<std::vector<logic::TScreen>*>(list);
        const logic::TScreen screen{RectOf(info.rcMonitor), static_cast<double>(DpiOfMonitor(monitor)) / DesignDpi};
        if ((info.dwFlags & MONITORINFOF_PRIMARY) != 0)
            screens.insert(screens.begin(), screen);
        else
            screens.push_back(screen);
    }
    return TRUE;
}

}  // namespace

std::vector<logic::TScreen> Screens()
{
    std::vector<logic::TScreen> screens;
    EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&screens));
    return screens;
}

logic::TRect OuterRectOf(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return RectOf(rect);
}

}  // namespace rechnomat::win32
