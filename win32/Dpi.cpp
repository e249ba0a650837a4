#include "win32/Dpi.h"

#include "win32/SystemFunction.h"

namespace rechnomat::win32 {

namespace {

using TGetDpiForWindow = UINT(WINAPI*)(HWND);
using TAdjustWindowRectExForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
using TGetDpiForMonitor = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
constexpr int EffectiveDpi = 0;  // MDT_EFFECTIVE_DPI

UINT ScreenDpi()
{
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : DesignDpi;
}

}  // namespace

int Scaled(int designPixels, UINT dpi)
{
    return MulDiv(designPixels, static_cast<int>(dpi), static_cast<int>(DesignDpi));
}

void PlaceAt(HWND control, const logic::TRect& place, UINT dpi)
{
    PlaceAt(control, place, dpi, Scaled(place.size.width, dpi));
}

void PlaceAt(HWND control, const logic::TRect& place, UINT dpi, int width)
{
    SetWindowPos(control, nullptr, Scaled(place.topLeft.x, dpi), Scaled(place.topLeft.y, dpi), width,
                 Scaled(place.size.height, dpi), SWP_NOZORDER | SWP_NOACTIVATE);
}

UINT DpiOf(HWND window)
{
    static const auto getDpiForWindow = SystemFunction<TGetDpiForWindow>(L"user32.dll", "GetDpiForWindow");
    if (getDpiForWindow != nullptr) {
        const UINT dpi = getDpiForWindow(window);
        if (dpi != 0)
            return dpi;
    }
    return ScreenDpi();
}

UINT DpiOfMonitor(HMONITOR monitor)
{
    static const auto getDpiForMonitor = SystemFunction<TGetDpiForMonitor>(L"shcore.dll", "GetDpiForMonitor");
    UINT dpiX = 0;
    UINT dpiY = 0;
    if (getDpiForMonitor != nullptr && SUCCEEDED(getDpiForMonitor(monitor, EffectiveDpi, &dpiX, &dpiY)) && dpiY != 0)
        return dpiY;
    return ScreenDpi();
}

RECT OuterRect(SIZE client, DWORD style, DWORD extendedStyle, UINT dpi)
{
    static const auto adjustForDpi =
        SystemFunction<TAdjustWindowRectExForDpi>(L"user32.dll", "AdjustWindowRectExForDpi");
    RECT rect{0, 0, client.cx, client.cy};
    if (adjustForDpi != nullptr)
        adjustForDpi(&rect, style, FALSE, extendedStyle, dpi);
    else
        AdjustWindowRectEx(&rect, style, FALSE, extendedStyle);
    return rect;
}

}  // namespace rechnomat::win32
