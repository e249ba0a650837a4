#include "win32/KeyClicks.h"

#include <commctrl.h>
#include <windowsx.h>

namespace rechnomat::win32 {

namespace {

constexpr UINT_PTR SubclassId = 0x4B;

bool Over(HWND button, LPARAM place)
{
    RECT inside{};
    GetClientRect(button, &inside);
    return PtInRect(&inside, {GET_X_LPARAM(place), GET_Y_LPARAM(place)}) != 0;
}

// The mouse of a key that never takes the focus: pressed while the left
// button is held over it, raised when the pointer leaves it and pressed
// again when it comes back, clicked when the button is released over it.
LRESULT KeyMouse(HWND button, UINT message, LPARAM place)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        SetCapture(button);
        SendMessageW(button, BM_SETSTATE, TRUE, 0);
        return 0;
    case WM_MOUSEMOVE:
        if (GetCapture() == button)
            SendMessageW(button, BM_SETSTATE, Over(button, place), 0);
        return 0;
    case WM_LBUTTONUP:
        if (GetCapture() != button)
            return 0;
        ReleaseCapture();
        if (Over(button, place))
            SendMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                         reinterpret_cast<LPARAM>(button));
        return 0;
    case WM_CAPTURECHANGED: SendMessageW(button, BM_SETSTATE, FALSE, 0); return 0;
    default: return 0;
    }
}

bool IsKeyMouse(UINT message)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED: return true;
    default: return false;
    }
}

LRESULT CALLBACK KeyProcedure(HWND button, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR focus)
{
    if (static_cast<TKeyFocus>(focus) == TKeyFocus::Never && IsKeyMouse(message))
        return KeyMouse(button, message, lParam);
    if (message == WM_LBUTTONDBLCLK)
        return DefSubclassProc(button, WM_LBUTTONDOWN, wParam, lParam);
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(button, KeyProcedure, SubclassId);
    return DefSubclassProc(button, message, wParam, lParam);
}

}  // namespace

void SetKeyClicks(HWND button, TKeyFocus focus)
{
    SetWindowSubclass(button, KeyProcedure, SubclassId, static_cast<DWORD_PTR>(focus));
}

}  // namespace rechnomat::win32
